/*
 * Checks the SQLite preference store on a real file in a temporary folder: typed values, pending
 * changes, file modes, the journal, a full disk and broken databases. Most tests write through one
 * store, let it close, and read through a second one, so that what they see comes from the file
 * and not from memory. Where the store's own view is not enough, helpers look at the raw bytes,
 * the modes, or the database through a separate SQLite connection. The fixed clock makes the names
 * of files moved aside predictable.
 */
#include "platform/store/SqlitePreferenceStore.h"

#include "platform/LogCapture.h"
#include "platform/ManualWallClock.h"
#include "tests/support/TempDirectory.h"

#include <climits>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace tavik {
namespace {

using namespace std::chrono_literals;

// 2026-12-22 20:57:00 UTC, an hour behind local time.
const UtcTime NOW{std::chrono::seconds{1797973020}};

// Gives an empty string for a file that cannot be opened, which is why the journal test asserts
// that its copy is not empty before comparing.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces any earlier content and closes the file at the end of the statement. It does not create
// folders, so the parent must exist.
void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Only the nine permission bits are compared. A file that is missing records a failure and gives
// 0.
mode_t Mode(const std::filesystem::path& file) {
    struct stat info {};
    EXPECT_EQ(stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 0777;
}

// Runs one statement on the file through a connection of its own.
void RunSql(const std::filesystem::path& file, const char* sql) {
    // sqlite3_open creates the database when there is none, so this also serves to build one from
    // nothing.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::string QueryText(const std::string& uri, const char* sql) {
    sqlite3* db = nullptr;
    std::string result = "<error>";
    // Read-only, so a wrong path gives "<error>" instead of a new empty database. The URI flag
    // lets a caller add options such as immutable=1, while a plain path still works.
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            // Copied into the string at once, because the text belongs to the statement and is
            // gone after sqlite3_finalize.
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    // Needed even when opening failed, since SQLite normally hands out a connection in that case
    // too. Closing or finalizing a null pointer does nothing.
    sqlite3_close(db);
    return result;
}

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    SqlitePreferenceStoreTest() { Log::SetConsoleEnabled(false); }

    // Records a failure when no store comes back but does not stop the test, so a test that cannot
    // go on without one asserts it again.
    std::unique_ptr<SqlitePreferenceStore> Open() {
        auto store = SqlitePreferenceStore::Open(dataDir, clock);
        EXPECT_NE(store, nullptr);
        return store;
    }

    testing::TempDirectory temp;
    std::filesystem::path dataDir = temp / "data";
    std::filesystem::path file = dataDir / "preferences.sqlite";
    ManualWallClock clock{NOW, 1h};
    LogCapture log;
};

TEST_F(SqlitePreferenceStoreTest, KeepsTypedValuesAcrossReopening) {
    struct Case {
        std::string key;
        std::variant<int, std::string> value;
    };
    // Values that a careless round trip would change: both ends of int, an empty string, digits
    // that must stay text, and a string with a NUL inside. That one is given its length 3, because
    // without it the constructor would stop at the NUL and keep only "a". Two keys hold quotes,
    // which would break a statement put together from text.
    const std::vector<Case> cases{
        {"RemainingLife", 5},
        {"Negative", -3},
        {"Largest", INT_MAX},
        {"Smallest", INT_MIN},
        {"Empty", std::string()},
        {"Digits", std::string("123")},
        {"French", std::string("Toutes les vies rechargées")},
        {"WithNul", std::string("a\0b", 3)},
        {"x'); DROP TABLE preferences; --", std::string("key read as data")},
        {"clé \"œuvre\"", 7},
    };
    {
        auto store = Open();
        for (const Case& c : cases) {
            std::visit(
                [&](const auto& v) {
                    // The variant's type picks the setter at compile time; both branches could not
                    // compile for the same v.
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, int>) {
                        store->SetInt(c.key, v);
                    } else {
                        store->SetString(c.key, v);
                    }
                },
                c.value);
        }
        ASSERT_TRUE(store->Flush());
    }
    auto store = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(store->HasKey(c.key));
        if (std::holds_alternative<int>(c.value)) {
            EXPECT_EQ(store->GetInt(c.key, 99), std::get<int>(c.value));
            // Reading with the wrong type gives the caller's default and does not convert: "123"
            // read as an int is 99 here, and 5 read as a string is "default".
            EXPECT_EQ(store->GetString(c.key, "default"), "default");
        } else {
            EXPECT_EQ(store->GetString(c.key, "default"), std::get<std::string>(c.value));
            EXPECT_EQ(store->GetInt(c.key, 99), 99);
        }
    }
    EXPECT_FALSE(store->HasKey("Absent"));
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

