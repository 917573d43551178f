/*
 * Serves preferences from a map in memory and saves them to an SQLite file through a writer.
 * Setters change values and note the change in pending; a flush hands pending to the writer, which
 * calls WriteBatch. The writer's side owns the connection, the file identity and handedOver, its
 * own copy of all values, so it never reads the caller's maps. Trouble travels back through
 * reported, under a lock, and Problem picks it up. Open decides between a writable store, one that
 * could only be read, and none; WriteBatch later reopens or recreates the file when needed.
 */
#include "platform/store/SqlitePreferenceStore.h"

#include "platform/CalendarTime.h"
#include "platform/DataDirectory.h"
#include "platform/Log.h"
#include "platform/RegularFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavik {
namespace {

using Outcome = SqliteConnection::Outcome;
using Cause = StorageProblem::Cause;

// Read and write for the owner, nothing for others.
constexpr mode_t PRIVATE_FILE = 0600;

std::string WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
    return path.string() + suffix;
}

// What stands at a path, links not followed; none when nothing does.
std::optional<struct stat> Lstat(const std::string& file) {
    // Any lstat error gives none, so a path that cannot be examined looks the same as an empty
    // one.
    struct stat info {};
    if (lstat(file.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return info;
}

// SQLite opens its journal files by name, through any link: one that is not a plain file is
// removed (the link itself, never its target).
void ClearStrangeJournal(const std::string& journal) {
    const auto info = Lstat(journal);
    if (!info || S_ISREG(info->st_mode)) {
        return;
    }
    Log::Warning("Preferences: removed " + journal + ", which was " + FileKindName(info->st_mode) +
                 " and not a journal");
    unlink(journal.c_str());
}

// A journal that does not exist is normal, so a failed open passes silently. Type and mode are
// handled through the descriptor, so the file checked is the file changed. O_NONBLOCK keeps the
// open from hanging on a FIFO.
void RestrictJournal(const std::string& journal) {
    const int fd = open(journal.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return;
    }
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && fchmod(fd, PRIVATE_FILE) != 0) {
        Log::Warning("Preferences: cannot restrict " + journal + ": " + std::strerror(errno));
    }
    close(fd);
}

enum class FileState {
    Writable,
    ReadableOnly, // it exists, but this user may not write it
    NotRegular,   // a link, a FIFO, a folder... stands in its place
    Failed,
};

// Device and inode are filled in only for Writable and ReadableOnly; together they tell later
// whether the same file still stands at the path. For the other states, and for ReadableOnly,
// reason says what went wrong.
struct PreparedFile {
    FileState state = FileState::Failed;
    dev_t device = 0;
    ino_t inode = 0;
    std::string reason{};
    Cause cause = Cause::Other;
};

// Creates the database file owner-only before SQLite opens it (SQLite gives its journal files
// the mode of the database file), never through a link.
PreparedFile PrepareFile(const std::filesystem::path& path) {
    ClearStrangeJournal(WithSuffix(path, "-wal"));
    ClearStrangeJournal(WithSuffix(path, "-shm"));
    PreparedFile prepared;
    constexpr int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    // The mode applies only to a file created here; one that exists already is narrowed further
    // down.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | flags, PRIVATE_FILE);
    bool readOnly = false;
    // ELOOP is how O_NOFOLLOW refuses a link, so reading is not tried on it.
    if (fd < 0 && errno != ELOOP) {
        // Saved because the second open may change errno. The reason for the refused writing is
        // kept even when reading works: EROFS, for example, becomes ReadOnly and is what the
        // player is told.
        const int error = errno;
        fd = open(path.c_str(), O_RDONLY | flags);
        readOnly = fd >= 0;
        prepared.reason = std::strerror(error);
        prepared.cause = CauseOf(0, error);
    }
    if (fd < 0) {
        const auto info = Lstat(path);
        if (info && !S_ISREG(info->st_mode)) {
            prepared.state = FileState::NotRegular;
            prepared.reason = "it is " + FileKindName(info->st_mode) + ", which is not followed";
        } else if (prepared.reason.empty()) {
            prepared.reason = std::strerror(errno);
            prepared.cause = CauseOf(0, errno);
        }
        return prepared;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        // A folder gets this far: it refuses opening for writing but can be opened for reading,
        // and only its type gives it away.
        prepared.reason = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        prepared.state = FileState::NotRegular;
        prepared.reason = "it is " + FileKindName(info.st_mode);
    } else {
        prepared.device = info.st_dev;
        prepared.inode = info.st_ino;
        prepared.state = readOnly ? FileState::ReadableOnly : FileState::Writable;
        // The mask covers all permission bits, so a file with 0644 is narrowed to 0600, and one
        // that is already exact is left alone.
        if (!readOnly && (info.st_mode & 07777) != PRIVATE_FILE && fchmod(fd, PRIVATE_FILE) != 0) {
            // Someone else's file in the player's folder: read it, write nothing.
            prepared.state = FileState::ReadableOnly;
            prepared.reason = std::strerror(errno);
            prepared.cause = CauseOf(0, errno);
        }
    }
    close(fd);
    // Journals from an earlier run keep the mode they were made with, so they are narrowed
    // separately.
    RestrictJournal(WithSuffix(path, "-wal"));
    RestrictJournal(WithSuffix(path, "-shm"));
    return prepared;
}

// Local time with fixed widths, so names sort by time: 9:05:07 gives the ending -090507.
std::string TimeStamp(const WallClock& clock) {
    const auto local = CalendarTime::LocalNow(clock);
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02u%02u-%02d%02d%02d", local.year, local.month,
                  local.day, local.hours, local.minutes, local.seconds);
    return text;
}

