// The reference of the game's frames and idle cost: a bare SDL window at the game's window size,
// cleared and presented 60 times a second and otherwise waiting for events, as the game's window
// loop does. "core_percent" is the share of one core it takes; "frame_ms" the median time of a
// frame's work (events, clear, present). Needs a display (scripts/bench runs under Xvfb).
#include <algorithm>
#include <chrono>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace tavik {
namespace {

constexpr int SECONDS = 3;
constexpr int FRAMES_PER_SECOND = 60;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_BareWindow(benchmark::State& state) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("reference", SDL_WINDOWPOS_UNDEFINED,
                                          SDL_WINDOWPOS_UNDEFINED, static_cast<int>(state.range(0)),
                                          static_cast<int>(state.range(1)), SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer == nullptr) {
        state.SkipWithError(SDL_GetError());
        SDL_Quit();
        return;
    }
    using Clock = std::chrono::steady_clock;
    std::vector<double> frames;
    double core = 0;
    for (auto _ : state) {
        frames.clear();
        const double cpuStart = CpuSeconds();
        const auto start = Clock::now();
        auto next = start;
        for (int frame = 0; frame < SECONDS * FRAMES_PER_SECOND; ++frame) {
            const auto begin = Clock::now();
            SDL_Event event;
            while (SDL_PollEvent(&event) != 0) {
            }
            SDL_SetRenderDrawColor(renderer, 232, 240, 247, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
            frames.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
            next += std::chrono::microseconds(1000000 / FRAMES_PER_SECOND);
            const auto wait =
                std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
            if (wait > 0) {
                SDL_Event ignored;
                SDL_WaitEventTimeout(&ignored, static_cast<int>(wait));
            }
        }
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        core = 100 * (CpuSeconds() - cpuStart) / wall;
    }
    std::sort(frames.begin(), frames.end());
    state.counters["core_percent"] = core;
    state.counters["frame_ms"] = frames[frames.size() / 2];
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
BENCHMARK(BM_BareWindow)
    ->Args({1113, 1980})
    ->Args({2160, 3840})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tavik
