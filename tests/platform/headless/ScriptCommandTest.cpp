/*
 * Checks how script text becomes commands and how UTC times are read and written. Two
 * parameterised suites feed ParseScript from tables: one holds lines that must each give a single
 * command, the other holds lines that must be refused with a reason. Separate tests cover the JSON
 * commands, the line number and source kept with a command, and the ISO time functions. A new
 * command or fault is covered by adding a row.
 */
#include "platform/headless/ScriptCommand.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

using Kind = ScriptCommand::Kind;

// One accepted line and the command it must give. A row also fills in the fields its command does
// not use, with an empty string or 0, so an argument that lands in the wrong field fails the test.
struct GoodLine {
    const char* line;
    Kind kind;
    const char* path;
    const char* text;
    double seconds;
    long long count;
};

class ScriptLineTest : public ::testing::TestWithParam<GoodLine> {};

TEST_P(ScriptLineTest, ReadsItsArguments) {
    const GoodLine& c = GetParam();
    const ParsedScript script = ParseScript(c.line);
    ASSERT_EQ(script.error, "") << c.line;
    // This has to be an ASSERT: an EXPECT would let the test go on to commands[0], and indexing an
    // empty vector is undefined behaviour.
    ASSERT_EQ(script.commands.size(), 1u);
    const ScriptCommand& command = script.commands[0];
    EXPECT_EQ(command.kind, c.kind) << c.line;
    EXPECT_EQ(command.path, c.path) << c.line;
    EXPECT_EQ(command.text, c.text) << c.line;
    EXPECT_DOUBLE_EQ(command.seconds, c.seconds) << c.line;
    EXPECT_EQ(command.count, c.count) << c.line;
}

// The rows pin how arguments are split. A path with blanks needs quotes, while closing text such
// as élève à Noël runs unquoted to the end of the line. Quotes keep outer blanks and allow
// escapes: the script characters "C:\\new" give C:\new, with no line break in it. In expect-pref
// the quotes stay part of the value, so "done" is stored with them. clock-advance puts its amount
// in seconds, not in count.
INSTANTIATE_TEST_SUITE_P(
    Commands, ScriptLineTest,
    ::testing::Values(
        GoodLine{"tap ButtonPanel/ButtonNextWord", Kind::Tap, "ButtonPanel/ButtonNextWord", "", 0,
                 0},
        GoodLine{"tap \"Main Menu/Play Button\"", Kind::Tap, "Main Menu/Play Button", "", 0, 0},
        GoodLine{"type élève à Noël", Kind::Type, "", "élève à Noël", 0, 0},
        GoodLine{"type \" a \"", Kind::Type, "", " a ", 0, 0},
        GoodLine{"key Backspace", Kind::Key, "", "Backspace", 0, 0},
        GoodLine{"wait 2.5", Kind::Wait, "", "", 2.5, 0},
        GoodLine{"wait 0", Kind::Wait, "", "", 0, 0},
        GoodLine{"frames 3", Kind::Frames, "", "", 0, 3},
        GoodLine{"expect-text Panel/Title Bonjour le monde", Kind::ExpectText, "Panel/Title",
                 "Bonjour le monde", 0, 0},
        GoodLine{"expect-text Panel/Title \"\"", Kind::ExpectText, "Panel/Title", "", 0, 0},
        GoodLine{"expect-text Panel/Title \"dit \\\"oui\\\"\"", Kind::ExpectText, "Panel/Title",
                 "dit \"oui\"", 0, 0},
        GoodLine{"expect-text P/Reason \"Temps écoulé\\nVous perdez une vie\"", Kind::ExpectText,
                 "P/Reason", "Temps écoulé\nVous perdez une vie", 0, 0},
        GoodLine{"expect-text P/Path \"C:\\\\new\"", Kind::ExpectText, "P/Path", "C:\\new", 0, 0},
        GoodLine{"expect-visible A/B", Kind::ExpectVisible, "A/B", "", 0, 0},
        GoodLine{"expect-hidden A/B", Kind::ExpectHidden, "A/B", "", 0, 0},
        GoodLine{"expect-screen MainMenu", Kind::ExpectScreen, "MainMenu", "", 0, 0},
        GoodLine{"wait-screen MainMenu", Kind::WaitScreen, "MainMenu", "", 0, 0},
        GoodLine{"screenshot out/menu.png", Kind::Screenshot, "out/menu.png", "", 0, 0},
        GoodLine{"clock-advance 1440", Kind::ClockAdvance, "", "", 1440, 0},
        GoodLine{"  pause  ", Kind::Pause, "", "", 0, 0},
        GoodLine{"resume", Kind::Resume, "", "", 0, 0},
        GoodLine{"restart", Kind::Restart, "", "", 0, 0},
        GoodLine{"pref RemainingLife", Kind::Pref, "RemainingLife", "", 0, 0},
        GoodLine{"pref-int RemainingLife -3", Kind::PrefInt, "RemainingLife", "", 0, -3},
        GoodLine{"pref-text LastSavedDate 17/12/2024 16:05", Kind::PrefText, "LastSavedDate",
                 "17/12/2024 16:05", 0, 0},
        GoodLine{"pref-delete HasEndedTuto", Kind::PrefDelete, "HasEndedTuto", "", 0, 0},
        GoodLine{"expect-pref RemainingLife 4", Kind::ExpectPref, "RemainingLife", "4", 0, 0},
        GoodLine{"expect-pref PopupEndQuizzDone \"done\"", Kind::ExpectPref, "PopupEndQuizzDone",
                 "\"done\"", 0, 0},
        GoodLine{"seed 42", Kind::Seed, "", "", 0, 42}, GoodLine{"stop", Kind::Stop, "", "", 0, 0},
        GoodLine{"start", Kind::Start, "", "", 0, 0}, GoodLine{"dump", Kind::Dump, "", "", 0, 0},
        GoodLine{"dump Canvas/Menu", Kind::Dump, "Canvas/Menu", "", 0, 0},
        GoodLine{"quit", Kind::Quit, "", "", 0, 0}));

