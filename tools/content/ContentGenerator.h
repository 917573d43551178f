#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace tavik::contenttool {

// Synthetic content that passes every check and the draw simulation: as many levels as asked,
// their round counts growing from 3 to 10, and a question bank just large enough to play them all.
struct GeneratedContent {
    nlohmann::json sequences;
    nlohmann::json database;
    nlohmann::json ftue;
};

GeneratedContent GenerateContent(int levels);

// Writes the three documents to OUT/Tavik; on failure says why and gives false.
bool WriteContent(const GeneratedContent& content, const std::filesystem::path& out,
                  std::string& error);

} // namespace tavik::contenttool
