// The store against a hostile or unlucky data directory: links in place of its files, a folder
// open to others, the folder removed while the game runs, and a database that can only be read.
#include "platform/LogCapture.h"
#include "platform/ManualWallClock.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "tests/support/TempDirectory.h"

#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavik {
namespace {

using namespace std::chrono_literals;

// With the fixture's clock set one hour ahead this instant reads 21:57:00 on 2026-12-22, which is
// where the stamp 20261222-215700 in the moved file's name comes from.
const UtcTime NOW{std::chrono::seconds{1797973020}};

// A file that cannot be opened reads as an empty string, not as an error, so a comparison only
// proves something when the expected bytes are not empty.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// stat follows links, so this gives the mode of the target. The mask 07777 keeps the set-id and
// sticky bits as well as the permissions. When stat fails, the zeroed struct makes the result 0
// after the failure is recorded.
mode_t Mode(const std::filesystem::path& file) {
    struct stat info {};
    EXPECT_EQ(stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 07777;
}

// A file outside the data directory, with what it holds and its mode, to check it never changes.
struct Outsider {
    std::filesystem::path path;
    std::string bytes;
    mode_t mode;

    Outsider(std::filesystem::path file, std::string content, mode_t fileMode)
        : path(std::move(file)), bytes(std::move(content)), mode(fileMode) {
        // The temporary stream closes at the end of this statement, so the bytes are on the file
        // before the mode is set. The mode comes from chmod because one given at creation would be
        // narrowed by the umask.
        std::ofstream(path, std::ios::binary) << bytes;
        chmod(path.c_str(), mode);
    }
    // Reads the outside file by its own path, so a write that went through a link in the data
    // directory shows up here.
    void ExpectUntouched() const {
        EXPECT_TRUE(ReadFile(path) == bytes) << path << " changed";
        EXPECT_EQ(Mode(path), mode) << path;
    }
};

// Sets or clears the immutable attribute (root ignores modes, not this); false when the file
// system or the process cannot.
bool SetImmutable(const std::filesystem::path& dir, bool immutable) {
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        return false;
    }
    int flags = 0;
    // The current flags are read first and one bit is changed in them, so the folder's other
    // attributes survive the write back.
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return done;
}

// Makes the folder refuse new files to this process, whoever runs the tests.
bool MakeUnwritable(const std::filesystem::path& dir) {
    // Mode 0500 still lets the owner list the folder and open what is in it, but not add or remove
    // entries. Root passes over such modes, hence the attribute in the other branch.
    if (geteuid() != 0) {
        return chmod(dir.c_str(), 0500) == 0;
    }
    return SetImmutable(dir, true);
}

// Takes the same branch as MakeUnwritable, so each undoes what the other did. Nothing is reported
// when it fails.
void MakeWritable(const std::filesystem::path& dir) {
    if (geteuid() != 0) {
        chmod(dir.c_str(), 0700);
    } else {
        SetImmutable(dir, false);
    }
}

// The folder is only named here, not created: a test that needs it beforehand makes it itself. The
// members depend on their order, since dataDir is built from temp and file from dataDir.
class StoreFaultTest : public ::testing::Test {
protected:
    StoreFaultTest() { Log::SetConsoleEnabled(false); }

    // Passes a null result on without a check, because the refusal tests expect exactly that and
    // read the reason from failure.
    std::unique_ptr<SqlitePreferenceStore> Open(StorageProblem* failure = nullptr) {
        return SqlitePreferenceStore::Open(dataDir, clock, failure);
    }
    // Uses a store of its own that closes on return, so the values are on the file before the test
    // goes on. A failed ASSERT leaves only this function, not the test that called it.
    void Save(const std::map<std::string, int>& values) {
        auto store = Open();
        ASSERT_NE(store, nullptr);
        for (const auto& [key, value] : values) {
            store->SetInt(key, value);
        }
        ASSERT_TRUE(store->Flush());
    }

