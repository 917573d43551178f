/*
 * Checks what the desktop reports about the device: a stored identifier, a model name, system
 * facts, screen size and the keep-awake wish. The identifier and model come from files, so the
 * fixture points both at a temporary folder and a test plants the contents it needs. Building a
 * second object over the same folder plays the part of the next program start, since only the
 * files carry over. Screen and keep-awake values live in the object and are set from outside.
 */
#include "platform/device/DesktopDeviceInfo.h"

#include "platform/LogCapture.h"
#include "tests/support/TempDirectory.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tavik {
namespace {

// Used with regex_match, which must cover the whole string, so a longer text that merely contains
// 32 hex digits does not pass.
const std::regex IDENTIFIER("[0-9a-f]{32}");

// Read in binary, so comparisons cover the exact bytes, including the final newline. A missing
// file gives an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DesktopDeviceInfoTest : public ::testing::Test {
protected:
    DesktopDeviceInfoTest() { Log::SetConsoleEnabled(false); }

    // Returns a new object each time, with nothing remembered from earlier ones; equal answers
    // from two calls therefore come from disk.
    DesktopDeviceInfo Make() { return DesktopDeviceInfo(temp.Path(), temp / "product_name"); }

    testing::TempDirectory temp;
    std::filesystem::path idFile = temp / "device-id";
    LogCapture log;
};

