/*
 * Picks the log file's path from the environment, creates its folder, then hands the path to the
 * log. The folder is made before the log opens the file, so that new folders get owner-only
 * access.
 */
#include "platform/LogLocation.h"

#include "platform/DataDirectory.h"
#include "platform/Log.h"

#include <cstdlib>

namespace tavik {

std::filesystem::path ChooseLogFile(const std::string& xdgStateHome, const std::string& home) {
    std::filesystem::path stateHome;
    // A relative path is passed over like an empty one: with home /home/player the result is then
    // /home/player/.local/state/tavik/tavik.log.
    if (!xdgStateHome.empty() && std::filesystem::path(xdgStateHome).is_absolute()) {
        stateHome = xdgStateHome;
    } else if (!home.empty()) {
        stateHome = std::filesystem::path(home) / ".local" / "state";
    } else {
        return {};
    }
    return stateHome / "tavik" / "tavik.log";
}

bool StartLogFile() {
    const char* stateHome = std::getenv("XDG_STATE_HOME");
    // A std::string cannot be built from a null pointer, so an unset variable becomes an empty
    // string.
    const auto file = ChooseLogFile(stateHome == nullptr ? std::string() : stateHome,
                                    DataDirectoryEnvironment::FromProcess().home);
    if (file.empty()) {
        Log::Warning("Log file: no home directory is known; the log goes to the terminal only");
        return false;
    }
    std::string reason;
    if (!CreatePrivateDirectories(file.parent_path(), reason)) {
        Log::Warning("Log file: cannot create " + file.parent_path().string() + ": " + reason);
        return false;
    }
    return Log::SetFile(file.string());
}

} // namespace tavik
