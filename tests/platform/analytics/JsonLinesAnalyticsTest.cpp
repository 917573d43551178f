/*
 * Checks JsonLinesAnalytics, a sink that writes each analytics event as one JSON object per line
 * to analytics.jsonl in a given directory. Each test works in its own temporary directory with a
 * clock set by hand, so whole lines can be compared as text. The tests raise events through the
 * sink and then read the files back. Beyond the format they cover appending across runs, rotation
 * to analytics.jsonl.1 at a size limit, a directory that cannot be written, and links or FIFOs in
 * the file's place. In the failing cases the sink logs one error and carries on.
 */
#include "platform/analytics/JsonLinesAnalytics.h"

#include "platform/LogCapture.h"
#include "platform/ManualWallClock.h"
#include "tests/support/TempDirectory.h"

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tavik {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty list, so a missing file shows up as a wrong line
// count.
std::vector<std::string> ReadLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class JsonLinesAnalyticsTest : public ::testing::Test {
protected:
    // Has to stay above directory, which is a reference to this object's path and is initialised
    // after it.
    testing::TempDirectory temp;
    const fs::path& directory = temp.Path();
    // 2024-12-17 16:05:03 UTC.
    ManualWallClock clock{UtcTime{std::chrono::seconds{1734451503}}};
};

// Raise gets the AnalyticsService interface, so a case can use just the calls that every sink
// offers.
struct EventCase {
    const char* name;
    std::function<void(AnalyticsService&)> raise;
    std::string line;
};

class JsonLinesAnalyticsEventTest : public JsonLinesAnalyticsTest,
                                    public ::testing::WithParamInterface<EventCase> {};

TEST_P(JsonLinesAnalyticsEventTest, WritesOneJsonLinePerEvent) {
    {
        // The inner scope destroys the sink before the file is read, so the check does not depend
        // on when the sink flushes.
        JsonLinesAnalytics analytics(directory, clock);
        GetParam().raise(analytics);
    }
    // Comparing the whole list also proves that the event wrote no second line.
    EXPECT_EQ(ReadLines(directory / "analytics.jsonl"), std::vector<std::string>{GetParam().line});
}

// The expected lines fix the order of the keys as well as their values. In the last case the byte
// C3 announces a two-byte UTF-8 character but "(" follows, so that one byte becomes U+FFFD (EF BF
// BD) and the "(" is kept.
INSTANTIATE_TEST_SUITE_P(
    Events, JsonLinesAnalyticsEventTest,
    ::testing::Values(
        EventCase{"ProgressionStart",
                  [](AnalyticsService& a) {
                      // No score is passed here, and the line has no score key at all, not a zero.
                      a.ProgressionEvent(ProgressionStatus::Start, "Level3", "Quizz2");
                  },
                  R"({"time":"2024-12-17T16:05:03Z","kind":"progression","status":"Start",)"
                  R"("progression01":"Level3","progression02":"Quizz2"})"},
        EventCase{"ProgressionCompleteWithScore",
                  [](AnalyticsService& a) {
                      // The empty third name leaves no key in the line, while the score of 2 is
                      // written.
                      a.ProgressionEvent(ProgressionStatus::Complete, "Level3", "Secret", "", 2,
                                         true);
                  },
                  R"({"time":"2024-12-17T16:05:03Z","kind":"progression","status":"Complete",)"
                  R"("progression01":"Level3","progression02":"Secret","score":2})"},
        EventCase{"ResourceSink",
                  [](AnalyticsService& a) {
                      // The amount is written as a floating-point number, so 1 becomes 1.0.
                      a.ResourceEvent(ResourceFlow::Sink, "key", 1, "game", "game");
                  },
                  R"({"time":"2024-12-17T16:05:03Z","kind":"resource","flow":"Sink",)"
                  R"("currency":"key","amount":1.0,"itemType":"game","itemId":"game"})"},
        EventCase{"ErrorWithLineBreaks",
                  [](AnalyticsService& a) {
                      // The message holds real line breaks. They must be escaped, or one event
                      // would spread over several lines; in the raw string below, \n is a
                      // backslash and an n.
                      a.ErrorEvent(ErrorSeverity::Info,
                                   "RulesMenu.Init: renvoyé (x).\nHasEndedTuto : True\n");
                  },
                  R"({"time":"2024-12-17T16:05:03Z","kind":"error","severity":"Info",)"
                  R"("message":"RulesMenu.Init: renvoyé (x).\nHasEndedTuto : True\n"})"},
        EventCase{
            "CustomWithParametersInOrder",
            [](AnalyticsService& a) {
                a.CustomEvent("ServerAnswer", {{"EventType", "log"}, {"response", "é\"ok\""}});
            },
            R"({"time":"2024-12-17T16:05:03Z","kind":"custom","name":"ServerAnswer",)"
            R"("parameters":{"EventType":"log","response":"é\"ok\""}})"},
        EventCase{"BrokenUtf8IsReplaced",
                  [](AnalyticsService& a) { a.ErrorEvent(ErrorSeverity::Debug, "a\xC3(b"); },
                  "{\"time\":\"2024-12-17T16:05:03Z\",\"kind\":\"error\",\"severity\":\"Debug\","
                  "\"message\":\"a\xEF\xBF\xBD(b\"}"}),
    [](const auto& info) { return info.param.name; });