TEST_F(DesktopDeviceInfoTest, KeepsOneIdentifierPerInstallation) {
    // With the umask cleared, nothing but the code under test can narrow the file's mode to 0600.
    const mode_t previous = umask(0);
    const std::string id = Make().UniqueIdentifier();
    umask(previous);

    EXPECT_TRUE(std::regex_match(id, IDENTIFIER)) << id;
    EXPECT_EQ(ReadFile(idFile), id + "\n");
    struct stat info {};
    ASSERT_EQ(stat(idFile.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(Make().UniqueIdentifier(), id);

    testing::TempDirectory otherInstallation;
    // A separate folder counts as a separate installation, so the identifier must not be derived
    // from the machine alone.
    EXPECT_NE(DesktopDeviceInfo(otherInstallation.Path()).UniqueIdentifier(), id);
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

TEST_F(DesktopDeviceInfoTest, ReplacesAnUnreadableIdentifier) {
    // Lengths 31 and 33 sit on either side of the valid 32. The last entry is 32 bytes long with a
    // NUL inside: the explicit length keeps the bytes after it, and the literal is split because
    // "\0123" would be read as the octal escape \012 followed by 3.
    const std::vector<std::string> contents{
        "",
        "\n",
        "not an identifier",
        std::string(31, 'a'),
        std::string(33, 'a'),
        "0123456789ABCDEF0123456789ABCDEF", // ours are lower case
        std::string("0123456789abcdef\0"
                    "123456789abcdef",
                    32),
    };
    for (const std::string& content : contents) {
        SCOPED_TRACE(::testing::PrintToString(content));
        // Overwrites the good identifier that the previous round stored, so every round starts
        // from bad contents.
        std::ofstream(idFile, std::ios::binary | std::ios::trunc) << content;
        log.Clear();
        const std::string id = Make().UniqueIdentifier();
        EXPECT_TRUE(std::regex_match(id, IDENTIFIER)) << id;
        EXPECT_EQ(ReadFile(idFile), id + "\n");
        EXPECT_EQ(log.Texts(LogLevel::Warning),
                  std::vector<std::string>{"Device: the device id in " + idFile.string() +
                                           " is unreadable; made a new one"});
    }
}

// The id file and its partial copy are never written or read through a link: the files they
// point to stay as they were, byte for byte and mode for mode.
TEST_F(DesktopDeviceInfoTest, NeverFollowsALinkInPlaceOfItsFiles) {
    // A well-formed identifier on purpose: if the link were followed, it would be accepted and
    // returned, and the inequality below would fail.
    const std::string foreignId = "0123456789abcdef0123456789abcdef";
    const auto outsideId = temp / "outside-id";
    const auto outsidePartial = temp / "outside-partial";
    std::ofstream(outsideId) << foreignId << "\n";
    std::ofstream(outsidePartial) << "someone else's\n";
    // Both modes differ from the 0600 given to the real id file, so a mode change made through a
    // link would show.
    chmod(outsideId.c_str(), 0644);
    chmod(outsidePartial.c_str(), 0640);
    const auto data = temp / "data";
    std::filesystem::create_directories(data);
    std::filesystem::create_symlink(outsideId, data / "device-id");
    // The partial copy's name is taken as well, so saving the new identifier has to get past a
    // link there without writing to its target.
    std::filesystem::create_symlink(outsidePartial, data / "device-id.new");

    const std::string id = DesktopDeviceInfo(data, temp / "product_name").UniqueIdentifier();
    EXPECT_NE(id, foreignId);
    EXPECT_EQ(ReadFile(outsideId), foreignId + "\n");
    EXPECT_EQ(ReadFile(outsidePartial), "someone else's\n");
    struct stat info {};
    ASSERT_EQ(stat(outsideId.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    ASSERT_EQ(stat(outsidePartial.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // The new id is a plain file of the data directory, kept for the next run.
    EXPECT_FALSE(std::filesystem::is_symlink(data / "device-id"));
    // A second object reads the same identifier back, which shows that it was really saved in
    // place of the link.
    EXPECT_EQ(DesktopDeviceInfo(data, temp / "product_name").UniqueIdentifier(), id);
    EXPECT_TRUE(log.Contains("Device: " + (data / "device-id").string() +
                             " is a symbolic link, which is not followed; made a new device id"));
}

TEST_F(DesktopDeviceInfoTest, AcceptsAStoredIdentifierWithSurroundingSpace) {
    const std::string id = "00112233445566778899aabbccddeeff";
    // Spaces before and a carriage return after the identifier are trimmed, not treated as damage,
    // so a file touched by an editor keeps its identifier.
    std::ofstream(idFile) << "  " << id << "\r\n";
    EXPECT_EQ(Make().UniqueIdentifier(), id);
}

TEST_F(DesktopDeviceInfoTest, WithoutAWritableDirectoryTheIdentifierLastsOneRun) {
    // A plain file where a parent directory is needed makes saving fail with "Not a directory",
    // whatever rights the test runs with.
    std::ofstream(temp / "a-file") << "in the way";
    const auto dataDir = temp / "a-file" / "tavik";
    const DesktopDeviceInfo device(dataDir, temp / "product_name");
    EXPECT_TRUE(std::regex_match(device.UniqueIdentifier(), IDENTIFIER));
    // The same object must keep its unsaved identifier in memory. Three calls in all lead to a
    // single logged error, so the failed save is not reported on each call.
    EXPECT_EQ(device.UniqueIdentifier(), device.UniqueIdentifier());
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"Device: cannot save the device id in " +
                                       (dataDir / "device-id").string() + ": Not a directory"});
}

TEST_F(DesktopDeviceInfoTest, NamesTheModelFromTheFirmwareOrFallsBack) {
    struct Case {
        std::optional<std::string> productName;
        std::string model;
    };
    // Surrounding space is trimmed, and a name that is then empty counts as missing, so " \n"
    // gives the same fallback as having no file.
    const std::vector<Case> cases{
        {"ThinkPad X1 Carbon Gen 9\n", "ThinkPad X1 Carbon Gen 9"},
        {"  OptiPlex 7090 \n", "OptiPlex 7090"},
        {"", "Desktop"},
        {" \n", "Desktop"},
        {std::nullopt, "Desktop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        // Removes the previous row's file first; otherwise the row without a product name would
        // read the old one.
        std::filesystem::remove(temp / "product_name");
        if (c.productName) {
            std::ofstream(temp / "product_name") << *c.productName;
        }
        EXPECT_EQ(Make().Model(), c.model);
    }
}

TEST_F(DesktopDeviceInfoTest, DescribesThisMachine) {
    const DesktopDeviceInfo device = Make();
    EXPECT_EQ(device.Platform(), DevicePlatform::Desktop);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(device.OperatingSystem().rfind("Linux ", 0), 0u) << device.OperatingSystem();
    EXPECT_GT(device.SystemMemoryMegabytes(), 0);
}

TEST_F(DesktopDeviceInfoTest, ReportsTheScreenTheWindowSets) {
    DesktopDeviceInfo device = Make();
    // These are the values reported until SetScreen is called.
    EXPECT_EQ(device.ScreenWidthPixels(), 1080);
    EXPECT_EQ(device.ScreenHeightPixels(), 1920);
    EXPECT_EQ(device.DotsPerInch(), 160.0f);
    device.SetScreen(1536, 2048, 264);
    EXPECT_EQ(device.ScreenWidthPixels(), 1536);
    EXPECT_EQ(device.ScreenHeightPixels(), 2048);
    EXPECT_EQ(device.DotsPerInch(), 264.0f);
}

TEST(DesktopScreenTest, AWindowStandsForAPhoneOrATabletByItsShape) {
    struct Case {
        int width;
        int height;
        double inches;
    };
    // The shape picks the diagonal, and density is the pixel diagonal divided by it. 1536 by 2048
    // has a diagonal of 2560 pixels, and 2560 / 9.7 is about 263.9 dots per inch. Its long side is
    // 1.33 times the short one, while 720 by 1280 gives 1.78 and counts as a phone. Swapping width
    // and height changes nothing.
    for (const Case c : {Case{1080, 1920, 5.5}, Case{720, 1280, 5.5}, Case{1170, 2532, 5.5},
                         Case{1536, 2048, 9.7}, Case{2048, 1536, 9.7}, Case{1200, 1700, 9.7}}) {
        const float dpi = DesktopDeviceInfo::DotsPerInchAsDevice(c.width, c.height);
        EXPECT_NEAR(std::hypot(c.width, c.height) / dpi, c.inches, 1e-3)
            << c.width << "x" << c.height;
    }
    // A window without a size still has to give a positive density, so that callers can divide by
    // it.
    EXPECT_GT(DesktopDeviceInfo::DotsPerInchAsDevice(0, 0), 0);
}

TEST_F(DesktopDeviceInfoTest, HandsTheKeepAwakeWishToTheWindowEvenWhenItComesLater) {
    DesktopDeviceInfo device = Make();
    // Set before any hook exists, so the wish must be stored and handed over once the hook is
    // installed. That accounts for the first true in the expected list; the later false and true
    // come from the calls that follow.
    device.SetKeepAwake(true);
    std::vector<bool> applied;
    device.SetKeepAwakeHook([&](bool keepAwake) { applied.push_back(keepAwake); });
    device.SetKeepAwake(false);
    device.SetKeepAwake(true);
    EXPECT_EQ(applied, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(device.KeepAwake());
}

} // namespace
} // namespace tavik
