/*
 * Checks where the log file lives, how it rotates and when debug lines appear. The log is global,
 * so a test that opens a file or turns on verbose output must undo it before it ends. Rotation is
 * judged from the files left on disk, debug output from a capture.
 */
#include "platform/Log.h"
#include "platform/LogCapture.h"
#include "platform/LogLocation.h"
#include "tests/support/TempDirectory.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace tavik {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogFileTest, LivesInTheStateFolder) {
    struct Case {
        std::string xdgStateHome;
        std::string home;
        std::filesystem::path expected;
    };
    for (const Case& c : std::vector<Case>{
             {"/xdg/state", "/home/ana", "/xdg/state/tavik/tavik.log"},
             {"", "/home/ana", "/home/ana/.local/state/tavik/tavik.log"},
             // A relative $XDG_STATE_HOME does not count.
             {"state", "/home/ana", "/home/ana/.local/state/tavik/tavik.log"},
             {"", "", ""},
         }) {
        SCOPED_TRACE(c.xdgStateHome + "|" + c.home);
        EXPECT_EQ(ChooseLogFile(c.xdgStateHome, c.home), c.expected);
    }
}

TEST(LogFileTest, RotatesSoTheLogStaysBounded) {
    Log::SetConsoleEnabled(false);
    testing::TempDirectory temp;
    const auto file = temp / "tavik.log";
    // At most 4096 bytes per file and two older files kept beside the current one.
    ASSERT_TRUE(Log::SetFile(file.string(), 4096, 2));
    const std::string line(100, 'x');
    // 400 lines of more than 100 bytes are over 40,000 bytes, while three files hold at most
    // 12,288. The log must therefore rotate many times and drop its oldest text, not just rename
    // once.
    for (int i = 0; i < 400; ++i) {
        Log::Info(line + std::to_string(i));
    }
    Log::Info("last line");
    Log::CloseFile();
    // Logging with no file open must be harmless, and the line must not reach the closed file.
    Log::Info("after the file was closed");

    std::uintmax_t total = 0;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(temp.Path())) {
        ++files;
        total += entry.file_size();
        EXPECT_LE(entry.file_size(), 4096u) << entry.path();
    }
    EXPECT_EQ(files, 3); // tavik.log, tavik.1.log, tavik.2.log
    EXPECT_LE(total, 3u * 4096u);
    const std::string newest = ReadFile(file);
    // The newest text stays in the unnumbered file; older lines move to the numbered ones.
    EXPECT_NE(newest.find("[info] last line"), std::string::npos);
    EXPECT_EQ(newest.find("after the file was closed"), std::string::npos);
    EXPECT_NE(ReadFile(temp / "tavik.1.log").find(line), std::string::npos);
}

TEST(LogFileTest, DebugLinesOnlyWhenVerbose) {
    Log::SetConsoleEnabled(false);
    LogCapture capture;
    Log::Debug("hidden");
    Log::SetVerbose(true);
    Log::Debug("shown");
    // Switched back before the last debug line, both to test the return to quiet and to leave the
    // global setting as other tests expect it.
    Log::SetVerbose(false);
    Log::Debug("hidden again");
    EXPECT_EQ(capture.Lines(), (std::vector<LogCapture::Line>{{LogLevel::Debug, "shown"}}));
}

} // namespace
} // namespace tavik
