/*
 * Checks how the save directory is chosen and then created. Choosing is a pure function of the
 * option and the environment values, so it is tested on made-up paths, while preparing touches the
 * disk and runs in a temporary folder. Failure is an empty optional plus one logged error.
 */
#include "platform/DataDirectory.h"

#include "platform/LogCapture.h"
#include "tests/support/TempDirectory.h"

#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tavik {
namespace {

TEST(DataDirectoryTest, ChoosesTheExplicitDirectoryThenXdgThenHome) {
    struct Case {
        std::optional<std::string> explicitDir;
        DataDirectoryEnvironment environment;
        std::filesystem::path expected;
    };
    // An empty option counts as not given, and with no option and no usable environment value the
    // result is an empty path.
    const std::vector<Case> cases{
        {"/srv/saves", {"/xdg", "/home/ana"}, "/srv/saves"},
        {std::nullopt, {"/xdg", "/home/ana"}, "/xdg/tavik"},
        {std::nullopt, {"", "/home/ana"}, "/home/ana/.local/share/tavik"},
        // A relative $XDG_DATA_HOME does not count.
        {std::nullopt, {"relative/data", "/home/ana"}, "/home/ana/.local/share/tavik"},
        {std::string(), {"/xdg", "/home/ana"}, "/xdg/tavik"},
        {std::nullopt, {"", ""}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.string());
        EXPECT_EQ(ChooseDataDirectory(c.explicitDir, c.environment), c.expected);
    }
}

TEST(DataDirectoryTest, CreatesMissingParentsOwnerOnly) {
    testing::TempDirectory temp;
    // With the umask cleared, a directory made with default rights would be open to everyone, so
    // the 0700 found below must come from the code under test. The old value is put back right
    // after the call, since it applies to the whole process.
    const mode_t previous = umask(0);
    const auto dir = PrepareDataDirectory(std::nullopt, {(temp / "xdg").string(), "/nowhere"});
    umask(previous);

    // Stops here on failure, because dir is dereferenced at the end of the test.
    ASSERT_EQ(dir, temp / "xdg" / "tavik");
    for (const auto& created : {temp / "xdg", temp / "xdg" / "tavik"}) {
        struct stat info {};
        ASSERT_EQ(stat(created.c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0700u) << created;
    }
    // Asking again for an existing directory succeeds and leaves it alone.
    EXPECT_EQ(PrepareDataDirectory(dir->string(), {}), dir);
}

TEST(DataDirectoryTest, LeavesAnExistingDirectoryItsMode) {
    testing::TempDirectory temp;
    const auto shared = temp / "shared";
    std::filesystem::create_directory(shared);
    // Set after creation, because the umask could have removed bits from the mode; the final check
    // needs exactly 0755.
    chmod(shared.c_str(), 0755);
    EXPECT_EQ(PrepareDataDirectory(shared.string(), {}), shared);
    struct stat info {};
    ASSERT_EQ(stat(shared.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0755u);
}

TEST(DataDirectoryTest, ReportsADirectoryThatCannotBeMade) {
    testing::TempDirectory temp;
    const auto file = temp / "a-file";
    std::ofstream(file) << "not a directory";
    Log::SetConsoleEnabled(false);
    LogCapture capture;

    struct Case {
        std::filesystem::path dir;
        std::string reason;
    };
    // The target is itself a plain file in the first row and lies below one in the second. Both
    // must give the same reason.
    const std::vector<Case> cases{
        {file, "Not a directory"},
        {file / "tavik", "Not a directory"},
    };
    for (const Case& c : cases) {
        // Each round expects exactly one error, so lines from the round before must go.
        capture.Clear();
        EXPECT_EQ(PrepareDataDirectory(c.dir.string(), {}), std::nullopt);
        EXPECT_EQ(capture.Texts(LogLevel::Error),
                  std::vector<std::string>{"Data directory: cannot create " + c.dir.string() +
                                           ": " + c.reason});
    }
    capture.Clear();
    // With nowhere to put the directory there is no path to name, so only the number of errors is
    // checked.
    EXPECT_EQ(PrepareDataDirectory(std::nullopt, {"", ""}), std::nullopt);
    EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 1u);
}

} // namespace
} // namespace tavik