TEST_F(SqlitePreferenceStoreTest, ReadsSeeChangesThatOnlyFlushStores) {
    {
        auto store = Open();
        store->SetInt("kept", 1);
        store->SetString("deleted", "soon gone");
        store->SetInt("retyped", 4);
        ASSERT_TRUE(store->Flush());

        // From here on the changes are only held in memory: one overwrite, one deletion, one
        // change of type and one new key.
        store->SetInt("kept", 2);
        store->DeleteKey("deleted");
        store->SetString("retyped", "four");
        store->SetInt("new", 10);
        EXPECT_EQ(store->GetInt("kept"), 2);
        EXPECT_FALSE(store->HasKey("deleted"));
        EXPECT_EQ(store->GetString("retyped"), "four");
        // The pending string hides the flushed 4 completely, so an int read falls back to -1 and
        // not to the older value.
        EXPECT_EQ(store->GetInt("retyped", -1), -1);
        // Closed without a flush: the file keeps the last flushed state.
    }
    {
        auto store = Open();
        EXPECT_EQ(store->GetInt("kept"), 1);
        EXPECT_EQ(store->GetString("deleted"), "soon gone");
        EXPECT_EQ(store->GetInt("retyped"), 4);
        EXPECT_FALSE(store->HasKey("new"));

        // The deletion and the change of type are made again, this time with a flush, to show that
        // they reach the file.
        store->DeleteKey("deleted");
        store->SetString("retyped", "four");
        // Deleting a key the file does not have must neither fail the flush nor leave an entry
        // behind.
        store->DeleteKey("never stored");
        ASSERT_TRUE(store->Flush());
        EXPECT_TRUE(store->Flush()); // nothing left to write
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("deleted"));
    EXPECT_FALSE(store->HasKey("never stored"));
    EXPECT_EQ(store->GetString("retyped"), "four");
}

TEST_F(SqlitePreferenceStoreTest, KeepsItsFilesToTheOwnerInWalMode) {
    // With no umask, files get exactly the mode the store asks for. Under a common mask such as
    // 077 a store that asked for too much would pass unnoticed.
    const mode_t previous = umask(0);
    auto store = Open();
    store->SetString("PlayerProgressionSave", "{}");
    ASSERT_TRUE(store->Flush());
    // The umask belongs to the whole process, so it is put back for the tests that follow.
    umask(previous);

    EXPECT_EQ(Mode(dataDir), 0700u);
    // The store must still be open here, because its -wal and -shm files go away when it closes.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        EXPECT_EQ(Mode(file.string() + suffix), 0600u) << suffix;
    }
    // WAL mode is recorded in the database itself, so a connection other than the store's can
    // report it.
    EXPECT_EQ(QueryText(file.string(), "PRAGMA journal_mode"), "wal");
}

TEST_F(SqlitePreferenceStoreTest, RestrictsAnExistingFileOpenToOthers) {
    // Opening and closing once leaves an existing database, whose mode is then loosened for the
    // second opening to correct.
    Open().reset();
    chmod(file.c_str(), 0644);
    auto store = Open();
    EXPECT_EQ(Mode(file), 0600u);
}

