/*
 * Starts from the French letters and merges in those found in three content documents and the
 * texts file, one file at a time.
 */
#include "app/GameLetters.h"

#include "content/LevelsLoader.h"
#include "platform/RegularFile.h"
#include "platform/sdl/FontLocator.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace tavik {

std::vector<char32_t> GameLetters(const std::filesystem::path& contentFolder,
                                  const std::filesystem::path& textsFile) {
    std::vector<char32_t> letters = FrenchLetters();
    const std::array<std::filesystem::path, 4> files = {
        contentFolder / LevelsLoader::SEQUENCES_DOCUMENT,
        contentFolder / LevelsLoader::DATABASE_DOCUMENT,
        contentFolder / LevelsLoader::FTUE_DOCUMENT, textsFile};
    for (const std::filesystem::path& file : files) {
        std::string error;
        const auto text = ReadRegularFile(file, error);
        if (!text) {
            continue;
        }
        std::vector<char32_t> merged;
        const std::vector<char32_t> found = LettersOf(*text);
        // The union needs both inputs sorted and keeps a shared letter once: "ac" with "bc" gives
        // "abc". Its output may not overlap its inputs, hence the separate vector.
        std::set_union(letters.begin(), letters.end(), found.begin(), found.end(),
                       std::back_inserter(merged));
        letters = std::move(merged);
    }
    return letters;
}

} // namespace tavik
