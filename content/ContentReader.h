#pragma once

#include "content/Database.h"
#include "content/LevelDesign.h"

#include <optional>
#include <string>

namespace tavik {

// Reads the content documents: whole UTF-8 files, each one JSON object. On failure the reason,
// with the file's path, is left in `error`.
class ContentReader {
public:
    static std::optional<LevelDesign> ReadLevelDesign(const std::string& path, std::string& error);
    static std::optional<Database> ReadDatabase(const std::string& path, std::string& error);

    // The whole file as text; none when it cannot be opened or read.
    static std::optional<std::string> ReadText(const std::string& path, std::string& error);
};

} // namespace tavik