// Renames the database (or whatever stands in its place: renaming a link moves the link) and
// its journal out of the way, never over an earlier broken copy. Returns the new name of the
// database, or nothing with the reason.
std::optional<std::string> MoveAside(const std::filesystem::path& path, const WallClock& clock,
                                     std::string& reason) {
    const std::string base = WithSuffix(path, ".broken-" + TimeStamp(clock));
    std::string target = base;
    // If the plain name is taken, -2 is tried, then -3 and so on. The journal's name must be free
    // too, because rename silently replaces what stands at its target.
    for (int n = 2; Lstat(target) || Lstat(target + "-wal"); ++n) {
        target = base + "-" + std::to_string(n);
    }
    if (std::rename(path.c_str(), target.c_str()) != 0) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    // The journal holds the broken file's latest changes: it goes with it, not into the new one.
    const std::string journal = WithSuffix(path, "-wal");
    // ENOENT only means there was no journal to move.
    if (std::rename(journal.c_str(), (target + "-wal").c_str()) != 0 && errno != ENOENT) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    // The shared-memory file is an index that SQLite can rebuild from the journal; a stale one
    // must not meet the new database. It may well be absent, so the result is ignored.
    std::remove(WithSuffix(path, "-shm").c_str());
    return target;
}

bool PrivateDirectory(const std::filesystem::path& dataDir, std::string& reason) {
    return CreatePrivateDirectories(dataDir, reason) && CheckPrivateDirectory(dataDir, reason);
}

} // namespace

