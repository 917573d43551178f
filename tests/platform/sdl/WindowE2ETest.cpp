#include "platform/engine/Button.h"
#include "platform/engine/Scene.h"
#include "platform/sdl/WindowBackend.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace tavik {
namespace {

// Opens the real window, so it runs only where the e2e test starts it under a virtual display
// (TAVIK_WINDOW_E2E=1, see tests/CMakeLists.txt).
class WindowE2E : public ::testing::Test {
protected:
    void SetUp() override {
        const char* wanted = std::getenv("TAVIK_WINDOW_E2E");
        if (wanted == nullptr || std::string(wanted) != "1") {
            GTEST_SKIP() << "opens a window: run through the e2e test (ctest -L e2e)";
        }
        WindowBackend::Options options;
        options.assetFolder = std::filesystem::path(TAVIK_SOURCE_DIR) / "assets";
        options.width = 540;
        options.height = 960;
        options.audio = false;
        options.rendering = rendering;
        backend = std::make_unique<WindowBackend>(options);
        ASSERT_TRUE(backend->Open());
        scene = std::make_unique<Scene>(clock);
        Button& button = scene->Root().AddChild<Button>("Play");
        button.SetSize(300, 120);
        button.SetLocalPosition({0, 400}); // logical screen (540, 560)
        button.SetNormalColor(Color::FromBytes(60, 136, 189));
        button.OnPress().Add(this, [this] { ++presses; });
        scene->OnApplicationPause().Add(this, [this](bool paused) { pauses.push_back(paused); });
        scene->OnApplicationQuit().Add(this, [this] { ++quits; });
        backend->Step(*scene);
    }

    void TearDown() override {
        scene.reset();
        backend.reset();
    }

    // A left click at a point of the window, as SDL reports it, in screen points.
    void Click(int x, int y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.windowID = SDL_GetWindowID(backend->Window());
            event.button.which = 0;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = x;
            event.button.y = y;
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        }
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            backend->Step(*scene);
        }
    }

    // Where a logical point is in the window's points.
    SDL_Point WindowPoint(double logicalX, double logicalY) const {
        int pointsW = 0, pointsH = 0, pixelsW = 0, pixelsH = 0;
        SDL_GetWindowSize(backend->Window(), &pointsW, &pointsH);
        SDL_GetWindowSizeInPixels(backend->Window(), &pixelsW, &pixelsH);
        const Letterbox box = Letterbox::Fit(pixelsW, pixelsH);
        return {static_cast<int>(box.ToPixelX(logicalX) * pointsW / pixelsW),
                static_cast<int>(box.ToPixelY(logicalY) * pointsH / pixelsH)};
    }

#if defined(__SANITIZE_ADDRESS__)
    // Every window asks SDL whether a GPU renderer runs, which loads Mesa; Mesa keeps some of
    // what it allocates for the life of the process and is unloaded before the leak checker
    // runs, which then cannot name it for a suppression.
    __lsan::ScopedDisabler mesaRunsHere;
#endif
    WindowBackend::Rendering rendering = WindowBackend::Rendering::Automatic;
    GameClock clock;
    std::unique_ptr<WindowBackend> backend;
    std::unique_ptr<Scene> scene;
    int presses = 0;
    int quits = 0;
    std::vector<bool> pauses;
};

TEST_F(WindowE2E, MouseClickOnTheButtonRunsItsHandler) {
    const SDL_Point outside = WindowPoint(540, 1500);
    Click(outside.x, outside.y);
    Frames(3);
    EXPECT_EQ(presses, 0);

    const SDL_Point on = WindowPoint(540, 560);
    Click(on.x, on.y);
    Frames(3);
    EXPECT_EQ(presses, 1);

    // The button is drawn where it is tapped.
    SDL_Surface* surface = SDL_GetWindowSurface(backend->Window());
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->format->BytesPerPixel, 4);
    const auto* row = static_cast<const Uint8*>(surface->pixels) + on.y * surface->pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[on.x];
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    EXPECT_GT(b, 100) << "r=" << int(r) << " g=" << int(g) << " b=" << int(b);
}

