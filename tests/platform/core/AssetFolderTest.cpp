/*
 * Checks the order in which asset folders are tried: the command-line option, the environment
 * variable, the place beside the program, then the installed prefix. Each test starts from the
 * same search over a temporary tree and changes only the fields it is about. The first two places
 * are explicit choices, so a bad one ends the search with an error, while the last two are guesses
 * that may be passed over.
 */
#include "platform/AssetFolder.h"

#include "tests/support/TempDirectory.h"

#include <fstream>

#include <gtest/gtest.h>

namespace tavik {
namespace {

// An installed tree (bin/tavik, share/tavik) and a second asset folder, both holding assets, and a
// folder that holds none.
class AssetFolderTest : public ::testing::Test {
protected:
    // No bin folder or program file is created, so the search has to work from the program's path
    // alone.
    AssetFolderTest() {
        MakeAssets(temp / "moved" / "share" / "tavik");
        MakeAssets(temp / "prefix" / "share" / "tavik");
        MakeAssets(temp / "checkout" / "assets");
        std::filesystem::create_directories(temp / "empty");
    }
    // The single file sprites/atlas.json is enough for a folder to count as holding assets here.
    static void MakeAssets(const std::filesystem::path& dir) {
        std::filesystem::create_directories(dir / "sprites");
        std::ofstream(dir / "sprites" / "atlas.json") << "{}";
    }
    // Leaves the option and the environment folder unset, so by default only the two program-based
    // places are in play, and both hold assets.
    AssetSearch Search() const {
        AssetSearch search;
        search.program = temp / "moved" / "bin" / "tavik";
        search.besideProgram = "../share/tavik";
        search.installed = temp / "prefix" / "share" / "tavik";
        return search;
    }
    std::string Dir(const std::string& relative) const { return (temp / relative).string(); }

    testing::TempDirectory temp;
};

TEST_F(AssetFolderTest, TakesTheFirstPlaceThatHoldsAssets) {
    struct Case {
        const char* name;
        std::optional<std::string> explicitDir;
        std::string environmentDir;
        std::filesystem::path program;
        std::string expected;
    };
    // besideProgram is taken from the program's folder: moved/bin plus ../share/tavik gives
    // moved/share/tavik. For empty/tavik the same step gives share/tavik directly under the
    // temporary folder, which was never made, so the prefix wins.
    const std::vector<Case> cases{
        {"BesideTheMovedProgram", std::nullopt, "", temp / "moved/bin/tavik", "moved/share/tavik"},
        {"OptionFirst", Dir("checkout/assets"), Dir("prefix/share/tavik"), temp / "moved/bin/tavik",
         "checkout/assets"},
        {"EnvironmentBeforeThePrograms", std::nullopt, Dir("checkout/assets"),
         temp / "moved/bin/tavik", "checkout/assets"},
        {"EmptyOptionCountsAsNone", std::string(), "", temp / "moved/bin/tavik",
         "moved/share/tavik"},
        // A program with no assets beside it (a copied binary) falls back to the prefix's.
        {"PrefixWhenNothingIsBeside", std::nullopt, "", temp / "empty/tavik", "prefix/share/tavik"},
        {"PrefixWhenTheProgramIsUnknown", std::nullopt, "", "", "prefix/share/tavik"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AssetSearch search = Search();
        search.explicitDir = c.explicitDir;
        search.environmentDir = c.environmentDir;
        search.program = c.program;
        const auto found = FindAssetFolder(search);
        // ASSERT rather than EXPECT, because the next line dereferences the folder.
        ASSERT_TRUE(found.folder) << found.error;
        // Both sides are normalised, so a result that still contains ".." compares equal to the
        // plain path.
        EXPECT_EQ(found.folder->lexically_normal(), (temp / c.expected).lexically_normal());
    }
}

TEST_F(AssetFolderTest, ANamedFolderWithoutAssetsIsAnErrorNotAFallback) {
    AssetSearch search = Search();
    // This folder exists but holds no assets. The places beside the program and in the prefix do
    // hold some, so a silent fallback would show up as a found folder.
    search.explicitDir = Dir("empty");
    auto found = FindAssetFolder(search);
    EXPECT_FALSE(found.folder);
    EXPECT_NE(found.error.find("--assets " + Dir("empty") + " holds no game assets"),
              std::string::npos)
        << found.error;

    // The option outranks the environment, so it must be cleared before the environment folder can
    // be reached. This time the folder does not exist at all, and the result is still an error.
    search.explicitDir.reset();
    search.environmentDir = Dir("missing");
    found = FindAssetFolder(search);
    EXPECT_FALSE(found.folder);
    EXPECT_NE(found.error.find("TAVIK_ASSETS_DIR " + Dir("missing")), std::string::npos)
        << found.error;
}

TEST_F(AssetFolderTest, NoAssetsAnywhereNamesWhereItLooked) {
    AssetSearch search = Search();
    search.program = temp / "empty" / "bin" / "tavik";
    search.installed = temp / "empty" / "prefix";
    const auto found = FindAssetFolder(search);
    EXPECT_FALSE(found.folder);
    // empty/bin plus ../share/tavik is empty/share/tavik. The message has to name that folder, the
    // prefix and the option that lets the player choose one.
    EXPECT_NE(found.error.find(Dir("empty/share/tavik")), std::string::npos) << found.error;
    EXPECT_NE(found.error.find(Dir("empty/prefix")), std::string::npos) << found.error;
    EXPECT_NE(found.error.find("--assets"), std::string::npos) << found.error;
}

} // namespace
} // namespace tavik