// Each round prepares the file, then tries to open it for writing. Success returns a store, broken
// contents are moved aside for one more round, and refusing storage falls through to reading only.
std::unique_ptr<SqlitePreferenceStore>
SqlitePreferenceStore::Open(const std::filesystem::path& dataDir, const WallClock& clock,
                            StorageProblem* failure) {
    const std::filesystem::path path = dataDir / FILE_NAME;
    // Logs, fills in the caller's failure if there is one and returns null, so each exit is a
    // single return statement.
    const auto refuse = [&](const std::string& reason, Cause cause) {
        Log::Error("Preferences: cannot open " + path.string() + ": " + reason);
        if (failure != nullptr) {
            *failure = {cause, dataDir.string(), reason};
        }
        return nullptr;
    };
    std::string reason;
    if (!PrivateDirectory(dataDir, reason)) {
        return refuse(reason, Cause::NoAccess);
    }
    // A second round only follows a broken file that was moved aside.
    for (int round = 0; round < 2; ++round) {
        const PreparedFile prepared = PrepareFile(path);
        std::string broken;
        // Starts with the trouble PrepareFile met, so a file that is ReadableOnly still has its
        // reason further down, where OpenWritable was never called.
        SqliteConnection::Attempt refused{Outcome::Failed, prepared.reason, prepared.cause};
        auto connection = std::make_unique<SqliteConnection>();
        PreferenceValues values;
        if (prepared.state == FileState::NotRegular) {
            broken = prepared.reason;
        } else if (prepared.state == FileState::Failed) {
            return refuse(prepared.reason, prepared.cause);
        } else if (prepared.state == FileState::Writable) {
            refused = connection->OpenWritable(path, values);
            if (refused.outcome == Outcome::Ready) {
                return std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(
                    dataDir, std::move(connection), {prepared.device, prepared.inode},
                    std::move(values)));
            }
            if (refused.outcome == Outcome::Broken) {
                broken = refused.reason;
            }
        }
        // A reason in broken is the signal to move the file; a plain refusal leaves it empty.
        if (!broken.empty()) {
            // The file made after the move is unusable too, so another move would not help.
            if (round > 0) {
                return refuse(broken, Cause::Other);
            }
            // Closed before the rename. This connection never became writable, so closing leaves
            // the journal unfolded and it can move along with its file.
            connection.reset();
            const auto movedTo = MoveAside(path, clock, reason);
            if (!movedTo) {
                return refuse("cannot move it aside (" + broken + "): " + reason, Cause::Other);
            }
            Log::Error("Preferences: cannot read " + path.string() + ": " + broken +
                       "; moved it to " + *movedTo + " and started a new one");
            continue;
        }
        // The storage refuses writing: what the file holds is still the player's.
        connection = std::make_unique<SqliteConnection>();
        // The failed opening for writing may have loaded part of the rows.
        values.clear();
        const auto read = connection->OpenReadOnly(path, values);
        // The reason given is that of the refused writing, not of the failed reading.
        if (read.outcome != Outcome::Ready) {
            return refuse(refused.reason, refused.cause);
        }
        Log::Error("Preferences: " + path.string() + " can only be read (" + refused.reason +
                   "): its values are loaded, the file is left as it is, and every save tries "
                   "again to write it");
        auto store = std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(
            dataDir, std::move(connection), {prepared.device, prepared.inode}, std::move(values)));
        // Sends every batch through Reconnect until one succeeds.
        store->writable = false;
        // Set before any batch reaches the writer, which takes its batches under a lock.
        store->problem = StorageProblem{refused.cause, dataDir.string(), refused.reason};
        // Lets the first successful save announce that saving works again, and keeps Fail from
        // logging the same trouble a second time.
        store->writerProblem = store->problem;
        return store;
    }
    return nullptr;
}

// Members are initialized in the order of their declaration: path needs dataDir, and handedOver
// copies values, so both sources must be declared first. The writer's function captures this, so
// the store must stay at one address.
SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path directory,
                                             std::unique_ptr<SqliteConnection> link,
                                             FileIdentity fileIdentity, PreferenceValues loaded)
    : dataDir(std::move(directory)), path(dataDir / FILE_NAME), values(std::move(loaded)),
      connection(std::move(link)), identity(fileIdentity), handedOver(values),
      writer(std::make_unique<StoreWriter>(
          [this](const SqliteConnection::Changes& changes) { return WriteBatch(changes); })) {}

// The writer goes first, while the connection, maps and lock that WriteBatch uses still exist.
SqlitePreferenceStore::~SqlitePreferenceStore() {
    writer.reset();
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const {
    return values.contains(key);
}

int SqlitePreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    return ValueOr(values, key, defaultValue);
}

std::string SqlitePreferenceStore::GetString(const std::string& key,
                                             const std::string& defaultValue) const {
    return ValueOr(values, key, defaultValue);
}

// Reads see the new value at once. Pending keeps one entry per key, so of several changes between
// two flushes only the last is handed over.
void SqlitePreferenceStore::SetInt(const std::string& key, int value) {
    values[key] = value;
    pending[key] = PreferenceValue(value);
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
    values[key] = value;
    pending[key] = PreferenceValue(value);
}

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
    values.erase(key);
    // An entry without a value, not a missing entry: without it the row would stay in the database
    // and return at the next start.
    pending[key] = std::nullopt;
}

bool SqlitePreferenceStore::Flush() {
    // The exchange leaves pending empty, so changes made from now on belong to the next batch.
    const auto batch = writer->Submit(std::exchange(pending, {}));
    const bool committed = writer->WaitFor(batch);
    // Called for its effect: it takes over what the batch has just reported.
    Problem();
    return committed;
}

void SqlitePreferenceStore::FlushInBackground(std::function<void(bool committed)> done) {
    writer->Submit(std::exchange(pending, {}), std::move(done));
}

void SqlitePreferenceStore::WaitForWrites() {
    writer->WaitUntilIdle();
}

// Cheap because the lock is taken only after a new report. The flag is cleared before the copy, so
// a report that comes in between sets it again and is not lost. The returned pointer leads to
// problem, which a later call may change or empty.
const StorageProblem* SqlitePreferenceStore::Problem() const {
    if (reportChanged.exchange(false)) {
        std::lock_guard guard(reportLock);
        problem = reported;
    }
    return problem ? &*problem : nullptr;
}

