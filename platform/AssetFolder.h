#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tavik {

// Where the game may find its assets, from the most to the least specific.
struct AssetSearch {
    // --assets DIR.
    std::optional<std::string> explicitDir;
    // $TAVIK_ASSETS_DIR, empty when unset.
    std::string environmentDir;
    // The running program's own file; its folder anchors the relative place below.
    std::filesystem::path program;
    // The assets as installed, relative to the program's folder (../share/tavik).
    std::filesystem::path besideProgram;
    // The install prefix's assets, as configured (/usr/share/tavik).
    std::filesystem::path installed;

    // The settings of the build and the process's environment; program from /proc/self/exe,
    // else fallbackProgram (argv[0]).
    static AssetSearch FromProcess(std::optional<std::string> explicitDir,
                                   const std::string& fallbackProgram);
};

// The asset folder found, or the reason none was.
struct AssetFolderResult {
    std::optional<std::filesystem::path> folder;
    std::string error;
};

// True when dir holds the game's assets (its sprite index at least).
bool HoldsAssets(const std::filesystem::path& dir);

// An explicit folder (--assets, then the environment variable) is used as given and is an error
// when it holds no assets: a developer who names one means that one. Otherwise the first of the
// place beside the program and the install prefix that holds the assets.
AssetFolderResult FindAssetFolder(const AssetSearch& search);

} // namespace tavik
