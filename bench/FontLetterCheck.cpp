// The letter check of the game's start: gathering every letter of the shipped content and French
// texts, then finding each face's font and checking it holds them (fontconfig's cache answers).
// Compare with ReadShippedContent (StartupContent) for its share of the start.
#include "app/GameLetters.h"
#include "platform/sdl/FontLocator.h"

#include <filesystem>

#include <benchmark/benchmark.h>

namespace tavik {
namespace {

const std::filesystem::path ASSETS = std::filesystem::path(TAVIK_SOURCE_DIR) / "assets";

void GatherGameLetters(benchmark::State& state) {
    std::size_t count = 0;
    for (auto _ : state) {
        const auto letters = GameLetters(ASSETS / "content", ASSETS / "i18n" / "fr.json");
        count = letters.size();
        benchmark::DoNotOptimize(letters.data());
    }
    state.counters["letters"] = static_cast<double>(count);
}
BENCHMARK(GatherGameLetters)->Unit(benchmark::kMillisecond);

void CheckFacesForLetters(benchmark::State& state) {
    const auto letters = GameLetters(ASSETS / "content", ASSETS / "i18n" / "fr.json");
    for (auto _ : state) {
        const FontFiles files = FindFaceFiles(letters);
        benchmark::DoNotOptimize(files.files.data());
    }
}
BENCHMARK(CheckFacesForLetters)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tavik
