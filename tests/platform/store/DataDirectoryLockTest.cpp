/*
 * Takes the lock of a temporary data directory twice within one process, then across two
 * processes, and checks the state and the explanation each attempt gives. The lock lasts as long
 * as its object, so scopes decide who holds it. A forked child that is killed shows that the lock
 * also goes when no destructor runs.
 */
#include "platform/store/DataDirectoryLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/device/TempDirectory.h"

namespace qv {
namespace {

using State = DataDirectoryLock::State;

class DataDirectoryLockTest : public testing::Test {
protected:
    DataDirectoryLock Acquire() const { return DataDirectoryLock::Acquire(directory_.Path()); }
    std::string LockFile() const { return (directory_.Path() / DataDirectoryLock::kFileName).string(); }

    test::TempDirectory directory_;
};

TEST_F(DataDirectoryLockTest, OneHolderAtATimeAndTheNextOneAfterItLetsGo) {
    {
        const DataDirectoryLock first = Acquire();
        ASSERT_EQ(first.state(), State::held) << first.problem();
        // The second attempt is refused even though the holder is this same process, and the
        // message then names our own pid.
        const DataDirectoryLock second = Acquire();
        EXPECT_EQ(second.state(), State::heldByAnother);
        EXPECT_EQ(second.problem(), "process " + std::to_string(getpid()) + " holds " + LockFile());
    }
    EXPECT_EQ(Acquire().state(), State::held) << "a released lock stays taken";
}

TEST_F(DataDirectoryLockTest, AHolderKilledWithTheLockNeverBlocksTheNextStart) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(channel[0]);
        const DataDirectoryLock lock = Acquire();
        const char held = lock.state() == State::held ? 'y' : 'n';
        // The child reports once and then sleeps with the lock held until it is killed. _exit
        // skips the destructors, so the child's copy of the fixture does not remove the directory.
        if (write(channel[1], &held, 1) == 1) pause();
        _exit(1);
    }
    // With our writing end closed, the read below returns 0 instead of waiting forever if the
    // child dies early.
    close(channel[1]);
    char held = 0;
    ASSERT_EQ(read(channel[0], &held, 1), 1);
    close(channel[0]);
    ASSERT_EQ(held, 'y');
    const DataDirectoryLock whileAlive = Acquire();
    EXPECT_EQ(whileAlive.state(), State::heldByAnother);
    EXPECT_EQ(whileAlive.problem(), "process " + std::to_string(child) + " holds " + LockFile());

    kill(child, SIGKILL);
    // Waiting makes sure that the child is gone, and its lock with it, before the next attempt.
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const DataDirectoryLock afterDeath = Acquire();
    EXPECT_EQ(afterDeath.state(), State::held) << afterDeath.problem();
}

TEST_F(DataDirectoryLockTest, AMissingDirectoryIsUnavailableWithItsReason) {
    // A lock file that cannot be opened is told apart from one that another process holds.
    const DataDirectoryLock lock = DataDirectoryLock::Acquire(directory_.Path() / "missing");
    EXPECT_EQ(lock.state(), State::unavailable);
    EXPECT_NE(lock.problem().find("cannot open " + (directory_.Path() / "missing" / "store.lock").string() + ": "),
              std::string::npos)
        << lock.problem();
}

}  // namespace
}  // namespace qv