TEST_F(SqlitePreferenceStoreTest, ClosingFoldsTheJournalIntoTheDatabase) {
    {
        auto store = Open();
        store->SetInt("HasEndedTuto", 1);
        ASSERT_TRUE(store->Flush());
        // Makes sure there was a journal to fold; otherwise its absence after closing would prove
        // nothing.
        ASSERT_TRUE(std::filesystem::exists(file.string() + "-wal"));
    }
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
    // Read as an immutable file, the database alone must hold the value.
    EXPECT_EQ(QueryText("file:" + file.string() + "?immutable=1",
                        "SELECT value FROM preferences WHERE key = 'HasEndedTuto'"),
              "1");
}

TEST_F(SqlitePreferenceStoreTest, AFullDiskLosesNothingAndALaterFlushRetries) {
    auto store = Open();
    store->SetString("PlayerProgressionSave", "old");
    ASSERT_TRUE(store->Flush());

    // SQLite does not lower the limit below the size the database already has, so what is stored
    // stays readable and only growth is refused.
    store->SetMaxPageCount(2);
    // 64 * 1024 is 65536 bytes, sixteen pages of 4096, far more than the limit leaves room for.
    store->SetString("PlayerProgressionSave", std::string(64 * 1024, 'n'));
    // This value is small, but it is flushed together with the large one and must be refused with
    // it: the file may not end up with half of a save.
    store->SetInt("RemainingLife", 3);
    EXPECT_FALSE(store->Flush());
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"Preferences: cannot save to " + file.string() +
                                       ": database or disk is full"});
    // The game goes on with what it holds; the file still has the whole old state.
    EXPECT_EQ(store->GetString("PlayerProgressionSave").size(), 64u * 1024);
    EXPECT_EQ(store->GetInt("RemainingLife"), 3);
    {
        // A second store on the same file sees only what was committed, whatever the first one
        // still holds in memory.
        auto other = Open();
        EXPECT_EQ(other->GetString("PlayerProgressionSave"), "old");
        EXPECT_FALSE(other->HasKey("RemainingLife"));
    }

    store->SetMaxPageCount(100000);
    // Neither value is set again, so this flush succeeds only with what the refused one kept.
    EXPECT_TRUE(store->Flush());
    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetString("PlayerProgressionSave").size(), 64u * 1024);
    EXPECT_EQ(reopened->GetInt("RemainingLife"), 3);
}

// One way to spoil a database. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores; reason is the exact text expected in the log.
struct BrokenFile {
    const char* name;
    std::function<void(const std::filesystem::path& file)> spoil;
    const char* reason;
};

class BrokenFileTest : public SqlitePreferenceStoreTest,
                       public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenFileTest, IsMovedAsideAndANewDatabaseIsMade) {
    // The spoilers write straight to the file, so the folder has to exist before they run.
    std::filesystem::create_directories(dataDir);
    GetParam().spoil(file);
    // Read before the store opens, since afterwards the same bytes must be found under the new
    // name.
    const std::string original = ReadFile(file);

    auto store = Open();
    ASSERT_NE(store, nullptr);
    const std::filesystem::path brokenFile = dataDir / "preferences.sqlite.broken-20261222-215700";
    EXPECT_TRUE(ReadFile(brokenFile) == original) << "the broken file changed";
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"Preferences: cannot read " + file.string() + ": " +
                                       GetParam().reason + "; moved it to " + brokenFile.string() +
                                       " and started a new one"});
    EXPECT_FALSE(store->HasKey("RemainingLife"));
    store->SetInt("RemainingLife", 5);
    ASSERT_TRUE(store->Flush());
    store.reset();
    EXPECT_EQ(Open()->GetInt("RemainingLife"), 5);
}

// Goes through the folder, so it fills the given file only when that is called preferences.sqlite.
// 300 values of 100 bytes make at least 30000 bytes, which spreads the table over several pages.
// The store closes on return, leaving the data in the database and not in its journal.
void FillWithPreferences(const std::filesystem::path& file) {
    auto store = SqlitePreferenceStore::Open(file.parent_path(), ManualWallClock{});
    for (int i = 0; i < 300; ++i) {
        store->SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
    }
    store->Flush();
}

