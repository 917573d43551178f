// The content part of the game's start: reading and decoding the three shipped documents, as the
// main scene does before it builds the level list. The folder is the source tree's assets/content,
// or TAVIK_BENCH_CONTENT when set (to compare two versions of the content).
#include "content/ContentReader.h"

#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

namespace tavik {
namespace {

std::string ContentFolder() {
    const char* chosen = std::getenv("TAVIK_BENCH_CONTENT");
    return chosen != nullptr ? chosen : std::string(TAVIK_SOURCE_DIR) + "/assets/content";
}

void ReadShippedContent(benchmark::State& state) {
    const std::string folder = ContentFolder() + "/Tavik/";
    std::size_t questions = 0;
    for (auto _ : state) {
        std::string error;
        auto levels = ContentReader::ReadLevelDesign(folder + "sequences.js", error);
        auto database = ContentReader::ReadDatabase(folder + "database.js", error);
        auto tutorial = ContentReader::ReadLevelDesign(folder + "ftue.js", error);
        if (!levels || !database || !tutorial) {
            state.SkipWithError(error.c_str());
            return;
        }
        questions = database->quizzQuestions.size() + database->clueQuestions.size();
        benchmark::DoNotOptimize(levels);
    }
    state.counters["questions"] = static_cast<double>(questions);
}
BENCHMARK(ReadShippedContent)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tavik
