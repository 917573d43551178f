/*
 * Wraps one SQLite connection and turns its result codes into three outcomes: ready, broken
 * contents or refusing storage. Opening for writing checks the file before changing it, then sets
 * up the journal and table, prepares the two statements that Commit reuses and loads the values.
 * Opening for reading skips all writing steps. Every failing step goes through Failure, which
 * reads the connection's last error, so it has to run before another call on that connection. The
 * writable flag, set only after a complete opening, decides whether closing folds the journal into
 * the database.
 */
#include "platform/store/SqliteConnection.h"

#include "platform/Log.h"

#include <cerrno>
#include <cstring>

#include <sqlite3.h>

namespace tavik {
namespace {

// How long a call waits for another connection's lock before it gives up with a busy error.
constexpr int BUSY_TIMEOUT_MS = 2000;

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DatabaseHandle = std::unique_ptr<sqlite3, CloseDatabase>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

using Outcome = SqliteConnection::Outcome;
using Attempt = SqliteConnection::Attempt;

} // namespace

// The system error is asked before the plain read-only code because it is more exact: a read-only
// code with EACCES behind it becomes NoAccess, not ReadOnly. Extended codes keep the primary code
// in their low byte, hence the mask: 1032 & 0xFF is 8, SQLITE_READONLY.
StorageProblem::Cause CauseOf(int sqliteCode, int systemError) {
    using Cause = StorageProblem::Cause;
    if (systemError == ENOSPC || systemError == EDQUOT || (sqliteCode & 0xFF) == SQLITE_FULL) {
        return Cause::DiskFull;
    }
    if (systemError == EROFS) {
        return Cause::ReadOnly;
    }
    if (systemError == EACCES || systemError == EPERM || (sqliteCode & 0xFF) == SQLITE_PERM) {
        return Cause::NoAccess;
    }
    if ((sqliteCode & 0xFF) == SQLITE_READONLY) {
        return Cause::ReadOnly;
    }
    return Cause::Other;
}

// Members are destroyed in reverse order, so both statements are finalized before the database
// closes.
struct SqliteConnection::Handles {
    DatabaseHandle db;
    StatementHandle upsert;
    StatementHandle remove;
};

SqliteConnection::SqliteConnection() : handles(std::make_unique<Handles>()) {}

// The statements go first so that nothing of this connection is still in use during the
// checkpoint. TRUNCATE copies the whole journal into the database and cuts the journal to zero
// length. The database itself closes afterwards, when handles is destroyed.
SqliteConnection::~SqliteConnection() {
    handles->upsert.reset();
    handles->remove.reset();
    if (writable) {
        sqlite3_wal_checkpoint_v2(handles->db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                  nullptr);
    }
}

// Both steps are needed: clearing the flag stops the destructor's own checkpoint, and the setting
// stops the one SQLite makes when the last connection closes.
void SqliteConnection::Abandon() {
    writable = false;
    if (handles->db) {
        sqlite3_db_config(handles->db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
}

int SqliteConnection::Execute(const char* sql) {
    return sqlite3_exec(handles->db.get(), sql, nullptr, nullptr, nullptr);
}

// Whether a failure lies in the file's contents (move it aside) or in the storage around it
// (leave the file alone: it may be perfectly good).
Attempt SqliteConnection::Failure(int code) const {
    // Message and system error describe the latest call on the connection, so the text is copied
    // here at once. Without a connection only the general text for the code is available.
    sqlite3* db = handles->db.get();
    const int primary = code & 0xFF;
    const std::string reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    const bool broken = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    const int systemError = db != nullptr ? sqlite3_system_errno(db) : 0;
    return {broken ? Outcome::Broken : Outcome::Failed, reason, CauseOf(code, systemError)};
}

namespace {

// On an error SQLite leaves raw null, so the handle ends up empty, and a statement it held before
// is finalized either way.
int Prepare(sqlite3* db, const char* sql, StatementHandle& statement) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    statement.reset(raw);
    return code;
}

} // namespace

Attempt SqliteConnection::OpenWritable(const std::filesystem::path& path,
                                       PreferenceValues& values) {
    sqlite3* raw = nullptr;
    int code =
        sqlite3_open_v2(path.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    // SQLite usually hands out a connection even when opening fails. It must be owned before the
    // check, both to be closed and to let Failure read its message.
    handles->db.reset(raw);
    if (code != SQLITE_OK) {
        return Failure(code);
    }
    sqlite3* db = raw;
    // Later codes carry detail above the low byte, so code that compares primary codes must mask
    // them first.
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    // Closing would otherwise fold the journal into the file, even into a broken one.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // A returned failure leaves writable false, so the destructor skips its checkpoint and the
    // journal stays beside the file as it was.
    if (Attempt check = QuickCheck(); check.outcome != Outcome::Ready) {
        return check;
    }
    // Checked before anything is written, so that a file that is not ours is moved aside as
    // it was found.
    if (Attempt layout = CheckLayout(); layout.outcome != Outcome::Ready) {
        return layout;
    }
    // The chain stops at the first statement that fails, with its result left in code. FULL makes
    // each commit wait until the journal has reached the disk.
    if ((code = Execute("PRAGMA journal_mode=WAL")) != SQLITE_OK ||
        (code = Execute("PRAGMA synchronous=FULL")) != SQLITE_OK ||
        (code = Execute("CREATE TABLE IF NOT EXISTS preferences "
                        "(key TEXT PRIMARY KEY NOT NULL, value)")) != SQLITE_OK) {
        return Failure(code);
    }
    // A header that asks for read-only access lets the statements above through untouched;
    // it is found out here, before the game counts on saving.
    if (sqlite3_db_readonly(db, "main") == 1) {
        return {Outcome::Failed, sqlite3_errstr(SQLITE_READONLY), StorageProblem::Cause::ReadOnly};
    }
    // The value column has no declared type, so SQLite keeps each value's own type: a text
    // made of digits stays a text.
    if ((code = Prepare(db, "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)",
                        handles->upsert)) != SQLITE_OK ||
        (code = Prepare(db, "DELETE FROM preferences WHERE key = ?1", handles->remove)) !=
            SQLITE_OK) {
        return Failure(code);
    }
    // If loading stops halfway, the rows read so far remain in values, so the caller must discard
    // them unless the outcome is Ready.
    Attempt loaded = Load(values);
    writable = loaded.outcome == Outcome::Ready;
    if (writable) {
        // The file has proved sound, so folding the journal in on close is allowed again.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }
    return loaded;
}

Attempt SqliteConnection::OpenReadOnly(const std::filesystem::path& path,
                                       PreferenceValues& values) {
    Attempt opened =
        OpenForReading(path.string(), SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, values);
    // Only a refusal is worth a second try; a broken file stays broken however it is opened. The
    // immutable way uses neither locks nor journal, so it would miss changes that still sit in a
    // journal. The error code variable keeps exists from throwing.
    std::error_code noJournal;
    if (opened.outcome == Outcome::Failed &&
        !std::filesystem::exists(path.string() + "-wal", noJournal)) {
        // A folder that refuses new files also refuses the shared-memory file that reading a
        // WAL database makes; with no journal beside it, the file alone holds every value.
        opened =
            OpenForReading("file:" + path.string() + "?immutable=1",
                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, values);
    }
    return opened;
}

Attempt SqliteConnection::OpenForReading(const std::string& name, int flags,
                                         PreferenceValues& values) {
    // OpenReadOnly may come here twice, and rows from a first try that failed midway must not mix
    // with those of the second.
    values.clear();
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    handles->db.reset(raw);
    if (code != SQLITE_OK) {
        return Failure(code);
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, BUSY_TIMEOUT_MS);
    // Closing a look at the file must leave its journal alone as well.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (Attempt layout = CheckLayout(); layout.outcome != Outcome::Ready) {
        return layout;
    }
    return Load(values);
}

Attempt SqliteConnection::QuickCheck() {
    StatementHandle check;
    int code = Prepare(handles->db.get(), "PRAGMA quick_check", check);
    if (code != SQLITE_OK) {
        return Failure(code);
    }
    // A sound database gives a single row with "ok"; otherwise the first row is already a
    // complaint, so one step is enough. A file that is no database at all fails with a code
    // instead, which Failure sorts as broken.
    code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) {
        return Failure(code);
    }
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (verdict == nullptr || std::strcmp(verdict, "ok") != 0) {
        // The check's own report runs over many lines; the log keeps to one.
        return {Outcome::Broken, sqlite3_errstr(SQLITE_CORRUPT)};
    }
    return {Outcome::Ready, {}};
}

// A sound database whose preferences table has another shape is not ours.
Attempt SqliteConnection::CheckLayout() {
    sqlite3* db = handles->db.get();
    StatementHandle probe;
    // Preparing compiles the query against the schema without reading rows, which is enough to
    // prove that the table and both columns exist.
    if (Prepare(db, "SELECT key, value FROM preferences", probe) == SQLITE_OK) {
        return {Outcome::Ready, {}};
    }
    // Copied now because the next prepare replaces the connection's message.
    const std::string reason = sqlite3_errmsg(db);
    StatementHandle table;
    int code = Prepare(db, "SELECT 1 FROM sqlite_master WHERE name = 'preferences'", table);
    if (code != SQLITE_OK) {
        return Failure(code);
    }
    code = sqlite3_step(table.get());
    // Something has the name but lacks the columns, for example a table with only id and data.
    // Without such an entry the database is merely empty, which counts as Ready: OpenWritable
    // creates the table next.
    if (code == SQLITE_ROW) {
        return {Outcome::Broken, reason};
    }
    return code == SQLITE_DONE ? Attempt{Outcome::Ready, {}} : Failure(code);
}

Attempt SqliteConnection::Load(PreferenceValues& values) {
    sqlite3* db = handles->db.get();
    StatementHandle select;
    int code = Prepare(db, "SELECT key, value FROM preferences", select);
    if (code == SQLITE_ERROR && sqlite3_db_readonly(db, "main") == 1) {
        // A read-only look at a database that never got its table holds nothing.
        return {Outcome::Ready, {}};
    }
    if (code != SQLITE_OK) {
        return Failure(code);
    }
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        // The text is fetched before its byte count, since fetching may convert it and change the
        // length. Using the count keeps keys that contain zero bytes whole.
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        const std::string name(key != nullptr ? key : "",
                               static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
        switch (sqlite3_column_type(select.get(), 1)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 stored = sqlite3_column_int64(select.get(), 1);
            // 2147483647 still fits; 2147483648 is skipped rather than wrapped to a negative
            // number. The key then reads as missing, while its row stays in the database until
            // that key is written or deleted.
            if (stored < INT32_MIN || stored > INT32_MAX) {
                Log::Warning("Preferences: ignored the value of \"" + name + "\", " +
                             std::to_string(stored) + ", which is past the 32-bit range");
                break;
            }
            values[name] = static_cast<int>(stored);
            break;
        }
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
            values[name] =
                text == nullptr
                    ? std::string()
                    : std::string(text,
                                  static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 1)));
            break;
        }
        // Nulls, fractions and blobs end here; as above, the rows themselves are not touched.
        default:
            Log::Warning("Preferences: ignored the value of \"" + name +
                         "\", which is neither an integer nor a text");
        }
    }
    // The loop also ends on an error, so only DONE proves that every row was seen.
    if (code != SQLITE_DONE) {
        return Failure(code);
    }
    return {Outcome::Ready, {}};
}