// A line that must be refused, with a fragment of the expected message. The fragment is searched
// for, so the wording around it is free to change.
struct BadLine {
    const char* line;
    const char* reason;
};

class ScriptErrorTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptErrorTest, StopsAtTheLineWithTheReason) {
    // The bad line comes fourth, after a comment, a blank line and a valid command, so the number
    // in the error shows that skipped lines are counted too.
    const std::string script =
        std::string("# a comment\n\nframes 1\n") + GetParam().line + "\nquit\n";
    const ParsedScript parsed = ParseScript(script);
    // One fault empties the whole result. Even frames 1, which stands before the bad line, must
    // not be returned, so a caller never receives half a script.
    EXPECT_TRUE(parsed.commands.empty());
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the message begins with the line number.
    EXPECT_EQ(parsed.error.rfind("line 4: ", 0), 0u) << parsed.error;
    EXPECT_NE(parsed.error.find(GetParam().reason), std::string::npos) << parsed.error;
}

// Numbers are checked for form and range: nan and -1 fail as seconds, 1.5 and -2 fail as frames,
// and 99999999999 is too large for pref-int. Dates must exist in the calendar, so 30 February
// fails. The path a/b lacks its leading slash, and /a~2 holds a bad escape, since JSON Pointer
// allows only 0 or 1 after a tilde.
INSTANTIATE_TEST_SUITE_P(
    Faults, ScriptErrorTest,
    ::testing::Values(BadLine{"jump A", "unknown command \"jump\""}, BadLine{"tap", "missing"},
                      BadLine{"tap A B", "unexpected \"B\""}, BadLine{"wait soon", "seconds"},
                      BadLine{"wait -1", "seconds"}, BadLine{"wait nan", "seconds"},
                      BadLine{"frames 1.5", "whole number"}, BadLine{"frames -2", "whole number"},
                      BadLine{"pref-int K x", "whole number"},
                      BadLine{"pref-int K 99999999999", "out of range"},
                      BadLine{"type", "missing text"}, BadLine{"tap \"A/B", "unclosed quote"},
                      BadLine{"type \"a\" b", "after the closing quote"},
                      BadLine{"clock-set 2024-02-30T10:00:00Z", "ISO-8601"},
                      BadLine{"clock-set tomorrow", "ISO-8601"}, BadLine{"pause now", "unexpected"},
                      BadLine{"expect-pref K", "missing value"},
                      BadLine{"expect-pref-json K /a", "not a JSON value"},
                      BadLine{"expect-pref-json K /a {oops", "not a JSON value"},
                      BadLine{"pref-json K a/b 1", "not a JSON path"},
                      BadLine{"pref-json K /a~2 1", "not a JSON path"},
                      BadLine{"seed -1", "whole number"}));