TEST_F(JsonLinesAnalyticsTest, AppendsToTheFileOfAnEarlierRun) {
    // Each temporary sink is destroyed at the end of its statement, so the second one opens a file
    // that the first has finished with.
    JsonLinesAnalytics(directory, clock).CustomEvent("first", {});
    JsonLinesAnalytics(directory, clock).CustomEvent("second", {});

    const auto lines = ReadLines(directory / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["name"], "first");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["name"], "second");
    // The file is readable and writable by its owner alone. The mask drops the special bits, which
    // are not compared.
    EXPECT_EQ(fs::status(directory / "analytics.jsonl").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(JsonLinesAnalyticsTest, RotatesBeforeTheLimitAndKeepsTheNewestEvents) {
    // Small enough to rotate several times per run: an event line with a two-digit n takes 87
    // bytes with its line break, so 11 of them fit (957 bytes) and a twelfth would pass 1000.
    constexpr std::size_t LIMIT = 1000;
    // The limit also holds across runs: a second sink starts from the size already on disk.
    for (int run = 0; run < 2; ++run) {
        JsonLinesAnalytics analytics(directory, clock, LIMIT);
        for (int i = 0; i < 50; ++i) {
            // The numbers continue across the two runs: 0 to 49, then 50 to 99.
            analytics.CustomEvent("event", {{"n", std::to_string(run * 50 + i)}});
        }
    }

    const auto current = directory / "analytics.jsonl";
    const auto rotated = directory / "analytics.jsonl.1";
    EXPECT_LE(fs::file_size(current), LIMIT);
    EXPECT_LE(fs::file_size(rotated), LIMIT);
    // The rotated file holds the older events, so its lines go first.
    auto lines = ReadLines(rotated);
    const auto newer = ReadLines(current);
    lines.insert(lines.end(), newer.begin(), newer.end());
    ASSERT_FALSE(lines.empty());
    // The files hold an unbroken run of the latest events, ending with the last one.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Counts back from the last event, 99. With 20 lines left, for example, the first must be
        // 80 and the last 99; a gap, a repeat or a wrong order breaks the match.
        EXPECT_EQ(nlohmann::json::parse(lines[i])["parameters"]["n"],
                  std::to_string(100 - lines.size() + i));
    }
}

TEST_F(JsonLinesAnalyticsTest, AnUnwritableDirectoryLogsOnceAndLosesOnlyTheEvents) {
    LogCapture log;
    // The directory does not exist, and the sink neither creates it nor throws.
    JsonLinesAnalytics analytics(directory / "missing", clock);
    for (int i = 0; i < 3; ++i) {
        analytics.ErrorEvent(ErrorSeverity::Info, "x");
    }
    const auto expected = "Analytics: cannot write " +
                          (directory / "missing/analytics.jsonl").string() +
                          ": No such file or directory";
    // Three events were lost but one line was logged, so a lasting failure does not flood the log.
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{expected});

    // The sink tries the file again on a later event. The single line read back is the new event:
    // the three earlier ones were not kept for later, and no further error is logged.
    fs::create_directories(directory / "missing");
    analytics.ErrorEvent(ErrorSeverity::Info, "back");
    EXPECT_EQ(ReadLines(directory / "missing/analytics.jsonl").size(), 1u);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

// Events go to a plain file of the data directory only: a link or a FIFO in its place is not
// written through, and what it points to stays as it was, byte for byte and mode for mode.
TEST_F(JsonLinesAnalyticsTest, NeverWritesThroughALinkOrIntoAFifo) {
    Log::SetConsoleEnabled(false);
    const fs::path outside = directory / "outside.txt";
    std::ofstream(outside) << "not the game's\n";
    // Group and others may read this file, unlike one the sink creates, so a permission change
    // made through the link would show.
    fs::permissions(outside, fs::perms::owner_read | fs::perms::owner_write |
                                 fs::perms::group_read | fs::perms::others_read);
    const fs::path data = directory / "data";
    fs::create_directories(data);
    fs::create_symlink(outside, data / "analytics.jsonl");
    {
        LogCapture log;
        JsonLinesAnalytics analytics(data, clock);
        analytics.ErrorEvent(ErrorSeverity::Info, "x");
        analytics.ErrorEvent(ErrorSeverity::Info, "y");
        // Two events, one error. The message names the link itself and not its target.
        EXPECT_EQ(log.Texts(LogLevel::Error),
                  std::vector<std::string>{"Analytics: cannot write " +
                                           (data / "analytics.jsonl").string() +
                                           ": it is a symbolic link, which is not followed"});
    }
    EXPECT_EQ(ReadLines(outside), std::vector<std::string>{"not the game's"});
    // The path is the target's own, so this checks the file behind the link.
    EXPECT_EQ(fs::status(outside).permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                     fs::perms::group_read |
                                                     fs::perms::others_read);

    // Removes the link, not the file it points to, and frees the name for the FIFO.
    fs::remove(data / "analytics.jsonl");
    // Opening a FIFO for writing normally waits until someone reads from it. Nobody does here, so
    // a sink that opened it that way would hang the test instead of failing it.
    ASSERT_EQ(mkfifo((data / "analytics.jsonl").c_str(), 0600), 0);
    LogCapture log;
    JsonLinesAnalytics analytics(data, clock);
    analytics.ErrorEvent(ErrorSeverity::Info, "x");
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

} // namespace
} // namespace tavik
