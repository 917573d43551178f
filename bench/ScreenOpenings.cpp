// The frames of a player's first road through the game in a 1113 x 1980 window drawn by the
// CPU (BM_FirstRoadOpenings), and in a 2160 x 3840 one drawn by SDL's GPU renderer
// (BM_FirstRoadOpeningsGpu: under Mesa's software OpenGL it tells that the path holds, not what a
// GPU would do), as the window draws them (only what changed is redrawn, sprite pictures made by
// the raster workers and warmed while the loading screen covers the main scene): the main menu
// revealed by the loading screen, the level screen, the rules and round screens of a quiz round,
// then its keyboard sliding in, and 3 s of play with the keyboard open. Each iteration starts the
// game afresh on a new data directory. Counters: the worst frame of each opening in ms (the
// budget is 16.7), the frames over 16.7 ms, the median and 99th percentile frame of the round
// played (the budget is 1.5 ms median; the worst of the iterations), the worst drawing alone
// (the frame's part after the scene's update and draw list),
// and the frame that builds the main scene (the content's parse, not a drawing). With
// TAVIK_BENCH_TRACE=MS, each frame over MS (the budget when empty) is printed with its parts.
// With the GPU the frames are timed in real time (its drawing waited for) and in the main
// thread's own time, with the draw calls, textures made and bytes uploaded.
#include "BuildSettings.h"
#include "app/GameApp.h"
#include "platform/Log.h"
#include "platform/engine/DormantDrawList.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Widget.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/GpuPresenter.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/TextureCanvas.h"
#include "platform/store/PreferenceStore.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace tavik {
namespace {

constexpr double FRAME = 1.0 / 60;
constexpr double BUDGET_MS = 1000.0 / 60;
constexpr int RASTER_WORKERS = 2;
constexpr double SCREEN_LIMIT_SECONDS = 30;

const std::filesystem::path ASSETS = std::filesystem::path(TAVIK_SOURCE_DIR) / "assets";

// The calling thread's CPU time, as a std::chrono clock.
struct ThreadClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadClock>;
    static constexpr bool is_steady = true;
    static time_point now() {
        timespec reading{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &reading);
        return time_point(std::chrono::seconds(reading.tv_sec) +
                          std::chrono::nanoseconds(reading.tv_nsec));
    }
};

