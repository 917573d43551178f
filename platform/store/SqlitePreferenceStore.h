#pragma once

#include "platform/WallClock.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/PreferenceValues.h"
#include "platform/store/SqliteConnection.h"
#include "platform/store/StoreWriter.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <sys/types.h>

namespace tavik {

// The player's preferences in one SQLite database ("preferences.sqlite") in the data directory,
// readable by the owner only, in WAL mode. Every value is held in memory; changes since the last
// Flush reach the file in one transaction, so a crash leaves either the old or the new values.
// Links are never followed: a link in the place of the database or its journal is moved or
// removed, its target left as it is. Used from one thread, the main thread; the commits run on
// the store's writer thread, in the order of the flushes, so that a save costs the main thread
// only the hand-over of its changes.
//
// A store that can only be read (the file's header or rights, a read-only or full disk) still
// loads its values and keeps the file as it is; each flush tries again to open it for writing,
// and once that works the changes made meanwhile are saved. A database removed or replaced while
// the game runs is noticed at the next flush, which makes a new one holding every value.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    static constexpr const char* FILE_NAME = "preferences.sqlite";

    // Opens the database in dataDir, creating the directory (0700) and the file (0600) when
    // missing. A file that is not a sound database, or not a regular file, is renamed
    // "preferences.sqlite.broken-YYYYMMDD-HHMMSS" (local time of clock) and a new one is made.
    // Null, with an error line and the reason in `failure`, when no database can be opened or
    // read there, or when dataDir belongs to another user or is writable by others.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& dataDir,
                                                       const WallClock& clock,
                                                       StorageProblem* failure = nullptr);

    // Commits what was flushed, checkpoints the journal into the database and closes it.
    // Changes not flushed are dropped.
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    std::string GetString(const std::string& key,
                          const std::string& defaultValue = "") const override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    // Hands the changes to the writer thread and waits for their commit.
    bool Flush() override;
    void FlushInBackground(std::function<void(bool committed)> done = {}) override;
    void WaitForWrites() override;
    const StorageProblem* Problem() const override;

    const std::filesystem::path& Path() const { return path; }
    // False while the database could only be opened for reading.
    bool Writable() const { return writable; }

    // Caps the database at this many pages, so that a flush needing more fails as it would on a
    // full disk (lets tests reproduce one).
    void SetMaxPageCount(int pages);

private:
    // The database file as it was when opened: a flush checks it is still the same one.
    struct FileIdentity {
        dev_t device = 0;
        ino_t inode = 0;
        bool operator==(const FileIdentity&) const = default;
    };

    SqlitePreferenceStore(std::filesystem::path dataDir, std::unique_ptr<SqliteConnection> link,
                          FileIdentity identity, PreferenceValues values);
    // The writer thread's side, from here to Report: the file, the connection and what was
    // handed over.
    // Brings one batch of changes to the file; true when committed.
    bool WriteBatch(const SqliteConnection::Changes& changes);
    // Opens the database for writing again; true when it now is.
    bool Reconnect();
    // The file was removed or replaced: a new database gets every value.
    bool RecreateFile();
    void Fail(const StorageProblem& now);
    // Tells the main thread's Problem() what the last commit met.
    void Report(const std::optional<StorageProblem>& now);

    const std::filesystem::path dataDir;
    const std::filesystem::path path;

    // Main thread.
    PreferenceValues values;
    // Changes not yet flushed; an empty value is a deletion.
    SqliteConnection::Changes pending;
    // The problem as last heard from the writer.
    mutable std::optional<StorageProblem> problem;

    // Writer thread.
    std::unique_ptr<SqliteConnection> connection;
    FileIdentity identity;
    // Every value as of the last batch taken: what a new file must receive.
    PreferenceValues handedOver;
    // The file lacks values the store holds (it is new or another one): the next commit writes
    // every value.
    bool writeEverything = false;
    std::optional<StorageProblem> writerProblem;

    std::atomic<bool> writable = true;
    mutable std::mutex reportLock;
    std::optional<StorageProblem> reported;
    mutable std::atomic<bool> reportChanged = false;

    // Last: stopped first, after committing what it holds, while everything it uses still exists.
    std::unique_ptr<StoreWriter> writer;
};

} // namespace tavik
