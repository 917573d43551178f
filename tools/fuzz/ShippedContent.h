#pragma once

#include "content/LevelDesign.h"
#include "tools/content/ContentFiles.h"

#include <filesystem>
#include <string>

namespace tavik::fuzz {

// The content shipped with the game, read once when a fuzzer starts, so that each run reads
// only its own input.
struct ShippedContent {
    contenttool::ContentTexts texts;
    // The standard content as the game makes it active (levels and question bank).
    LevelDesign standard;

    static const ShippedContent& Get();
};

// When TAVIK_FUZZ_SEED_DIR is set, writes the seed into that folder under `name` and ends the
// process: tools/fuzz/run seeds the corpora of the records this way.
void WriteSeedIfAsked(const std::string& name, const std::string& text);

} // namespace tavik::fuzz
