/*
 * Finds the folder that holds the game's assets. FromProcess gathers the candidates from the
 * command line, the environment, the running program and the build settings; FindAssetFolder then
 * tests them in order of precedence. A folder counts when the marker file is in it, and a failed
 * search returns a message instead of throwing.
 */
#include "platform/AssetFolder.h"

#include "BuildSettings.h"

#include <cstdlib>
#include <system_error>

namespace tavik {
namespace {

constexpr const char* ASSETS_VARIABLE = "TAVIK_ASSETS_DIR";
constexpr const char* ASSET_MARKER = "sprites/atlas.json";

// An empty path means the program's place is unknown, and FindAssetFolder then skips the folder
// beside it.
std::filesystem::path ProgramFile(const std::string& fallback) {
    std::error_code error;
    auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && !program.empty()) {
        return program;
    }
    // argv[0] names the program's file only when it holds a slash; a bare name came from PATH.
    if (fallback.find('/') == std::string::npos) {
        return {};
    }
    return std::filesystem::absolute(fallback, error);
}

} // namespace

AssetSearch AssetSearch::FromProcess(std::optional<std::string> explicitDir,
                                     const std::string& fallbackProgram) {
    AssetSearch search;
    search.explicitDir = std::move(explicitDir);
    if (const char* value = std::getenv(ASSETS_VARIABLE)) {
        search.environmentDir = value;
    }
    search.program = ProgramFile(fallbackProgram);
    search.besideProgram = settings::ASSETS_FROM_PROGRAM;
    search.installed = settings::INSTALLED_ASSETS_DIR;
    return search;
}

bool HoldsAssets(const std::filesystem::path& dir) {
    std::error_code error;
    // With the error code, a missing or unreadable folder gives false rather than an exception.
    return std::filesystem::is_regular_file(dir / ASSET_MARKER, error);
}

AssetFolderResult FindAssetFolder(const AssetSearch& search) {
    // Returns on failure too, so a wrongly named folder is reported with its source and the search
    // does not move on.
    auto named = [](const std::string& dir, const std::string& source) {
        if (HoldsAssets(dir)) {
            return AssetFolderResult{std::filesystem::path(dir), {}};
        }
        return AssetFolderResult{std::nullopt, source + " " + dir + " holds no game assets (no " +
                                                   ASSET_MARKER + ")"};
    };
    if (search.explicitDir && !search.explicitDir->empty()) {
        return named(*search.explicitDir, "--assets");
    }
    if (!search.environmentDir.empty()) {
        return named(search.environmentDir, ASSETS_VARIABLE);
    }
    std::vector<std::filesystem::path> tried;
    if (!search.program.empty()) {
        // The program's file name is dropped first: /usr/bin/tavik with ../share/tavik becomes
        // /usr/share/tavik.
        tried.push_back((search.program.parent_path() / search.besideProgram).lexically_normal());
    }
    if (!search.installed.empty()) {
        tried.push_back(search.installed);
    }
    std::string places;
    for (const auto& dir : tried) {
        if (HoldsAssets(dir)) {
            return {dir, {}};
        }
        places += (places.empty() ? "" : ", ") + dir.string();
    }
    return {std::nullopt, "no game assets found (looked in " + places +
                              "); name them with --assets "
                              "DIR or " +
                              std::string(ASSETS_VARIABLE)};
}

} // namespace tavik