// The first two literals join into one script line, so two commands are expected, not three. The
// path inside the JSON ends at the blank, while the value after it keeps its own blanks: [1, 2, 4]
// comes back as written.
TEST(ScriptTest, JsonCommandsKeepTheirKeyPathAndValue) {
    const ParsedScript parsed =
        ParseScript("expect-pref-json PlayerProgressionSave /sequencesDatas/numSequence=1/"
                    "quizzListUnlocked [1, 2, 4]\n"
                    "pref-json RewardGaugeData /currentPoints 250\n");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.commands.size(), 2u);
    EXPECT_EQ(parsed.commands[0].kind, Kind::ExpectPrefJson);
    EXPECT_EQ(parsed.commands[0].path, "PlayerProgressionSave");
    EXPECT_EQ(parsed.commands[0].place, "/sequencesDatas/numSequence=1/quizzListUnlocked");
    EXPECT_EQ(parsed.commands[0].text, "[1, 2, 4]");
    EXPECT_EQ(parsed.commands[1].kind, Kind::PrefJson);
    EXPECT_EQ(parsed.commands[1].place, "/currentPoints");
    EXPECT_EQ(parsed.commands[1].text, "250");
}

TEST(ScriptTest, KeepsLineNumbersAndSourcesOfEachCommand) {
    const ParsedScript parsed = ParseScript("# start\nframes 2\n\n  tap A  \n");
    ASSERT_EQ(parsed.commands.size(), 2u);
    EXPECT_EQ(parsed.commands[0].line, 2);
    EXPECT_EQ(parsed.commands[1].line, 4);
    EXPECT_EQ(parsed.commands[1].source, "tap A");
}

struct TimeCase {
    const char* text;
    long long secondsSinceEpoch; // -1: refused
};

class IsoTimeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(IsoTimeTest, ReadsUtcTimes) {
    const auto time = ParseIsoUtc(GetParam().text);
    // A negative value marks a text to refuse, so this table cannot describe an accepted time
    // before 1970.
    if (GetParam().secondsSinceEpoch < 0) {
        EXPECT_FALSE(time.has_value()) << GetParam().text;
    } else {
        ASSERT_TRUE(time.has_value()) << GetParam().text;
        // The raw count equals seconds since 1970 only while the returned time point ticks in
        // whole seconds; a finer tick would need a cast here.
        EXPECT_EQ(time->time_since_epoch().count(), GetParam().secondsSinceEpoch);
    }
}

// Z, +00:00 and no suffix all mean UTC and give 1734451503, and a fraction such as .250 is
// dropped. An offset of +01:00 is refused rather than converted. 29 February passes in 2024 and
// fails in 2023.
INSTANTIATE_TEST_SUITE_P(Times, IsoTimeTest,
                         ::testing::Values(TimeCase{"1970-01-01T00:00:00Z", 0},
                                           TimeCase{"2024-12-17T16:05:03Z", 1734451503},
                                           TimeCase{"2024-12-17T16:05:03", 1734451503},
                                           TimeCase{"2024-12-17T16:05:03+00:00", 1734451503},
                                           TimeCase{"2024-12-17T16:05:03.250Z", 1734451503},
                                           TimeCase{"2024-02-29T23:59:59Z", 1709251199},
                                           TimeCase{"2023-02-29T00:00:00Z", -1},
                                           TimeCase{"2024-12-17T24:00:00Z", -1},
                                           TimeCase{"2024-12-17T16:05:03+01:00", -1},
                                           TimeCase{"2024-12-17 16:05:03Z", -1},
                                           TimeCase{"2024-12-17T16:05Z", -1}));

// Reading and then writing must give the same text. The single-digit month, day, hour, minute and
// second would reveal lost zero padding.
TEST(IsoTimeTest, FormatsWhatItReads) {
    const auto time = ParseIsoUtc("2031-07-04T09:08:07Z");
    ASSERT_TRUE(time.has_value());
    EXPECT_EQ(FormatIsoUtc(*time), "2031-07-04T09:08:07Z");
}

} // namespace
} // namespace tavik
