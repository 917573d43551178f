// The reference of the content's parse: the same three documents read and parsed by simdjson into
// its document tree, nothing decoded into the game's records. The folder is the source tree's
// assets/content, or TAVIK_BENCH_CONTENT when set, as for StartupContent.
#include "content/ContentReader.h"

#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>
#include <simdjson.h>

namespace tavik {
namespace {

std::string ContentFolder() {
    const char* chosen = std::getenv("TAVIK_BENCH_CONTENT");
    return chosen != nullptr ? chosen : std::string(TAVIK_SOURCE_DIR) + "/assets/content";
}

void ReferenceParseContent(benchmark::State& state) {
    const std::string folder = ContentFolder() + "/Tavik/";
    simdjson::dom::parser parser;
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const char* document : {"sequences.js", "database.js", "ftue.js"}) {
            std::string error;
            const auto text = ContentReader::ReadText(folder + document, error);
            if (!text) {
                state.SkipWithError(error.c_str());
                return;
            }
            simdjson::dom::element root;
            if (parser.parse(*text).get(root) != simdjson::SUCCESS) {
                state.SkipWithError("simdjson refused a document");
                return;
            }
            benchmark::DoNotOptimize(root);
            bytes += text->size();
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(ReferenceParseContent)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tavik
