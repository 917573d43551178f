#include "app/GameApp.h"
#include "platform/Log.h"
#include "platform/engine/Scene.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/support/TempDirectory.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace tavik {
namespace {

const std::filesystem::path ASSETS = std::filesystem::path(TAVIK_SOURCE_DIR) / "assets";

struct ContentCase {
    const char* name;
    bool broken;
};

class GameAppContentTest : public ::testing::TestWithParam<ContentCase> {};

// The content is read behind the loading screen: a whole one reaches the game's first screen, a
// broken one is told, once, with the reason naming its file.
TEST_P(GameAppContentTest, TheContentReadInTheBackgroundIsPlayedOrItsFaultTold) {
    Log::SetConsoleEnabled(false);
    testing::TempDirectory temp;
    HeadlessBackend backend(ASSETS);
    GameApp::Options options;
    options.assetFolder = ASSETS;
    options.contentFolder = GetParam().broken ? temp / "missing" : ASSETS / "content";
    options.dataDir = (temp / "data").string();
    options.attachBackend = [&backend](Scene& scene) { backend.Attach(scene); };
    std::vector<std::string> told;
    options.contentFailed = [&told](const std::string& error) { told.push_back(error); };
    GameApp app(options);
    ASSERT_TRUE(app.Ready()) << app.StartError();
    app.Start();
    for (int frame = 0; frame < 10 * 60; ++frame) {
        app.CurrentScene().Advance(1.0 / 60);
    }
    if (GetParam().broken) {
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find((temp / "missing" / "Tavik" / "sequences.js").string()),
                  std::string::npos)
            << told[0];
    } else {
        EXPECT_TRUE(told.empty());
        // A first launch: the tutorial's first screen over the loaded content.
        EXPECT_FALSE(app.CurrentScreen().empty());
        EXPECT_EQ(app.TapBlocker(), "");
    }
    app.Quit();
    Log::SetConsoleEnabled(true);
}

INSTANTIATE_TEST_SUITE_P(Contents, GameAppContentTest,
                         ::testing::Values(ContentCase{"Whole", false},
                                           ContentCase{"Broken", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tavik
