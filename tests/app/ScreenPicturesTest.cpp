/*
 * Plays the game headless from the main menu into a round and, at each stop, renders the same draw
 * list once on the CPU and once on the GPU. Scene time is advanced by hand and taps go through the
 * scene's own hit path, so the real menus lead from one screen to the next. Each comparison also
 * checks the current screen's name, and pictures that differ too much are written to the temporary
 * folder.
 */
#include "app/GameApp.h"
#include "platform/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Widget.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/store/PreferenceStore.h"
#include "tests/platform/sdl/GpuPicture.h"
#include "tests/support/TempDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace tavik {
namespace {

const std::filesystem::path ASSETS = std::filesystem::path(TAVIK_SOURCE_DIR) / "assets";
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

// The game's own screens on the way to a round, each drawn by the CPU and by the GPU: the two
// pictures must be the same within the small differences of edges and rounding.
TEST(ScreenPicturesTest, EveryScreenOnTheWayToARoundLooksTheSameOnTheGpu) {
    // Asked for first, so that a machine without a usable GPU skips before the game is started.
    testing::GpuPicture gpu(WIDTH, HEIGHT);
    if (!gpu.Ready()) {
        GTEST_SKIP() << gpu.Why();
    }
    Log::SetConsoleEnabled(false);
    testing::TempDirectory temp;
    HeadlessBackend backend(ASSETS);
    GameApp::Options options;
    options.assetFolder = ASSETS;
    options.contentFolder = ASSETS / "content";
    options.dataDir = (temp / "data").string();
    options.attachBackend = [&backend](Scene& scene) { backend.Attach(scene); };
    options.screenWidth = WIDTH;
    options.screenHeight = HEIGHT;
    GameApp app(options);
    ASSERT_TRUE(app.Ready()) << app.StartError();
    // Stored before Start(), so that the game opens on the main menu instead of the tutorial.
    app.Store().SetInt("HasEndedTuto", 1);
    app.Store().Flush();
    app.Start();

    FontLibrary fonts(FindFontFile());
    // Both renderers share one atlas and one font library, so a difference comes from the drawing
    // and not from the assets.
    DrawListRenderer cpuDrawer(backend.Atlas(), fonts);
    DrawListRenderer gpuDrawer(backend.Atlas(), fonts);
    // Game time, not real time: frames(6) makes 360 steps of 1/60 second.
    const auto frames = [&app](double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            app.CurrentScene().Advance(1.0 / 60);
        }
    };
    const auto tap = [&app](const std::string& path) {
        Scene& scene = app.CurrentScene();
        // A missing path and an object that is not a Widget both give null here. The assertion
        // leaves only this lambda, so the test goes on to the next compare(), which reports the
        // wrong screen.
        const auto* widget = dynamic_cast<const Widget*>(scene.Find(path));
        ASSERT_NE(widget, nullptr) << path;
        scene.Tap(scene.WorldToScreen(widget->WorldBounds().Center()));
    };
    int shot = 0;
    const auto compare = [&](const std::string& screen) {
        EXPECT_EQ(app.CurrentScreen(), screen);
        // The list is built once for both drawings, so no animation can move between the two
        // pictures.
        const DrawList list = app.CurrentScene().BuildDrawList();
        OffscreenTarget cpu(WIDTH, HEIGHT);
        cpuDrawer.Render(cpu.Canvas(), list);
        const std::vector<Uint32> expected = testing::PixelsOf(cpu);
        const std::vector<Uint32> drawn = gpu.Draw(gpuDrawer, list, Color::Black(), Color::Black());
        const auto difference = testing::PictureDifference::Between(expected, drawn);
        // The counter keeps names apart when a screen is compared twice: the last two shots are
        // tavik-3-GameplayMenu and tavik-4-GameplayMenu.
        const std::string name = "tavik-" + std::to_string(++shot) + "-" + screen;
        if (!difference.Small() || std::getenv("TAVIK_KEEP_PICTURES") != nullptr) {
            const auto folder = std::filesystem::temp_directory_path();
            testing::SavePicture(expected, WIDTH, HEIGHT, (folder / (name + "-cpu.png")).string());
            testing::SavePicture(drawn, WIDTH, HEIGHT, (folder / (name + "-gpu.png")).string());
        }
        EXPECT_TRUE(difference.Small())
            << name << ": mean difference " << difference.meanChannel << " per channel, "
            << difference.farShare * 100 << " % of pixels far apart (pictures in "
            << std::filesystem::temp_directory_path() << ")";
    };

    frames(6);
    compare("MainMenu");
    tap("Main/UIRoot/MainMenu/LevelsManager/LevelScrollList/Packs/Pack0/Level1");
    frames(3);
    compare("ChoseLevelMenu");
    tap("Main/UIRoot/ChoseLevelMenu/QuizzsContainer/Quizz0/ClickZone");
    frames(8);
    compare("GameplayMenu");
    tap("Main/UIRoot/GameplayMenu/AnswerQuizzButton");
    frames(1);
    compare("GameplayMenu");
    app.Quit();
    Log::SetConsoleEnabled(true);
}

} // namespace
} // namespace tavik
