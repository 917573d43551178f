#pragma once

#include "platform/store/PreferenceValues.h"
#include "platform/store/StorageProblem.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace tavik {

// One connection to the preferences database: opening it (for writing, or only for reading),
// loading every value, and committing a batch of changes in one transaction. Knows nothing of
// the file around it (links, identity, moving a broken file aside): SqlitePreferenceStore does.
class SqliteConnection {
public:
    enum class Outcome {
        Ready,
        Broken, // the file's contents are not a sound preferences database
        Failed, // the storage around the file refused (rights, read-only, disk full...)
    };
    struct Attempt {
        Outcome outcome = Outcome::Ready;
        std::string reason{};
        StorageProblem::Cause cause = StorageProblem::Cause::Other;
    };
    // Changes to commit: a value to write, or none for a deletion.
    using Changes = std::map<std::string, std::optional<PreferenceValue>>;

    SqliteConnection();
    // Checkpoints the journal into the database of a writable connection, then closes it.
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Opens for writing (creating the table) and loads every value.
    Attempt OpenWritable(const std::filesystem::path& path, PreferenceValues& values);
    // Opens without writing anything, the file left exactly as it is, and loads every value.
    Attempt OpenReadOnly(const std::filesystem::path& path, PreferenceValues& values);
    // Commits the changes in one transaction; on failure nothing of them is kept.
    Attempt Commit(const Changes& changes);
    // Closing will not fold the journal into the file (a file that is no longer ours).
    void Abandon();

    // Caps the database at this many pages (lets tests fill the "disk").
    void SetMaxPageCount(int pages);

private:
    struct Handles;

    Attempt Failure(int code) const;
    Attempt OpenForReading(const std::string& name, int flags, PreferenceValues& values);
    Attempt QuickCheck();
    Attempt CheckLayout();
    Attempt Load(PreferenceValues& values);
    int Execute(const char* sql);

    std::unique_ptr<Handles> handles;
    // Only a database that opened soundly for writing is checkpointed.
    bool writable = false;
};

// What a failure's code and the system error behind it mean for the player.
StorageProblem::Cause CauseOf(int sqliteCode, int systemError);

} // namespace tavik
