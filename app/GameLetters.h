#pragma once

#include <filesystem>
#include <vector>

namespace tavik {

// Every letter the game may show: the French ones its own texts use, and each one of the content
// documents in the folder and of the French texts file. Sorted, each once; a file that cannot be
// read adds nothing (the game says so where it reads it).
std::vector<char32_t> GameLetters(const std::filesystem::path& contentFolder,
                                  const std::filesystem::path& textsFile);

} // namespace tavik