// The same window drawn by SDL's GPU renderer (Mesa's software OpenGL under the virtual display).
class AcceleratedWindowE2E : public WindowE2E {
protected:
    AcceleratedWindowE2E() { rendering = WindowBackend::Rendering::Accelerated; }
};

TEST_F(AcceleratedWindowE2E, TheGpuDrawsTheWindowAndTapsLandOnTheButtonAtAnySize) {
    if (!backend->Accelerated()) {
        GTEST_SKIP() << "SDL has no accelerated renderer here (no OpenGL driver)";
    }
    const SDL_Point on = WindowPoint(540, 560);
    Click(on.x, on.y);
    Frames(3);
    EXPECT_EQ(presses, 1);
    SDL_SetWindowSize(backend->Window(), 768, 1024);
    Frames(5);
    const SDL_Point resized = WindowPoint(540, 560);
    Click(resized.x, resized.y);
    Frames(3);
    EXPECT_EQ(presses, 2);
}

TEST_F(WindowE2E, ResizedToATabletTheTapStillFindsTheButton) {
    SDL_SetWindowSize(backend->Window(), 768, 1024);
    Frames(5);
    const SDL_Point on = WindowPoint(540, 560);
    Click(on.x, on.y);
    Frames(3);
    EXPECT_EQ(presses, 1);
}

TEST_F(WindowE2E, FocusLossIsThePauseAndClosingIsTheQuit) {
    for (Uint8 what :
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(backend->Window());
        event.window.event = what;
        SDL_PushEvent(&event);
    }
    Frames(2);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    backend->Run(*scene); // returns at once: quit was asked for
    EXPECT_EQ(quits, 1);
}

TEST_F(WindowE2E, F11AndAltEnterToggleFullscreenAndTheWindowComesBack) {
    SDL_SetWindowPosition(backend->Window(), 40, 30);
    Frames(2);
    const WindowPlacement before = backend->Placement();
    EXPECT_FALSE(before.fullscreen);
    auto press = [this](SDL_Keycode code, Uint16 mod) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.windowID = SDL_GetWindowID(backend->Window());
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = code;
        event.key.keysym.mod = mod;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        Frames(3);
    };
    press(SDLK_F11, KMOD_NONE);
    EXPECT_TRUE(backend->Fullscreen());
    EXPECT_TRUE(SDL_GetWindowFlags(backend->Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    // The display's own size, read rather than assumed: xvfb-run may hand over another display.
    SDL_DisplayMode display{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(backend->Window()), &display), 0)
        << SDL_GetError();
    int width = 0, height = 0;
    SDL_GetWindowSize(backend->Window(), &width, &height);
    EXPECT_EQ(width, display.w);
    EXPECT_EQ(height, display.h);
    // While fullscreen, the placement kept is the window's.
    WindowPlacement kept = backend->Placement();
    EXPECT_TRUE(kept.fullscreen);
    kept.fullscreen = false;
    EXPECT_EQ(kept, before);

    press(SDLK_RETURN, KMOD_LALT);
    EXPECT_FALSE(backend->Fullscreen());
    EXPECT_FALSE(SDL_GetWindowFlags(backend->Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_GetWindowSize(backend->Window(), &width, &height);
    EXPECT_EQ(width, before.width);
    EXPECT_EQ(height, before.height);
}

TEST_F(WindowE2E, OpensWhereItWasLeft) {
    WindowBackend::Options options;
    options.assetFolder = std::filesystem::path(TAVIK_SOURCE_DIR) / "assets";
    options.audio = false;
    // Small enough to fit whatever display xvfb-run hands over, so that no fitting moves it.
    options.placement = WindowPlacement{200, 100, 450, 600, false};
    WindowBackend reopened(options);
    ASSERT_TRUE(reopened.Open());
    EXPECT_EQ(reopened.Placement(), (WindowPlacement{200, 100, 450, 600, false}));
}

} // namespace
} // namespace tavik
