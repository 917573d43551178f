#pragma once

#include "tools/content/ContentFiles.h"
#include "tools/content/ContentSet.h"
#include "tools/content/Problem.h"

#include <optional>

namespace tavik::contenttool {

// The two content sets read from the documents. A set whose documents are not valid JSON or hold
// misread members is absent; its faults are in the log.
struct LoadedContent {
    std::optional<ContentSet> standard{};
    std::optional<ContentSet> tutorial{};
};

LoadedContent LoadContent(const ContentTexts& texts, ProblemLog& log);

// The documents read one by one, so that a caller changing one document (the fuzzers) reads only
// that one again. A document that cannot be read is none, its faults in the log.
std::optional<LevelDesign> ReadLevelsDocument(const std::string& text, ProblemLog& log);
std::optional<Database> ReadDatabaseDocument(const std::string& text, ProblemLog& log);
std::optional<LevelDesign> ReadTutorialDocument(const std::string& text, ProblemLog& log);
// The sets the game makes of the documents read.
LoadedContent AssembleContent(std::optional<LevelDesign> levels, std::optional<Database> database,
                              std::optional<LevelDesign> tutorial);

} // namespace tavik::contenttool
