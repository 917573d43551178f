#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tavik {

// Where the game keeps the player's files, chosen from what the process was given.
struct DataDirectoryEnvironment {
    std::string xdgDataHome; // $XDG_DATA_HOME, empty when unset
    std::string home;        // $HOME, or the account's home directory when $HOME is unset

    static DataDirectoryEnvironment FromProcess();
};

// The data directory: explicitDir when given, else $XDG_DATA_HOME/tavik (only an absolute
// $XDG_DATA_HOME counts), else ~/.local/share/tavik. Empty when there is no home either.
std::filesystem::path ChooseDataDirectory(const std::optional<std::string>& explicitDir,
                                          const DataDirectoryEnvironment& environment);

// Chooses the data directory and makes sure it exists and is the player's own (see
// CheckPrivateDirectory). Logs "Data directory: cannot use <path>: <reason>" and returns nothing,
// with that line in `error` when given, when it cannot be made or is refused.
std::optional<std::filesystem::path> PrepareDataDirectory(
    const std::optional<std::string>& explicitDir,
    const DataDirectoryEnvironment& environment = DataDirectoryEnvironment::FromProcess(),
    std::string* error = nullptr);

// False with the reason when dir (links followed) belongs to another user or is writable by
// others: the player's files would then be open to them.
bool CheckPrivateDirectory(const std::filesystem::path& dir, std::string& reason);

// Creates dir and its missing parents; the ones it creates are owner-only (0700), existing ones are
// left as they are. False with the reason when dir cannot be made or is not a directory.
bool CreatePrivateDirectories(const std::filesystem::path& dir, std::string& reason);

} // namespace tavik