// The cases get further into a valid database one by one: no header at all, a header with garbage
// behind it, a real database with a damaged page, and an intact one whose table has other columns.
// The last lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenFileTest,
    ::testing::Values(
        BrokenFile{"PlainText", [](const auto& file) { WriteFile(file, std::string(5000, 'x')); },
                   "file is not a database"},
        BrokenFile{"GarbageAfterHeader",
                   [](const auto& file) {
                       // The length 16 keeps the NUL that ends SQLite's header string. With 4080
                       // bytes more the file is 4096 bytes long.
                       WriteFile(file,
                                 std::string("SQLite format 3\0", 16) + std::string(4080, '\x7f'));
                   },
                   "file is not a database"},
        BrokenFile{"ScribbledPages",
                   [](const auto& file) {
                       FillWithPreferences(file);
                       std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
                       // With pages of 4096 bytes this starts 8 bytes into the second page and,
                       // 2000 bytes on, still ends inside it. The first page stays valid, so the
                       // damage is met only when the table is read.
                       out.seekp(4096 + 8);
                       out << std::string(2000, '\xAB');
                   },
                   "database disk image is malformed"},
        BrokenFile{"ForeignLayout",
                   [](const auto& file) {
                       RunSql(file, "CREATE TABLE preferences (name TEXT, content BLOB)");
                   },
                   "no such column: key"}),
    [](const auto& info) { return std::string(info.param.name); });

// A database in WAL mode whose file is scribbled over while its journal still holds the latest
// change: both are moved aside untouched, and the journal is not replayed into the new file.
TEST_F(SqlitePreferenceStoreTest, MovesABrokenDatabaseAsideWithItsJournal) {
    const auto source = temp / "source.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(source.c_str(), &db), SQLITE_OK);
    // A failed ASSERT inside the lambda leaves the lambda only, and the test runs on with the
    // failure recorded.
    const auto run = [&](const std::string& sql) {
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
    };
    run("PRAGMA journal_mode=WAL");
    run("CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value)");
    for (int i = 0; i < 300; ++i) {
        run("INSERT INTO preferences VALUES ('key" + std::to_string(i) + "', '" +
            std::string(100, 'v') + "')");
    }
    // Moves the 300 rows into the database and empties the journal. With automatic checkpoints
    // off, the row 'late' added next exists in the journal alone.
    run("PRAGMA wal_checkpoint(TRUNCATE)");
    run("PRAGMA wal_autocheckpoint=0");
    run("INSERT INTO preferences VALUES ('late', 1)");

    std::filesystem::create_directories(dataDir);
    // Copied while the connection is open, because closing it would fold the journal into the
    // database and delete it.
    std::filesystem::copy_file(source, file);
    std::filesystem::copy_file(source.string() + "-wal", file.string() + "-wal");
    sqlite3_close(db);
    {
        std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
        // Skips the first page, so the file still has a valid header, and overwrites everything
        // after it without changing the length.
        out.seekp(4096);
        out << std::string(std::filesystem::file_size(file) - 4096, '\xAB');
    }
    const std::string spoiled = ReadFile(file);
    const std::string journal = ReadFile(file.string() + "-wal");
    ASSERT_FALSE(journal.empty());
    // An earlier broken copy from the same second is kept too.
    const std::filesystem::path first = dataDir / "preferences.sqlite.broken-20261222-215700";
    // Takes the name the store would choose first, which forces it on to the one ending in -2. The
    // journal has to follow under the same new name.
    WriteFile(first, "an earlier broken copy");

    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(ReadFile(first), "an earlier broken copy");
    EXPECT_TRUE(ReadFile(first.string() + "-2") == spoiled) << "the broken file changed";
    EXPECT_TRUE(ReadFile(first.string() + "-2-wal") == journal) << "the journal changed";
    // 'late' would appear if the old journal were replayed into the new database, and key1 if rows
    // of the old one were carried over.
    EXPECT_FALSE(store->HasKey("late"));
    EXPECT_FALSE(store->HasKey("key1"));
}

} // namespace
} // namespace tavik