bool SqlitePreferenceStore::WriteBatch(const SqliteConnection::Changes& changes) {
    // The batch enters handedOver before anything is written, so it is included whenever a later
    // batch has to write every value.
    for (const auto& [key, value] : changes) {
        if (value) {
            handedOver.insert_or_assign(key, *value);
        } else {
            handedOver.erase(key);
        }
    }
    if (writable) {
        const auto now = Lstat(path.string());
        // An open connection would go on writing to a file that was deleted or renamed, so the
        // path must still lead to the device and inode that were opened.
        const bool same =
            now && S_ISREG(now->st_mode) && FileIdentity{now->st_dev, now->st_ino} == identity;
        if (!same && !RecreateFile()) {
            return false;
        }
    } else if (!Reconnect()) {
        return false;
    }
    SqliteConnection::Changes everything;
    if (writeEverything) {
        // Starts from the batch because handedOver no longer knows its deleted keys. If the batch
        // deletes a and handedOver holds b = 2, the result deletes a and writes b.
        everything = changes;
        for (const auto& [key, value] : handedOver) {
            everything.insert_or_assign(key, value);
        }
    }
    const auto committed = connection->Commit(writeEverything ? everything : changes);
    if (committed.outcome != Outcome::Ready) {
        Fail({committed.cause, dataDir.string(), committed.reason});
        return false;
    }
    // Cleared only after the commit, so a failed full write is tried in full again.
    writeEverything = false;
    if (writerProblem) {
        Log::Info("Preferences: saving to " + path.string() + " works again");
        writerProblem.reset();
        Report(std::nullopt);
    }
    return true;
}

// Builds the connection from scratch, with the same directory and file checks as Open. Broken
// contents or a strange file only make it fail here; nothing is moved aside.
bool SqlitePreferenceStore::Reconnect() {
    std::string reason;
    if (!PrivateDirectory(dataDir, reason)) {
        Fail({Cause::NoAccess, dataDir.string(), reason});
        return false;
    }
    const PreparedFile prepared = PrepareFile(path);
    if (prepared.state != FileState::Writable) {
        Fail({prepared.cause, dataDir.string(), prepared.reason});
        return false;
    }
    // Opened beside the current connection, which is replaced only on success.
    auto fresh = std::make_unique<SqliteConnection>();
    // The file's own values are not wanted: memory is at least as new, and handedOver is what
    // counts.
    PreferenceValues ignored;
    const auto opened = fresh->OpenWritable(path, ignored);
    if (opened.outcome != Outcome::Ready) {
        Fail({opened.cause, dataDir.string(), opened.reason});
        return false;
    }
    connection = std::move(fresh);
    writable = true;
    const FileIdentity now{prepared.device, prepared.inode};
    if (now != identity) {
        // Not the file the values were read from: it gets all of them.
        writeEverything = true;
        identity = now;
    }
    return true;
}

// Runs when the path no longer leads to the opened file. Should Reconnect fail, connection stays
// null and writable false, so the next batch goes to Reconnect again before anything uses the
// connection.
bool SqlitePreferenceStore::RecreateFile() {
    Log::Error("Preferences: " + path.string() +
               " was removed or replaced while the game ran; every value is written into a new "
               "one");
    // Must come before the reset, since closing would otherwise checkpoint the journal of a file
    // that is no longer ours.
    connection->Abandon();
    connection.reset();
    writable = false;
    // The old file's changes are lost with it: every value goes into the new one.
    writeEverything = true;
    identity = {};
    return Reconnect();
}

void SqlitePreferenceStore::Fail(const StorageProblem& now) {
    // One line per kind of trouble, not one per save.
    if (!writerProblem || *writerProblem != now) {
        Log::Error("Preferences: cannot save to " + path.string() + ": " + now.detail);
    }
    // Stored even when nothing was logged: WriteBatch uses it to notice the first save that works
    // again.
    writerProblem = now;
    Report(now);
}

void SqlitePreferenceStore::Report(const std::optional<StorageProblem>& now) {
    std::lock_guard guard(reportLock);
    reported = now;
    // Set after reported and under the same lock, so a reader that sees the flag and then takes
    // the lock finds the new report.
    reportChanged = true;
}

void SqlitePreferenceStore::SetMaxPageCount(int pages) {
    // The writer holds the connection: it must be idle to lend it.
    writer->WaitUntilIdle();
    connection->SetMaxPageCount(pages);
}

} // namespace tavik
