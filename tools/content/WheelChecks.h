#pragma once

#include "tools/content/ContentSet.h"
#include "tools/content/Problem.h"

#include <string>

namespace tavik::contenttool {

inline constexpr const char* ROUE_FILE = "roue.js";

// The daily wheel's odds tables against the standard content they go with: every level is held
// by a table, each table gives one gain per segment, its chances add up to at most 100, and every
// gain names keys, nothing or a bonus type of the content.
void CheckWheel(const std::string& text, const ContentSet& standard, ProblemLog& log);

} // namespace tavik::contenttool
