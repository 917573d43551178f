/*
 * Checks that a capture records each line's exact text and level for as long as it lives. Captures
 * may overlap, and each one gets the lines logged during its own lifetime. Console output is
 * turned off only to keep the test run quiet.
 */
#include "platform/LogCapture.h"

#include <gtest/gtest.h>

namespace tavik {

TEST(LogCaptureTest, RecordsLinesExactlyWithTheirLevel) {
    Log::SetConsoleEnabled(false);
    LogCapture capture;
    Log::Info("Saving...");
    Log::Warning("User ID:123");
    Log::Error("Error during event \"log\":timeout");
    const std::vector<LogCapture::Line> expected{
        {LogLevel::Info, "Saving..."},
        {LogLevel::Warning, "User ID:123"},
        {LogLevel::Error, "Error during event \"log\":timeout"},
    };
    EXPECT_EQ(capture.Lines(), expected);
}

TEST(LogCaptureTest, StopsRecordingWhenDestroyed) {
    Log::SetConsoleEnabled(false);
    LogCapture outer;
    {
        // While both exist, the line goes to both; after the block only the outer one is left to
        // record.
        LogCapture inner;
        Log::Info("both");
    }
    Log::Info("outer only");
    EXPECT_EQ(outer.Texts(), (std::vector<std::string>{"both", "outer only"}));
}

} // namespace tavik
