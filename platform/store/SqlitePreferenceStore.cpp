#include "platform/store/SqlitePreferenceStore.h"

#include "platform/CalendarTime.h"
#include "platform/DataDirectory.h"
#include "platform/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavik {
namespace {

constexpr mode_t PRIVATE_FILE = 0600;
constexpr int BUSY_TIMEOUT_MS = 2000;

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DatabaseHandle = std::unique_ptr<sqlite3, CloseDatabase>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

enum class Outcome { Ready, Broken, Failed };

struct Attempt {
    Outcome outcome;
    std::string reason;
};

// Whether a failure lies in the file's contents (move it aside) or in the storage around it
// (leave the file alone: it may be perfectly good).
Attempt Failure(sqlite3* db, int code) {
    const int primary = code & 0xFF;
    const std::string reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    const bool broken = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    return {broken ? Outcome::Broken : Outcome::Failed, reason};
}

std::string WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
    return path.string() + suffix;
}

void RestrictIfPresent(const std::string& file) {
    struct stat info {};
    if (lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return;
    }
    if (chmod(file.c_str(), PRIVATE_FILE) != 0) {
        Log::Warning("Preferences: cannot restrict " + file + ": " + std::strerror(errno));
    }
}

// Creates the database file owner-only before SQLite opens it: SQLite gives its journal files the
// mode of the database file.
bool PrepareFile(const std::filesystem::path& path, std::string& reason) {
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, PRIVATE_FILE);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    const bool restricted = fchmod(fd, PRIVATE_FILE) == 0;
    if (!restricted) {
        reason = std::strerror(errno);
    }
    close(fd);
    if (!restricted) {
        return false;
    }
    RestrictIfPresent(WithSuffix(path, "-wal"));
    RestrictIfPresent(WithSuffix(path, "-shm"));
    return true;
}

std::string TimeStamp(const WallClock& clock) {
    const auto local = CalendarTime::LocalNow(clock);
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02u%02u-%02d%02d%02d", local.year, local.month,
                  local.day, local.hours, local.minutes, local.seconds);
    return text;
}

bool Exists(const std::string& file) {
    struct stat info {};
    return lstat(file.c_str(), &info) == 0;
}

// Renames the database and its journal out of the way, never over an earlier broken copy.
// Returns the new name of the database, or nothing with the reason.
std::optional<std::string> MoveAside(const std::filesystem::path& path, const WallClock& clock,
                                     std::string& reason) {
    const std::string base = WithSuffix(path, ".broken-" + TimeStamp(clock));
    std::string target = base;
    for (int n = 2; Exists(target) || Exists(target + "-wal"); ++n) {
        target = base + "-" + std::to_string(n);
    }
    if (std::rename(path.c_str(), target.c_str()) != 0) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    // The journal holds the broken file's latest changes: it goes with it, not into the new one.
    const std::string journal = WithSuffix(path, "-wal");
    if (std::rename(journal.c_str(), (target + "-wal").c_str()) != 0 && errno != ENOENT) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    std::remove(WithSuffix(path, "-shm").c_str());
    return target;
}

} // namespace

struct SqlitePreferenceStore::Connection {
    DatabaseHandle db;
    StatementHandle upsert;
    StatementHandle remove;
    // Only a database that opened soundly is checkpointed: a broken one is left as it was found.
    bool ready = false;

    ~Connection() {
        upsert.reset();
        remove.reset();
        if (ready) {
            sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                      nullptr);
        }
    }

    int Execute(const char* sql) { return sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr); }

    int Prepare(const char* sql, StatementHandle& statement) {
        sqlite3_stmt* raw = nullptr;
        const int code = sqlite3_prepare_v2(db.get(), sql, -1, &raw, nullptr);
        statement.reset(raw);
        return code;
    }

    Attempt Open(const std::filesystem::path& path, PreferenceValues& values) {
        sqlite3* raw = nullptr;
        int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                   nullptr);
        db.reset(raw);
        if (code != SQLITE_OK) {
            return Failure(raw, code);
        }
        sqlite3_extended_result_codes(db.get(), 1);
        sqlite3_busy_timeout(db.get(), BUSY_TIMEOUT_MS);
        // Closing would otherwise fold the journal into the file, even into a broken one.
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

        if (Attempt check = QuickCheck(); check.outcome != Outcome::Ready) {
            return check;
        }
        // Checked before anything is written, so that a file that is not ours is moved aside as
        // it was found.
        if (Attempt layout = CheckLayout(); layout.outcome != Outcome::Ready) {
            return layout;
        }
        if ((code = Execute("PRAGMA journal_mode=WAL")) != SQLITE_OK ||
            (code = Execute("PRAGMA synchronous=FULL")) != SQLITE_OK ||
            (code = Execute("CREATE TABLE IF NOT EXISTS preferences "
                            "(key TEXT PRIMARY KEY NOT NULL, value)")) != SQLITE_OK) {
            return Failure(db.get(), code);
        }
        // The value column has no declared type, so SQLite keeps each value's own type: a text
        // made of digits stays a text.
        if ((code = Prepare("INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)",
                            upsert)) != SQLITE_OK ||
            (code = Prepare("DELETE FROM preferences WHERE key = ?1", remove)) != SQLITE_OK) {
            return Failure(db.get(), code);
        }
        Attempt loaded = Load(values);
        ready = loaded.outcome == Outcome::Ready;
        if (ready) {
            sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        }
        return loaded;
    }

    Attempt QuickCheck() {
        StatementHandle check;
        int code = Prepare("PRAGMA quick_check", check);
        if (code != SQLITE_OK) {
            return Failure(db.get(), code);
        }
        code = sqlite3_step(check.get());
        if (code != SQLITE_ROW) {
            return Failure(db.get(), code);
        }
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (verdict == nullptr || std::strcmp(verdict, "ok") != 0) {
            // The check's own report runs over many lines; the log keeps to one.
            return {Outcome::Broken, sqlite3_errstr(SQLITE_CORRUPT)};
        }
        return {Outcome::Ready, {}};
    }

    // A sound database whose preferences table has another shape is not ours.
    Attempt CheckLayout() {
        StatementHandle probe;
        if (Prepare("SELECT key, value FROM preferences", probe) == SQLITE_OK) {
            return {Outcome::Ready, {}};
        }
        const std::string reason = sqlite3_errmsg(db.get());
        StatementHandle table;
        int code = Prepare("SELECT 1 FROM sqlite_master WHERE name = 'preferences'", table);
        if (code != SQLITE_OK) {
            return Failure(db.get(), code);
        }
        code = sqlite3_step(table.get());
        if (code == SQLITE_ROW) {
            return {Outcome::Broken, reason};
        }
        return code == SQLITE_DONE ? Attempt{Outcome::Ready, {}} : Failure(db.get(), code);
    }

    Attempt Load(PreferenceValues& values) {
        StatementHandle select;
        int code = Prepare("SELECT key, value FROM preferences", select);
        if (code != SQLITE_OK) {
            return Failure(db.get(), code);
        }
        while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
            const std::string name(key != nullptr ? key : "",
                                   static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
            switch (sqlite3_column_type(select.get(), 1)) {
            case SQLITE_INTEGER:
                values[name] = sqlite3_column_int(select.get(), 1);
                break;
            case SQLITE_TEXT: {
                const auto* text =
                    reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
                values[name] = text == nullptr
                                   ? std::string()
                                   : std::string(text, static_cast<std::size_t>(
                                                           sqlite3_column_bytes(select.get(), 1)));
                break;
            }
            default:
                Log::Warning("Preferences: ignored the value of \"" + name +
                             "\", which is neither an integer nor a text");
            }
        }
        if (code != SQLITE_DONE) {
            return Failure(db.get(), code);
        }
        return {Outcome::Ready, {}};
    }
};

