#include "platform/DataDirectoryLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavik {
namespace {

std::string HolderOf(int fd) {
    char text[32] = {};
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    std::string pid(text, n > 0 ? static_cast<std::size_t>(n) : 0);
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) {
        pid.pop_back();
    }
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) {
        return "another game is running on it";
    }
    return "another game (process " + pid + ") is running on it";
}

} // namespace

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& dir) {
    const std::filesystem::path file = dir / FILE_NAME;
    fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        reason = file.string() + ": " + std::strerror(errno);
        return;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason = file.string() + ": not a regular file";
        close(fd);
        fd = -1;
        return;
    }
    // flock, not fcntl locks: two opens in one process exclude each other too, and nothing
    // else the game does with the file can drop it.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            state = State::InUse;
            reason = HolderOf(fd);
        } else {
            reason = file.string() + ": " + std::strerror(error);
        }
        close(fd);
        fd = -1;
        return;
    }
    state = State::Held;
    const std::string pid = std::to_string(getpid()) + "\n";
    // The id only helps the message of a second game; the lock holds without it.
    const bool written = ftruncate(fd, 0) == 0 &&
                         pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
    static_cast<void>(written);
}

DataDirectoryLock::~DataDirectoryLock() {
    if (fd >= 0) {
        // The id is this game's; the next game should not name it.
        const bool cleared = ftruncate(fd, 0) == 0;
        static_cast<void>(cleared);
        close(fd);
    }
}

} // namespace tavik
