/*
 * Checks that a data directory can be held by one lock at a time, and that the hold ends with its
 * owner, whether that is a destroyed object or a killed process. The second test forks a child
 * that takes the lock and reports through a pipe before the parent tries.
 */
#include "platform/DataDirectoryLock.h"

#include "tests/support/TempDirectory.h"

#include <csignal>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavik {
namespace {

TEST(DataDirectoryLock, OneGameAtATimeAndTheNextOnceTheFirstIsGone) {
    testing::TempDirectory dir;
    auto first = std::make_unique<DataDirectoryLock>(dir.Path());
    ASSERT_TRUE(first->Held()) << first->Reason();
    const DataDirectoryLock second(dir.Path());
    EXPECT_EQ(second.Status(), DataDirectoryLock::State::InUse);
    // Both locks belong to this process, so the holder named is the test itself: the lock excludes
    // a second object, not just a second process.
    EXPECT_EQ(second.Reason(),
              "another game (process " + std::to_string(getpid()) + ") is running on it");
    first.reset();
    EXPECT_TRUE(DataDirectoryLock(dir.Path()).Held());
}

// A game killed outright leaves its lock file behind, but not its lock.
TEST(DataDirectoryLock, AKilledGameDoesNotBlockTheNextStart) {
    testing::TempDirectory dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        const DataDirectoryLock lock(dir.Path());
        const char held = lock.Held() ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1) {
            // _exit skips the test framework's own shutdown, which belongs to the parent.
            _exit(1);
        }
        for (;;) {
            pause();
        }
    }
    char held = 0;
    // Blocks until the child has tried the lock, so the next check cannot run too early.
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    EXPECT_EQ(DataDirectoryLock(dir.Path()).Status(), DataDirectoryLock::State::InUse);
    kill(game, SIGKILL);
    // Waits until the child is really gone; kill alone only sends the signal.
    waitpid(game, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_TRUE(std::filesystem::exists(dir / DataDirectoryLock::FILE_NAME));
    EXPECT_TRUE(DataDirectoryLock(dir.Path()).Held());
}

} // namespace
} // namespace tavik
