/*
 * Loads the shipped content for the fuzzers and writes their seed files. The content is built on
 * the first call of Get and shared by reference afterwards; if its files cannot be read the
 * process aborts, since no input could be tested.
 */
#include "tools/fuzz/ShippedContent.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

namespace tavik::fuzz {

const ShippedContent& ShippedContent::Get() {
    static const ShippedContent content = [] {
        std::string error;
        auto texts = contenttool::ReadContentFiles(TAVIK_SHIPPED_CONTENT, error);
        if (!texts) {
            std::fprintf(stderr, "fuzz: cannot read the shipped content: %s\n", error.c_str());
            std::abort();
        }
        ShippedContent shipped{*texts, {}};
        shipped.standard = nlohmann::json::parse(texts->sequences).get<LevelDesign>();
        // The question bank comes from its own document, so it is filled in after the levels.
        shipped.standard.database = nlohmann::json::parse(texts->database).get<Database>();
        return shipped;
    }();
    return content;
}

void WriteSeedIfAsked(const std::string& name, const std::string& text) {
    const char* folder = std::getenv("TAVIK_FUZZ_SEED_DIR");
    if (folder == nullptr) {
        return;
    }
    // The temporary stream closes at the end of this statement, so the file is complete before
    // exit.
    std::ofstream(std::filesystem::path(folder) / name, std::ios::binary) << text;
    std::exit(0);
}

} // namespace tavik::fuzz