    testing::TempDirectory temp;
    std::filesystem::path dataDir = temp / "data";
    std::filesystem::path file = dataDir / "preferences.sqlite";
    ManualWallClock clock{NOW, 1h};
    LogCapture log;
};

TEST_F(StoreFaultTest, LinksInPlaceOfItsFilesAreNeverFollowed) {
    std::filesystem::create_directories(dataDir);
    const Outsider database(temp / "elsewhere.sqlite", "someone else's file", 0644);
    // One outsider stands behind both the -wal and the -shm link, so a write through either would
    // change it.
    const Outsider journal(temp / "elsewhere-wal", "someone else's journal", 0640);
    std::filesystem::create_symlink(database.path, file);
    std::filesystem::create_symlink(journal.path, file.string() + "-wal");
    std::filesystem::create_symlink(journal.path, file.string() + "-shm");

    {
        // The inner block closes the store before the outsiders are checked, so whatever closing
        // writes is covered too.
        auto store = Open();
        ASSERT_NE(store, nullptr);
        EXPECT_FALSE(store->HasKey("RemainingLife"));
        store->SetInt("RemainingLife", 4);
        ASSERT_TRUE(store->Flush());
    }
    database.ExpectUntouched();
    journal.ExpectUntouched();
    // The link itself was moved aside, as a broken file is; the new database is a plain file.
    const auto aside = dataDir / "preferences.sqlite.broken-20261222-215700";
    // is_symlink looks at the entry itself and not at its target, which tells a moved link from a
    // copy of the file it pointed to.
    EXPECT_TRUE(std::filesystem::is_symlink(aside));
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    EXPECT_EQ(log.Texts(LogLevel::Error).at(0),
              "Preferences: cannot read " + file.string() +
                  ": it is a symbolic link, which is not followed; moved it to " + aside.string() +
                  " and started a new one");
    EXPECT_EQ(Open()->GetInt("RemainingLife"), 4);
}

TEST_F(StoreFaultTest, RefusesADataDirectoryOpenToOthers) {
    std::filesystem::create_directories(dataDir);
    // Set after creation, because the umask would usually take the write bits for others out of
    // the mode asked for when making the folder.
    chmod(dataDir.c_str(), 0777);
    StorageProblem failure;
    EXPECT_EQ(Open(&failure), nullptr);
    EXPECT_EQ(failure.folder, dataDir.string());
    EXPECT_EQ(failure.detail, "it is writable by every user, so the game keeps nothing there "
                              "(chmod o-w " +
                                  dataDir.string() + " allows it again)");
    // The refusal has to come before any file is created, so not even an empty database may be
    // left behind.
    EXPECT_TRUE(std::filesystem::is_empty(dataDir));
}

TEST_F(StoreFaultTest, RefusesADataDirectoryOfAnotherUser) {
    std::filesystem::create_directories(dataDir);
    // The order matters: chown is tried only as root, and a root that may not change owners, as in
    // some containers, skips the test too.
    if (geteuid() != 0 || chown(dataDir.c_str(), 65534, 65534) != 0) {
        GTEST_SKIP() << "giving a folder to another user needs root";
    }
    StorageProblem failure;
    EXPECT_EQ(Open(&failure), nullptr);
    EXPECT_EQ(failure.detail,
              "it belongs to another user (uid 65534), so the game keeps nothing there");
    EXPECT_TRUE(std::filesystem::is_empty(dataDir));
}

TEST_F(StoreFaultTest, ADirectoryRemovedWhilePlayingIsMadeAgainWithEveryValue) {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    store->SetInt("RemainingLife", 3);
    store->SetString("PlayerProgressionSave", "{\"level\":2}");
    ASSERT_TRUE(store->Flush());

    // The store is still open here. On Linux its open files live on without a name, so writes to
    // them could succeed and yet be lost.
    std::filesystem::remove_all(dataDir);
    // Only this key has changed since the last flush, yet the new file must also receive the two
    // values flushed earlier.
    store->SetInt("RemainingKey", 7);
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"Preferences: " + file.string() +
                                       " was removed or replaced while the game ran; every value "
                                       "is written into a new one"});
    // A second flush shows that the store goes on working with the file it has just made.
    store->SetInt("RemainingLife", 2);
    EXPECT_TRUE(store->Flush());
    store.reset();

    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("RemainingLife"), 2);
    EXPECT_EQ(reopened->GetInt("RemainingKey"), 7);
    EXPECT_EQ(reopened->GetString("PlayerProgressionSave"), "{\"level\":2}");
}

