/*
 * Chooses, creates and checks the folder where the game keeps its data. PrepareDataDirectory runs
 * the three steps in that order and stops at the first that fails, logging one line with the
 * reason. The choice itself touches no file, and the check also covers a folder that existed
 * before.
 */
#include "platform/DataDirectory.h"

#include "platform/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavik {
namespace {

constexpr mode_t PRIVATE_DIRECTORY = 0700;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::string AccountHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an account entry gives a return value of 0 with found left null, so both are
    // tested.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr) {
        return {};
    }
    // pw_dir points into the local buffer; returning a string copies it before the buffer is gone.
    return found->pw_dir;
}

// stat follows symbolic links, so a link to a directory counts. On false, error says why: ENOENT
// for nothing there, ENOTDIR for something of another kind.
bool IsDirectory(const std::filesystem::path& dir, int& error) {
    struct stat info {};
    if (stat(dir.c_str(), &info) != 0) {
        error = errno;
        return false;
    }
    error = S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    return error == 0;
}

} // namespace

DataDirectoryEnvironment DataDirectoryEnvironment::FromProcess() {
    DataDirectoryEnvironment environment;
    environment.xdgDataHome = Environment("XDG_DATA_HOME");
    environment.home = Environment("HOME");
    // An empty HOME is treated like an unset one, and the account's entry is asked instead.
    if (environment.home.empty()) {
        environment.home = AccountHome();
    }
    return environment;
}

std::filesystem::path ChooseDataDirectory(const std::optional<std::string>& explicitDir,
                                          const DataDirectoryEnvironment& environment) {
    if (explicitDir && !explicitDir->empty()) {
        return *explicitDir;
    }
    // A relative $XDG_DATA_HOME is invalid and must be ignored.
    if (!environment.xdgDataHome.empty() &&
        std::filesystem::path(environment.xdgDataHome).is_absolute()) {
        return std::filesystem::path(environment.xdgDataHome) / "tavik";
    }
    if (!environment.home.empty()) {
        return std::filesystem::path(environment.home) / ".local" / "share" / "tavik";
    }
    return {};
}

// Works from the top down by calling itself for the parent. If /home/u exists but .local does not,
// then .local, share and tavik are made in turn, each with mode 0700; directories already there
// keep their mode.
bool CreatePrivateDirectories(const std::filesystem::path& dir, std::string& reason) {
    int error = 0;
    if (IsDirectory(dir, error)) {
        return true;
    }
    // Only a missing entry can be cured by creating it; a file in the way or a refused access is
    // reported as it is.
    if (error != ENOENT) {
        reason = std::strerror(error);
        return false;
    }
    const std::filesystem::path parent = dir.parent_path();
    // The root is its own parent and a single relative name has an empty one; both tests end the
    // recursion there.
    if (!parent.empty() && parent != dir && !CreatePrivateDirectories(parent, reason)) {
        return false;
    }
    if (mkdir(dir.c_str(), PRIVATE_DIRECTORY) != 0) {
        error = errno;
        // Another process may have made it meanwhile.
        if (error == EEXIST && IsDirectory(dir, error)) {
            return true;
        }
        reason = std::strerror(error);
        return false;
    }
    // mkdir's mode passes through the umask, which could leave the owner without access.
    chmod(dir.c_str(), PRIVATE_DIRECTORY);
    return true;
}

bool CheckPrivateDirectory(const std::filesystem::path& dir, std::string& reason) {
    struct stat info {};
    if (stat(dir.c_str(), &info) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    // Compared with the effective user, the identity under which the process creates its files.
    if (info.st_uid != geteuid()) {
        reason = "it belongs to another user (uid " + std::to_string(info.st_uid) +
                 "), so the game keeps nothing there";
        return false;
    }
    if ((info.st_mode & S_IWOTH) != 0) {
        reason = "it is writable by every user, so the game keeps nothing there (chmod o-w " +
                 dir.string() + " allows it again)";
        return false;
    }
    return true;
}

std::optional<std::filesystem::path>
PrepareDataDirectory(const std::optional<std::string>& explicitDir,
                     const DataDirectoryEnvironment& environment, std::string* error) {
    // Gives every failure the same path: the line is logged, copied out if the caller passed a
    // string, and turned into an empty result.
    const auto fail = [error](const std::string& line) {
        Log::Error(line);
        if (error != nullptr) {
            *error = line;
        }
        return std::nullopt;
    };
    const std::filesystem::path dir = ChooseDataDirectory(explicitDir, environment);
    if (dir.empty()) {
        return fail("Data directory: cannot create the data directory: no home directory is known");
    }
    std::string reason;
    if (!CreatePrivateDirectories(dir, reason)) {
        return fail("Data directory: cannot create " + dir.string() + ": " + reason);
    }
    if (!CheckPrivateDirectory(dir, reason)) {
        return fail("Data directory: cannot use " + dir.string() + ": " + reason);
    }
    return dir;
}

} // namespace tavik
