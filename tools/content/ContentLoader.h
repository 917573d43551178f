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

} // namespace tavik::contenttool
