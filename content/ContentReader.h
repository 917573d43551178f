#pragma once

#include "content/Database.h"
#include "content/LevelDesign.h"

#include <cstddef>
#include <optional>
#include <string>

namespace tavik {

// Reads the content documents: whole UTF-8 files, each one JSON object. On failure the reason,
// with the file's path, is left in `error`.
class ContentReader {
public:
    // Far beyond any real document; a bigger file is refused rather than read into memory.
    static constexpr std::size_t MAX_DOCUMENT_BYTES = 64 * 1024 * 1024;

    static std::optional<LevelDesign> ReadLevelDesign(const std::string& path, std::string& error);
    static std::optional<Database> ReadDatabase(const std::string& path, std::string& error);
    // The same from a text already read; `name` stands for its file in the reason.
    static std::optional<LevelDesign> ParseLevelDesign(const std::string& text,
                                                       const std::string& name, std::string& error);
    static std::optional<Database> ParseDatabase(const std::string& text, const std::string& name,
                                                 std::string& error);

    // The whole file as text; none when it cannot be opened or read, is not a regular file (a
    // FIFO or a device is never waited on) or is past the size limit.
    static std::optional<std::string> ReadText(const std::string& path, std::string& error);
};

} // namespace tavik
