/*
 * Writes a tiny question bank and text file to a temporary folder and checks the letter list
 * gathered from them: sorted, free of duplicates and holding the French letters.
 */
#include "app/GameLetters.h"

#include "platform/sdl/FontLocator.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace tavik {
namespace {

// Binary search needs sorted letters, so a wrong order could make this miss a letter that is
// there.
bool Holds(const std::vector<char32_t>& letters, char32_t letter) {
    return std::binary_search(letters.begin(), letters.end(), letter);
}

TEST(GameLettersTest, GathersTheContentsAndTextsLettersOverTheFrenchOnes) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "game-letters";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Tavik");
    // Only the question bank and the texts are there: the other documents add nothing.
    std::ofstream(folder / "Tavik" / "database.js") << R"({"roundTips": "Tōkyō"})";
    std::ofstream(folder / "fr.json") << R"({"A": "Ça ☂"})";

    const std::vector<char32_t> letters = GameLetters(folder, folder / "fr.json");
    EXPECT_TRUE(std::is_sorted(letters.begin(), letters.end()));
    EXPECT_EQ(std::adjacent_find(letters.begin(), letters.end()), letters.end());
    for (const char32_t letter : FrenchLetters()) {
        EXPECT_TRUE(Holds(letters, letter)) << static_cast<std::uint32_t>(letter);
    }
    EXPECT_TRUE(Holds(letters, U'ō'));
    EXPECT_TRUE(Holds(letters, U'☂'));
    // The two extras are ō and ☂; the other characters, such as the Ç of "Ça", must not add
    // entries of their own.
    EXPECT_EQ(letters.size(), FrenchLetters().size() + 2);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace tavik