std::unique_ptr<SqlitePreferenceStore>
SqlitePreferenceStore::Open(const std::filesystem::path& dataDir, const WallClock& clock) {
    const std::filesystem::path path = dataDir / FILE_NAME;
    std::string reason;
    if (!CreatePrivateDirectories(dataDir, reason)) {
        Log::Error("Preferences: cannot open " + path.string() + ": " + reason);
        return nullptr;
    }
    // A second round only follows a broken file that was moved aside.
    for (int round = 0; round < 2; ++round) {
        if (!PrepareFile(path, reason)) {
            Log::Error("Preferences: cannot open " + path.string() + ": " + reason);
            return nullptr;
        }
        auto connection = std::make_unique<Connection>();
        PreferenceValues values;
        const Attempt attempt = connection->Open(path, values);
        if (attempt.outcome == Outcome::Ready) {
            return std::unique_ptr<SqlitePreferenceStore>(
                new SqlitePreferenceStore(path, std::move(connection), std::move(values)));
        }
        if (attempt.outcome == Outcome::Failed || round > 0) {
            Log::Error("Preferences: cannot open " + path.string() + ": " + attempt.reason);
            return nullptr;
        }
        connection.reset();
        const auto movedTo = MoveAside(path, clock, reason);
        if (!movedTo) {
            Log::Error("Preferences: cannot move aside " + path.string() + " (" + attempt.reason +
                       "): " + reason);
            return nullptr;
        }
        Log::Error("Preferences: cannot read " + path.string() + ": " + attempt.reason +
                   "; moved it to " + *movedTo + " and started a new one");
    }
    return nullptr;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path,
                                             std::unique_ptr<Connection> connection,
                                             PreferenceValues values)
    : path(std::move(path)), connection(std::move(connection)), values(std::move(values)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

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

void SqlitePreferenceStore::SetInt(const std::string& key, int value) {
    values[key] = value;
    pending[key] = Value(value);
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
    values[key] = value;
    pending[key] = Value(value);
}

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
    values.erase(key);
    pending[key] = std::nullopt;
}

bool SqlitePreferenceStore::Flush() {
    if (pending.empty()) {
        return true;
    }
    std::string reason;
    if (!WritePending(reason)) {
        Log::Error("Preferences: cannot save to " + path.string() + ": " + reason);
        return false;
    }
    pending.clear();
    return true;
}

bool SqlitePreferenceStore::WritePending(std::string& reason) {
    sqlite3* db = connection->db.get();
    // The reason is read before the rollback, which would replace it.
    const auto fail = [&] {
        if (reason.empty()) {
            reason = sqlite3_errmsg(db);
        }
        if (!sqlite3_get_autocommit(db)) {
            connection->Execute("ROLLBACK");
        }
        return false;
    };
    if (connection->Execute("BEGIN IMMEDIATE") != SQLITE_OK) {
        return fail();
    }
    for (const auto& [key, value] : pending) {
        sqlite3_stmt* statement = value ? connection->upsert.get() : connection->remove.get();
        sqlite3_reset(statement);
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
            reason = sqlite3_errmsg(db);
        }
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (code != SQLITE_DONE) {
            return fail();
        }
    }
    if (connection->Execute("COMMIT") != SQLITE_OK) {
        return fail();
    }
    return true;
}

void SqlitePreferenceStore::SetMaxPageCount(int pages) {
    connection->Execute(("PRAGMA max_page_count = " + std::to_string(pages)).c_str());
}

} // namespace tavik