// Where the frames are drawn: an offscreen CPU picture, or a window of SDL's GPU renderer
// (through the offscreen video driver, no display needed) drawn as the game's window draws it.
class Screen {
public:
    Screen(int width, int height, bool gpu, GpuPresenter::Keeping keeping)
        : width(width), height(height) {
        if (!gpu) {
            picture = std::make_unique<OffscreenTarget>(width, height);
            return;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return;
        }
        videoStarted = true;
        window.reset(SDL_CreateWindow("bench", 0, 0, width, height, SDL_WINDOW_HIDDEN));
        if (window) {
            renderer.reset(SDL_CreateRenderer(
                window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
        }
        if (renderer) {
            frames = std::make_unique<GpuPresenter>(renderer.get(), keeping);
        }
    }

    ~Screen() {
        frames.reset();
        renderer.reset();
        window.reset();
        if (videoStarted) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    bool Ready() const { return picture != nullptr || frames != nullptr; }
    bool Gpu() const { return frames != nullptr; }
    std::string Driver() const {
        return frames ? TextureCanvas::GlRendererName(renderer.get()) +
                            (frames->DrawsOnWindow() ? ", straight into the window"
                                                     : ", on a kept texture")
                      : "";
    }
    TextureCanvas::Traffic Sent() const {
        return frames ? frames->Canvas().Sent() : TextureCanvas::Traffic{};
    }

    // The canvas, and whether it lost its picture.
    std::pair<Canvas&, bool> Begin() {
        if (!frames) {
            return {picture->Canvas(), false};
        }
        const GpuPresenter::Frame frame = frames->Begin();
        return {frame.canvas, frame.lost};
    }

    // Hands the frame to the window as the game's does, then waits for the GPU to have drawn
    // it: reading a pixel back ends its work.
    void End(bool drew) {
        if (!frames || !drew) {
            return;
        }
        frames->End(drew, false);
        Uint32 pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer.get(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }

    const int width;
    const int height;

private:
    bool videoStarted = false;
    std::unique_ptr<OffscreenTarget> picture;
    WindowPtr window;
    RendererPtr renderer;
    std::unique_ptr<GpuPresenter> frames;
};

class FirstRoad {
public:
    FirstRoad(const std::filesystem::path& dataDir, Screen& screen)
        : screen(screen), backend(ASSETS), fonts(FindFontFile()), renderer(backend.Atlas(), fonts) {
        renderer.RasteriseInBackground(RASTER_WORKERS);
        GameApp::Options options;
        options.assetFolder = ASSETS;
        options.contentFolder = ASSETS / "content";
        options.dataDir = dataDir.string();
        options.attachBackend = [this](Scene& scene) { backend.Attach(scene); };
        options.warmRasters = [this](const Scene& scene, const Node& root) {
            const auto start = std::chrono::steady_clock::now();
            DrawList list = BuildDormantDrawList(scene, root);
            const auto built = std::chrono::steady_clock::now();
            renderer.Warm(list, this->screen.width, this->screen.height);
            if (trace) {
                using Ms = std::chrono::duration<double, std::milli>;
                std::fprintf(stderr, "warming: %zu commands listed in %.1f ms, asked in %.1f ms\n",
                             list.size(), Ms(built - start).count(),
                             Ms(std::chrono::steady_clock::now() - built).count());
            }
        };
        options.screenWidth = screen.width;
        options.screenHeight = screen.height;
        app = std::make_unique<GameApp>(options);
        app->Store().SetInt("HasEndedTuto", 1);
        app->Store().Flush();
        app->Start();
    }

    ~FirstRoad() { app->Quit(); }

    bool Ready() const { return app->Ready(); }

    // One frame as the window runs it; returns its cost in ms of the main thread's own time on
    // the CPU (the machine may be shared: waiting for a core is not the frame's cost), or of
    // real time with the GPU, whose work runs elsewhere. With the GPU the main thread's own
    // time is kept apart too (our calls, and the driver's share of them on this thread).
    double Frame() {
        const auto ms = [](auto from, auto to) {
            return std::chrono::duration<double, std::milli>(to - from).count();
        };
        const TextureCanvas::Traffic before = screen.Sent();
        const auto startWall = std::chrono::steady_clock::now();
        const auto start = ThreadClock::now();
        Scene& scene = app->CurrentScene();
        scene.Advance(FRAME);
        const auto advanced = ThreadClock::now();
        DrawList list = scene.BuildDrawList();
        const auto listed = ThreadClock::now();
        const auto [canvas, lost] = screen.Begin();
        if (lost) {
            renderer.Invalidate();
        }
        const auto& regions = renderer.RenderChanges(canvas, std::move(list));
        screen.End(!regions.empty());
        const auto drawn = ThreadClock::now();
        const auto drawnWall = std::chrono::steady_clock::now();
        const double mainThread = ms(start, drawn);
        const double spent = screen.Gpu() ? ms(startWall, drawnWall) : mainThread;
        worstDrawingMs = std::max(worstDrawingMs, ms(listed, drawn));
        const TextureCanvas::Traffic& after = screen.Sent();
        const auto draws = after.draws - before.draws;
        const auto uploaded = after.bytesUploaded - before.bytesUploaded;
        lastMainMs = mainThread;
        if (screen.Gpu()) {
            drawCalls += draws;
            mostUploaded = std::max<double>(mostUploaded, static_cast<double>(uploaded));
            bytesUploaded += static_cast<double>(uploaded);
            texturesMade += after.texturesMade - before.texturesMade;
        }
        if (trace && spent > traceMs) {
            double pixels = 0;
            for (const SDL_Rect& region : regions) {
                pixels += static_cast<double>(region.w) * region.h;
            }
            std::fprintf(stderr,
                         "frame %d on %s: %.1f ms (main thread %.1f: update %.1f, list %.1f, "
                         "drawing %.1f; %.0f%% redrawn, %zu pictures asked",
                         frameNumber, app->CurrentScreen().c_str(), spent, mainThread,
                         ms(start, advanced), ms(advanced, listed), ms(listed, drawn),
                         100 * pixels / (screen.width * screen.height),
                         renderer.Sprites().RasterisedCount());
            if (screen.Gpu()) {
                std::fprintf(
                    stderr, "; %llu draws, %llu textures made, %.1f MB uploaded",
                    static_cast<unsigned long long>(draws),
                    static_cast<unsigned long long>(after.texturesMade - before.texturesMade),
                    static_cast<double>(uploaded) / 1e6);
            }
            std::fprintf(stderr, ")\n");
        }
        ++frameNumber;
        return spent;
    }

    // Frames until `screen` is current and takes taps, then `extraSeconds` more; the worst
    // frame, or -1 when the screen never came. The worst of the main thread's own time goes to
    // mainThreadWorst.
    double Open(const std::string& screen, double extraSeconds) {
        double worst = 0;
        mainThreadWorst.push_back(0);
        for (int frame = 0; frame < SCREEN_LIMIT_SECONDS / FRAME; ++frame) {
            const bool wasBuilt = app->Main() != nullptr;
            const double spent = Frame();
            if (!wasBuilt && app->Main() != nullptr) {
                buildFrameMs = spent;
                continue;
            }
            Count(spent, worst);
            if (app->CurrentScreen() == screen && app->TapBlocker().empty()) {
                for (int extra = 0; extra < extraSeconds / FRAME; ++extra) {
                    Count(Frame(), worst);
                }
                return worst;
            }
        }
        return -1;
    }

    // The frames of `seconds` of play, sorted; the main thread's own time of each goes, sorted,
    // to playedMainThread.
    std::vector<double> Play(double seconds) {
        std::vector<double> frames;
        playedMainThread.clear();
        for (int frame = 0; frame < seconds / FRAME; ++frame) {
            frames.push_back(Frame());
            playedMainThread.push_back(lastMainMs);
        }
        std::sort(frames.begin(), frames.end());
        std::sort(playedMainThread.begin(), playedMainThread.end());
        return frames;
    }

    // Taps the centre of a node by its path; false when it is not shown.
    bool Tap(const std::string& path) {
        Scene& scene = app->CurrentScene();
        const auto* widget = dynamic_cast<const Widget*>(scene.Find(path));
        if (widget == nullptr || !widget->ActiveInHierarchy()) {
            return false;
        }
        scene.Tap(scene.WorldToScreen(widget->WorldBounds().Center()));
        return true;
    }

    int frameNumber = 0;
    double buildFrameMs = 0;
    double worstDrawingMs = 0;
    int overBudget = 0;
    // The main thread's own time: the worst frame of each opening, the frames over the budget,
    // the frames of the round played. With the GPU it leaves out the waits for its drawing.
    std::vector<double> mainThreadWorst;
    int mainOverBudget = 0;
    std::vector<double> playedMainThread;
    // What the GPU canvas sent over the openings and the round played.
    std::uint64_t drawCalls = 0;
    std::uint64_t texturesMade = 0;
    double bytesUploaded = 0;
    double mostUploaded = 0;

private:
    void Count(double spent, double& worst) {
        worst = std::max(worst, spent);
        overBudget += spent > BUDGET_MS;
        mainThreadWorst.back() = std::max(mainThreadWorst.back(), lastMainMs);
        mainOverBudget += lastMainMs > BUDGET_MS;
    }

    double lastMainMs = 0;

    const char* traceSetting = std::getenv("TAVIK_BENCH_TRACE");
    bool trace = traceSetting != nullptr;
    double traceMs = trace && *traceSetting != 0 ? std::atof(traceSetting) : BUDGET_MS;
    Screen& screen;
    HeadlessBackend backend;
    FontLibrary fonts;
    DrawListRenderer renderer;
    std::unique_ptr<GameApp> app;
};

void FirstRoadOpenings(benchmark::State& state, int width, int height, bool gpu,
                       GpuPresenter::Keeping keeping = GpuPresenter::Keeping::Found) {
    Log::SetConsoleEnabled(false);
    Screen screen(width, height, gpu, keeping);
    if (!screen.Ready()) {
        state.SkipWithError(gpu ? "no GPU renderer here (no OpenGL driver)"
                                : "no offscreen picture");
        return;
    }
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("tavik-bench-" + std::to_string(getpid()));
    std::vector<double> menu, level, round, keyboard, build, roundMedian, roundP99, drawing;
    std::vector<double> mainWorst, mainMedian;
    int over = 0;
    int mainOver = 0;
    double frames = 0, draws = 0, uploaded = 0, mostUploaded = 0, texturesMade = 0;
    int run = 0;
    for (auto _ : state) {
        const auto dataDir = base / std::to_string(run++);
        std::filesystem::create_directories(dataDir);
        std::filesystem::permissions(dataDir, std::filesystem::perms::owner_all);
        FirstRoad road(dataDir, screen);
        if (!road.Ready()) {
            state.SkipWithError("the game cannot start on its data directory");
            break;
        }
        menu.push_back(road.Open("MainMenu", 1));
        road.Tap("Main/UIRoot/MainMenu/LevelsManager/LevelScrollList/Packs/Pack0/Level1");
        level.push_back(road.Open("ChoseLevelMenu", 1));
        road.Tap("Main/UIRoot/ChoseLevelMenu/QuizzsContainer/Quizz0/ClickZone");
        round.push_back(road.Open("GameplayMenu", 2));
        const bool keys = road.Tap("Main/UIRoot/GameplayMenu/AnswerQuizzButton");
        keyboard.push_back(keys ? road.Open("GameplayMenu", 1.5) : -1);
        const std::vector<double> played = road.Play(3);
        roundMedian.push_back(played[played.size() / 2]);
        roundP99.push_back(played[played.size() * 99 / 100]);
        build.push_back(road.buildFrameMs);
        drawing.push_back(road.worstDrawingMs);
        over += road.overBudget;
        mainOver += road.mainOverBudget;
        mainWorst.push_back(
            *std::max_element(road.mainThreadWorst.begin(), road.mainThreadWorst.end()));
        mainMedian.push_back(road.playedMainThread[road.playedMainThread.size() / 2]);
        frames += road.frameNumber;
        draws += static_cast<double>(road.drawCalls);
        uploaded += road.bytesUploaded;
        mostUploaded = std::max(mostUploaded, road.mostUploaded);
        texturesMade += static_cast<double>(road.texturesMade);
        if (menu.back() < 0 || level.back() < 0 || round.back() < 0 || keyboard.back() < 0) {
            state.SkipWithError("a screen of the road did not open");
            break;
        }
    }
    std::filesystem::remove_all(base);
    const auto worst = [](const std::vector<double>& values) {
        return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
    };
    state.counters["main_menu_worst_ms"] = worst(menu);
    state.counters["level_worst_ms"] = worst(level);
    state.counters["round_worst_ms"] = worst(round);
    state.counters["keyboard_worst_ms"] = worst(keyboard);
    state.counters["frames_over_16_7ms"] = over;
    state.counters["build_frame_ms"] = worst(build);
    state.counters["worst_drawing_ms"] = worst(drawing);
    state.counters["round_frame_median_ms"] = worst(roundMedian);
    state.counters["round_frame_p99_ms"] = worst(roundP99);
    if (gpu) {
        // Real time above (the software rasteriser's work included); the main thread's own
        // time and what it sent here.
        state.counters["main_thread_worst_ms"] = worst(mainWorst);
        state.counters["main_thread_frames_over_16_7ms"] = mainOver;
        state.counters["main_thread_round_median_ms"] = worst(mainMedian);
        state.counters["draws_per_frame"] = frames > 0 ? draws / frames : 0;
        state.counters["textures_made"] = texturesMade / std::max(1, run);
        state.counters["uploaded_mb"] = uploaded / 1e6 / std::max(1, run);
        state.counters["most_uploaded_in_a_frame_mb"] = mostUploaded / 1e6;
        state.SetLabel(screen.Driver());
    }
}

void BM_FirstRoadOpenings(benchmark::State& state) {
    FirstRoadOpenings(state, 1113, 1980, false);
}
BENCHMARK(BM_FirstRoadOpenings)->Unit(benchmark::kMillisecond)->Iterations(3);

// The CPU path at the GPU path's size, to compare with it.
void BM_FirstRoadOpeningsCpu4k(benchmark::State& state) {
    FirstRoadOpenings(state, 2160, 3840, false);
}
BENCHMARK(BM_FirstRoadOpeningsCpu4k)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FirstRoadOpeningsGpu(benchmark::State& state) {
    FirstRoadOpenings(state, 2160, 3840, true);
}
BENCHMARK(BM_FirstRoadOpeningsGpu)->Unit(benchmark::kMillisecond)->Iterations(3);

// The GPU path as it runs where the window's buffers are swapped (a GPU's): changes drawn on a
// kept texture, copied whole to the window for each frame shown.
void BM_FirstRoadOpeningsGpuKeptTexture(benchmark::State& state) {
    FirstRoadOpenings(state, 2160, 3840, true, GpuPresenter::Keeping::Texture);
}
BENCHMARK(BM_FirstRoadOpeningsGpuKeptTexture)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace tavik
