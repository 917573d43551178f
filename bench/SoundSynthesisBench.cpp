// Synthesis of every sound recipe at the mixer's rate, as the audio backend does on its worker
// thread at start-up; and of the longest music alone (what a play waits for when it comes first).
#include "platform/audio/SoundRecipe.h"
#include "platform/audio/Synthesizer.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <benchmark/benchmark.h>

namespace tavik {
namespace {

const std::filesystem::path SOUNDS = std::filesystem::path(TAVIK_SOURCE_DIR) / "assets" / "sounds";

SoundRecipe Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    return ParseSoundRecipe(text.str(), error).value_or(SoundRecipe{});
}

void BM_SynthesiseEveryRecipe(benchmark::State& state) {
    std::vector<SoundRecipe> recipes;
    for (const auto& entry : std::filesystem::directory_iterator(SOUNDS)) {
        recipes.push_back(Load(entry.path()));
    }
    for (auto _ : state) {
        for (const SoundRecipe& recipe : recipes) {
            benchmark::DoNotOptimize(Synthesize(recipe, 44100));
        }
    }
    state.counters["recipes"] = static_cast<double>(recipes.size());
}
BENCHMARK(BM_SynthesiseEveryRecipe)->Unit(benchmark::kMillisecond);

void BM_SynthesiseMapTheme(benchmark::State& state) {
    const SoundRecipe recipe = Load(SOUNDS / "MUSIC_02_MAP_THEME.json");
    for (auto _ : state) {
        benchmark::DoNotOptimize(Synthesize(recipe, 44100));
    }
}
BENCHMARK(BM_SynthesiseMapTheme)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tavik
