/*
 * Saves a window's place to a JSON file, reads it back, and fits a kept place to the displays now
 * connected. Load and FitOnDisplays both give an empty result when there is nothing usable.
 */
#include "platform/sdl/WindowPlacement.h"

#include "platform/Log.h"
#include "tests/support/TempDirectory.h"

#include <fstream>

#include <gtest/gtest.h>

namespace tavik {
namespace {

TEST(WindowPlacementTest, KeptAcrossStartsInItsFile) {
    testing::TempDirectory temp;
    const auto file = temp / "window.json";
    EXPECT_FALSE(WindowPlacement::Load(file)) << "no file yet";
    const WindowPlacement placement{120, 80, 540, 960, true};
    ASSERT_TRUE(placement.Save(file));
    EXPECT_EQ(WindowPlacement::Load(file), placement);
    // No temporary file may be left beside the saved one.
    EXPECT_FALSE(std::filesystem::exists(temp / "window.json.tmp"));
    // Only the owner may read or write it, mode 0600.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(WindowPlacementTest, AnUnreadableFileGivesTheDefaultPlace) {
    Log::SetConsoleEnabled(false);
    testing::TempDirectory temp;
    const auto file = temp / "window.json";
    // The last two are valid JSON: one lacks its height, the other has its width as text.
    for (const char* text : {"", "{broken", "[1, 2]", R"({"x": 1, "y": 2, "width": 540})",
                             R"({"x": 1, "y": 2, "width": "540", "height": 960})"}) {
        std::ofstream(file, std::ios::trunc) << text;
        EXPECT_FALSE(WindowPlacement::Load(file)) << text;
    }
}

TEST(WindowPlacementTest, FitsTheDisplaysThereAreNow) {
    const std::vector<ScreenArea> twoDisplays{{0, 0, 1920, 1080}, {1920, 0, 1080, 1920}};
    struct Case {
        const char* name;
        WindowPlacement kept;
        WindowPlacement expected;
    };
    // Centring on the 1920 x 1080 display gives x = (1920 - 900) / 2 = 510 for "DisplayGone",
    // whose height is cut to 1080, hence y = 0. "TitleBarAboveTheScreen" moves to (690, 60)
    // although its lower part was visible. A window that is only too small or too tall is resized
    // and keeps its corner.
    const std::vector<Case> cases{
        {"OnTheFirstDisplay", {100, 50, 540, 960, false}, {100, 50, 540, 960, false}},
        {"OnTheSecondDisplay", {2000, 100, 900, 1600, true}, {2000, 100, 900, 1600, true}},
        // The second display was unplugged: centred on the first, no taller than it.
        {"DisplayGone", {4000, 100, 900, 1600, false}, {510, 0, 900, 1080, false}},
        {"TitleBarAboveTheScreen", {100, -500, 540, 960, false}, {690, 60, 540, 960, false}},
        {"TooSmall", {100, 50, 10, 20, false}, {100, 50, 270, 480, false}},
        {"TallerThanItsDisplay", {100, 50, 600, 3000, false}, {100, 50, 600, 1080, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FitOnDisplays(c.kept, twoDisplays, 270, 480), c.expected);
    }
    // With no display there is nothing to fit on, so no placement comes back.
    EXPECT_FALSE(FitOnDisplays({0, 0, 540, 960, false}, {}, 270, 480));
}

} // namespace
} // namespace tavik
