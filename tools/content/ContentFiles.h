#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace tavik::contenttool {

inline constexpr const char* SEQUENCES_FILE = "sequences.js";
inline constexpr const char* DATABASE_FILE = "database.js";
inline constexpr const char* FTUE_FILE = "ftue.js";

// A document past this size is refused unread.
inline constexpr std::size_t MAX_DOCUMENT_BYTES = 64 * 1024 * 1024;

// The three content documents as text.
struct ContentTexts {
    std::string sequences{};
    std::string database{};
    std::string ftue{};
    // The daily wheel's odds, when the folder holds them.
    std::optional<std::string> roue{};
};

// The folder holding the three documents: DIR/Tavik, or DIR itself when it holds them.
std::optional<std::filesystem::path> FindTavikFolder(const std::filesystem::path& dir);

// Reads the three documents of DIR (see FindTavikFolder); on failure gives none and says why.
std::optional<ContentTexts> ReadContentFiles(const std::filesystem::path& dir, std::string& error);

} // namespace tavik::contenttool
