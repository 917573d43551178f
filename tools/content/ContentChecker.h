#pragma once

#include "tools/content/ContentFiles.h"
#include "tools/content/ContentLoader.h"
#include "tools/content/Problem.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tavik::contenttool {

// The exit status of a check.
enum class CheckStatus : int { Clean = 0, Problems = 1, Unreadable = 2 };

struct CheckOptions {
    bool simulate = false; // also play every level's draws
};

struct CheckReport {
    CheckStatus status = CheckStatus::Clean;
    std::string readError{};            // why the input could not be read
    std::vector<Problem> problems{};    // in the order found
    std::vector<std::string> summary{}; // what was read and played, one line per content set
};

// Checks the content of DIR (the folder holding Tavik/, or Tavik/ itself).
CheckReport CheckContentFolder(const std::filesystem::path& dir, const CheckOptions& options);

// Checks the three documents given as text.
CheckReport CheckContentTexts(const ContentTexts& texts, const CheckOptions& options);

// Checks content already read; `log` holds the faults found reading it. The wheel's odds are
// checked too when their text is given.
CheckReport CheckLoadedContent(const LoadedContent& content, const CheckOptions& options,
                               ProblemLog& log, const std::string* roue = nullptr);

} // namespace tavik::contenttool