TEST_F(StoreFaultTest, ADatabaseReplacedWhilePlayingGetsEveryValue) {
    auto store = Open();
    store->SetInt("RemainingLife", 3);
    ASSERT_TRUE(store->Flush());
    // Another program swaps in a database of its own under the same name.
    std::filesystem::rename(file, temp / "old.sqlite");
    // The old journal files must go with the old database, or the next open would find them beside
    // a database they do not belong to.
    std::filesystem::remove(file.string() + "-wal");
    std::filesystem::remove(file.string() + "-shm");
    // Makes a new database at the same path through a second store, while the first one is still
    // open on the renamed file.
    Save({{"Foreign", 1}});

    // RemainingLife is not set again, so finding 3 at the end proves that the whole content was
    // written and not just this change.
    store->SetInt("RemainingKey", 1);
    EXPECT_TRUE(store->Flush());
    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("RemainingLife"), 3);
    EXPECT_EQ(reopened->GetInt("RemainingKey"), 1);
}

// The database's header says it may only be read (its write version is past what SQLite
// writes): its values are loaded, the file stays as it is, and once the header allows writing
// again the changes made meanwhile are saved.
TEST_F(StoreFaultTest, AReadOnlyHeaderLoadsTheValuesAndSavesOnceWritingWorksAgain) {
    Save({{"RemainingLife", 2}, {"HasEndedTuto", 1}});
    const auto header = [&](char writeVersion) {
        // Opening for both reading and writing keeps the content; writing alone would truncate the
        // file.
        std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
        // Byte 18 of an SQLite header is the write version. SQLite knows 1 for a rollback journal
        // and 2 for WAL, so 3 makes it treat the file as read-only.
        out.seekp(18);
        out.put(writeVersion);
    };
    const char original = ReadFile(file).at(18);
    header(3);
    // Taken after the header was changed, so the later comparison finds only what the store itself
    // writes.
    const std::string locked = ReadFile(file);

    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->Writable());
    EXPECT_EQ(store->GetInt("RemainingLife"), 2);
    EXPECT_EQ(store->GetInt("HasEndedTuto"), 1);
    ASSERT_TRUE(store->Problem());
    EXPECT_EQ(store->Problem()->cause, StorageProblem::Cause::ReadOnly);
    EXPECT_EQ(store->Problem()->folder, dataDir.string());

    store->SetInt("RemainingLife", 1);
    EXPECT_FALSE(store->Flush());
    // A second change after a failed flush checks that refused changes pile up: both 1 and 5 must
    // arrive in the end.
    store->SetInt("RemainingKey", 5);
    EXPECT_FALSE(store->Flush());
    EXPECT_TRUE(ReadFile(file) == locked) << "the read-only file changed";

    // The same store goes on without being reopened, so it has to notice by itself that writing
    // works again.
    header(original);
    EXPECT_TRUE(store->Flush());
    EXPECT_FALSE(store->Problem());
    store.reset();
    auto reopened = Open();
    EXPECT_TRUE(reopened->Writable());
    EXPECT_EQ(reopened->GetInt("RemainingLife"), 1);
    EXPECT_EQ(reopened->GetInt("RemainingKey"), 5);
}

TEST_F(StoreFaultTest, AFolderThatRefusesWritingLoadsTheValuesAndSavesOnceItAllowsIt) {
    Save({{"RemainingLife", 2}});
    if (!MakeUnwritable(dataDir)) {
        GTEST_SKIP() << "this file system cannot make a folder refuse writing";
    }
    auto store = Open();
    // Undone before the first ASSERT, so that a failure there does not leave behind a folder whose
    // content cannot be removed.
    MakeWritable(dataDir);
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->Writable());
    EXPECT_EQ(store->GetInt("RemainingLife"), 2);
    ASSERT_TRUE(store->Problem());

    // The first flush has to meet a closed folder again; the one after MakeWritable then saves the
    // same change without a new SetInt.
    MakeUnwritable(dataDir);
    store->SetInt("RemainingLife", 1);
    EXPECT_FALSE(store->Flush());
    MakeWritable(dataDir);
    EXPECT_TRUE(store->Flush());
    store.reset();
    EXPECT_EQ(Open()->GetInt("RemainingLife"), 1);
}

} // namespace
} // namespace tavik
