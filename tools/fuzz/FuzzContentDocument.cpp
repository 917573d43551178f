// One content document (TAVIK_FUZZ_DOCUMENT: sequences, database or ftue) as the fuzzer's input,
// the two others as shipped: read by the game's reader, then read and checked by the checker.
// The shipped documents are read and parsed once, when the fuzzer starts.
#include "content/ContentReader.h"
#include "platform/Log.h"
#include "tools/content/ContentChecker.h"
#include "tools/content/ContentLoader.h"
#include "tools/fuzz/ShippedContent.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

namespace {

using namespace tavik;
using namespace tavik::contenttool;

constexpr std::string_view DOCUMENT = TAVIK_FUZZ_DOCUMENT;

struct ReadDocuments {
    std::optional<LevelDesign> levels;
    std::optional<Database> database;
    std::optional<LevelDesign> tutorial;
};

const ReadDocuments& Shipped() {
    static const ReadDocuments documents = [] {
        const auto& texts = fuzz::ShippedContent::Get().texts;
        ProblemLog ignored;
        return ReadDocuments{ReadLevelsDocument(texts.sequences, ignored),
                             ReadDatabaseDocument(texts.database, ignored),
                             ReadTutorialDocument(texts.ftue, ignored)};
    }();
    return documents;
}

// What the game does with the text: read it into its record, or give up with a reason.
void ReadAsTheGame(const std::string& text) {
    std::string error;
    if (DOCUMENT == "database") {
        static_cast<void>(ContentReader::ParseDatabase(text, "database.js", error));
    } else {
        static_cast<void>(ContentReader::ParseLevelDesign(text, "sequences.js", error));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetConsoleEnabled(false);
    Shipped();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ReadAsTheGame(text);

    ProblemLog log;
    ReadDocuments documents = Shipped();
    if (DOCUMENT == "sequences") {
        documents.levels = ReadLevelsDocument(text, log);
    } else if (DOCUMENT == "database") {
        documents.database = ReadDatabaseDocument(text, log);
    } else {
        documents.tutorial = ReadTutorialDocument(text, log);
    }
    const LoadedContent content = AssembleContent(
        std::move(documents.levels), std::move(documents.database), std::move(documents.tutorial));
    static_cast<void>(CheckLoadedContent(content, CheckOptions{}, log));
    return 0;
}
