// The main menu left alone, as the window runs it: one frame is the scene's step, its draw list
// and the drawing of what changed into an offscreen 1080 x 1920 picture. The argument is the
// number of levels of the content (the shipped documents with their level list cut or grown);
// "core_percent" is the share of one core the menu takes at 60 frames per second. The Step
// benchmarks leave the drawing out.
#include "GeneratedContent.h"
#include "app/GameApp.h"
#include "platform/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Widget.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/store/PreferenceStore.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include <benchmark/benchmark.h>

namespace tavik {
namespace {

constexpr double FRAME = 1.0 / 60;
constexpr int FRAMES_PER_SECOND = 60;

class IdleMainMenu {
public:
    explicit IdleMainMenu(int levels)
        : content(std::filesystem::path(TAVIK_SOURCE_DIR) / "assets" / "content", levels),
          backend(Assets()), fonts(FindFontFile()), renderer(backend.Atlas(), fonts) {
        Log::SetConsoleEnabled(false);
        GameApp::Options options;
        options.assetFolder = Assets();
        options.contentFolder = content.Folder();
        options.dataDir = (dataDir / "data").string();
        options.attachBackend = [this](Scene& scene) { backend.Attach(scene); };
        app = std::make_unique<GameApp>(options);
        // A player past the tutorial, whose game opens on the menu.
        app->Store().SetInt("HasEndedTuto", 1);
        app->Store().Flush();
        app->Start();
        // Up to the menu taking taps, then long enough for its opening animations to end.
        for (int i = 0; i < 30 * FRAMES_PER_SECOND && !Ready(); ++i) {
            Frame();
        }
        for (int i = 0; i < 5 * FRAMES_PER_SECOND; ++i) {
            Frame();
        }
    }
    ~IdleMainMenu() {
        app.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }

    Scene& CurrentScene() const { return app->CurrentScene(); }

    bool Ready() const {
        return app->Running() && app->CurrentScreen() == "MainMenu" && app->TapBlocker().empty();
    }

    // As the window draws: nothing when the draw list is the one on the picture.
    void Frame() {
        if (Step() || renderer.WantsAnotherFrame()) {
            renderer.RenderChanges(target.Canvas(), app->CurrentScene().BuildDrawList(),
                                   Color::Black());
        }
    }

    // The scene's part of a frame alone: the step and the draw list brought up to date. True
    // when the list changed.
    bool Step() {
        Scene& scene = app->CurrentScene();
        scene.Advance(FRAME);
        const std::uint64_t version = scene.DrawListVersion();
        const bool changed = version != drawnVersion;
        drawnVersion = version;
        return changed;
    }

private:
    static std::filesystem::path Assets() {
        return std::filesystem::path(TAVIK_SOURCE_DIR) / "assets";
    }

    bench::GeneratedContent content;
    std::filesystem::path dataDir = bench::GeneratedContent::MakeTemporaryFolder();
    HeadlessBackend backend;
    FontLibrary fonts;
    DrawListRenderer renderer;
    OffscreenTarget target{1080, 1920};
    std::unique_ptr<GameApp> app;
    std::uint64_t drawnVersion = 0;
};

template <bool Drawn>
void BM_IdleMainMenu(benchmark::State& state) {
    IdleMainMenu menu(static_cast<int>(state.range(0)));
    if (!menu.Ready()) {
        state.SkipWithError("the main menu did not come up");
        return;
    }
    const Scene& scene = menu.CurrentScene();
    const std::uint64_t redrawnBefore = scene.RedrawnWidgetCount();
    const std::uint64_t versionBefore = scene.DrawListVersion();
    for (auto _ : state) {
        if constexpr (Drawn) {
            menu.Frame();
        } else {
            benchmark::DoNotOptimize(menu.Step());
        }
    }
    const auto frames = static_cast<double>(state.iterations());
    // Both zero when nothing on the menu moves.
    state.counters["redrawn_per_frame"] =
        static_cast<double>(scene.RedrawnWidgetCount() - redrawnBefore) / frames;
    state.counters["changed_frames"] =
        static_cast<double>(scene.DrawListVersion() - versionBefore) / frames;
    state.counters["core_percent"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / (FRAMES_PER_SECOND * 100.0),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
void BM_IdleMainMenuFrame(benchmark::State& state) {
    BM_IdleMainMenu<true>(state);
}
BENCHMARK(BM_IdleMainMenuFrame)->Arg(24)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);

// Without the drawing, whose cost is the menu's own animation whatever the content: what is
// left is what could grow with the number of levels.
void BM_IdleMainMenuStep(benchmark::State& state) {
    BM_IdleMainMenu<false>(state);
}
BENCHMARK(BM_IdleMainMenuStep)->Arg(24)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);

Widget* FindWidget(Node& node, std::string_view name) {
    for (Node* child : node.Children()) {
        if (auto* widget = dynamic_cast<Widget*>(child); widget && child->Name() == name) {
            return widget;
        }
        if (Widget* below = FindWidget(*child, name)) {
            return below;
        }
    }
    return nullptr;
}

enum class MenuChange { Colour, ShowHide, AddRemove };

// One change on the idle menu, to the second entry of the map, then the frame: its colour (it
// draws again), the entry hidden or shown again (the drawing order changes), a widget added to
// it or destroyed (the tree changes too).
void MainMenuChangeFrame(benchmark::State& state, MenuChange change) {
    IdleMainMenu menu(static_cast<int>(state.range(0)));
    Widget* entry = menu.Ready() ? FindWidget(menu.CurrentScene().Root(), "Level1") : nullptr;
    if (entry == nullptr) {
        state.SkipWithError("no map entry on the main menu");
        return;
    }
    float shade = 0;
    Widget* added = nullptr;
    for (auto _ : state) {
        switch (change) {
        case MenuChange::Colour:
            shade = shade > 0.9f ? 0 : shade + 0.01f;
            entry->SetColor(Color{shade, shade, shade, 1});
            break;
        case MenuChange::ShowHide:
            entry->SetActive(!entry->ActiveSelf());
            break;
        case MenuChange::AddRemove:
            if (added == nullptr) {
                added = &entry->AddChild<Widget>("Added");
                added->SetSize(40, 40);
            } else {
                added->Destroy();
                added = nullptr;
            }
            break;
        }
        menu.Frame();
    }
}

void BM_MainMenuShowHideFrame(benchmark::State& state) {
    MainMenuChangeFrame(state, MenuChange::ShowHide);
}
BENCHMARK(BM_MainMenuShowHideFrame)->Arg(24)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_MainMenuColourChangeFrame(benchmark::State& state) {
    MainMenuChangeFrame(state, MenuChange::Colour);
}
BENCHMARK(BM_MainMenuColourChangeFrame)->Arg(24)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_MainMenuAddRemoveFrame(benchmark::State& state) {
    MainMenuChangeFrame(state, MenuChange::AddRemove);
}
BENCHMARK(BM_MainMenuAddRemoveFrame)->Arg(24)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tavik
