#pragma once

#include <filesystem>
#include <string>

namespace tavik {

// Keeps the data directory to one game at a time: an advisory lock on "tavik.lock" in it, held
// while the object lives. The system lets the lock go when the process ends, however it ends,
// so a game that was killed never blocks the next one.
class DataDirectoryLock {
public:
    static constexpr const char* FILE_NAME = "tavik.lock";

    enum class State {
        Held,
        InUse,  // another running game holds it
        Failed, // the lock file cannot be made or locked
    };

    // Tries to take the lock of dir (which must exist) without waiting.
    explicit DataDirectoryLock(const std::filesystem::path& dir);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    State Status() const { return state; }
    bool Held() const { return state == State::Held; }
    // Why the lock is not held: the holder's process id when it is known, or the system's reason.
    const std::string& Reason() const { return reason; }

private:
    int fd = -1;
    State state = State::Failed;
    std::string reason;
};

} // namespace tavik