Attempt SqliteConnection::Commit(const Changes& changes) {
    sqlite3* db = handles->db.get();
    // The reason is read before the rollback, which would replace it.
    const auto fail = [&](int code) {
        Attempt failure = Failure(code);
        // After some errors, a full disk among them, SQLite may have rolled back by itself.
        // Autocommit is then on again, and a second ROLLBACK would only fail.
        if (!sqlite3_get_autocommit(db)) {
            Execute("ROLLBACK");
        }
        return failure;
    };
    // IMMEDIATE takes the write lock at the start, so another writer is met before any change is
    // made. An empty batch goes through the same begin and commit.
    if (const int code = Execute("BEGIN IMMEDIATE"); code != SQLITE_OK) {
        return fail(code);
    }
    for (const auto& [key, value] : changes) {
        // An entry without a value is a deletion; its statement has only the first parameter.
        sqlite3_stmt* statement = value ? handles->upsert.get() : handles->remove.get();
        sqlite3_reset(statement);
        // SQLITE_STATIC means SQLite keeps the pointer and makes no copy. The strings belong to
        // changes, which outlives the step, and the bindings are cleared before the next entry.
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value && std::holds_alternative<int>(*value)) {
            sqlite3_bind_int(statement, 2, std::get<int>(*value));
        } else if (value) {
            const std::string& text = std::get<std::string>(*value);
            sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()),
                              SQLITE_STATIC);
        }
        const int code = sqlite3_step(statement);
        if (code != SQLITE_DONE) {
            // The failure is recorded before the reset. Resetting leaves the statement usable for
            // the next batch, and clearing drops pointers into changes, which the caller may
            // destroy.
            Attempt failure = fail(code);
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
            return failure;
        }
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    // The commit itself can still be refused, for instance by a full disk; the whole batch is then
    // rolled back.
    if (const int code = Execute("COMMIT"); code != SQLITE_OK) {
        return fail(code);
    }
    return {Outcome::Ready, {}};
}

// SQLite does not go below the size the database already has, so a smaller number only stops
// further growth.
void SqliteConnection::SetMaxPageCount(int pages) {
    Execute(("PRAGMA max_page_count = " + std::to_string(pages)).c_str());
}

} // namespace tavik
