/*
 * Tests `ProfileLock`, where `acquire(folder)` gives a lock whose state is held, taken or
 * unavailable. `state_in_child` runs `acquire` in a forked process and passes the state back as
 * its exit status, so the tests can check exclusion between processes. The tests cover release
 * when the holder is destroyed, killed, moved or assigned over. They also cover creating the
 * folder, the lock file's owner-only permissions, and folders where no lock can be had.
 */
#include "app/profile_lock.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "temp_dir.hpp"

namespace fenruda::app {
namespace {

namespace fs = std::filesystem;
using State = ProfileLock::State;
using testing::TempDir;

// What acquire() says in another process, which then ends as `end` says.
State state_in_child(
    const fs::path& folder, const std::function<void()>& end = [] {}) {
  // The child returns through `_exit`, so it never returns into the test runner or runs its exit
  // handlers.
  const pid_t child = fork();
  if (child == 0) {
    const auto lock = ProfileLock::acquire(folder);
    end();
    // The state is cast to an int to serve as the exit status, so its values must fit in the range
    // an exit status can carry.
    _exit(static_cast<int>(lock.state()));
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child that ended by a signal counts as unavailable, which no case here expects, so that test
  // fails.
  return WIFEXITED(status) ? static_cast<State>(WEXITSTATUS(status)) : State::unavailable;
}

TEST(ProfileLock, OneHolderAtATimeUntilItLetsGo) {
  const TempDir dir;
  {
    const auto first = ProfileLock::acquire(dir.path());
    EXPECT_EQ(first.state(), State::held);
    // A second open of the lock file conflicts even within one process.
    EXPECT_EQ(ProfileLock::acquire(dir.path()).state(), State::taken);
    EXPECT_EQ(state_in_child(dir.path()), State::taken);
  }
  // `first` was destroyed when the block ended, so another process can now take the lock.
  EXPECT_EQ(state_in_child(dir.path()), State::held);
  EXPECT_EQ(ProfileLock::acquire(dir.path()).state(), State::held);
}

TEST(ProfileLock, AKilledHolderLeavesTheProfileFree) {
  const TempDir dir;
  const pid_t child = fork();
  if (child == 0) {
    const auto lock = ProfileLock::acquire(dir.path());
    // `SIGKILL` runs no destructor. The next acquire succeeding shows that the lock does not rely
    // on cleanup code to be freed.
    if (lock.state() == State::held) raise(SIGKILL);
    // This is reached only when the child did not hold the lock. It ends with a normal exit, which
    // the assertion below catches.
    _exit(1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child never held the lock";
  EXPECT_EQ(ProfileLock::acquire(dir.path()).state(), State::held);
}

TEST(ProfileLock, CreatesTheFolderAndLeavesTheLockFileForTheNextRun) {
  const TempDir dir;
  const auto folder = dir.path() / "data" / "io.fenruda.Fenruda";
  { EXPECT_EQ(ProfileLock::acquire(folder).state(), State::held); }
  EXPECT_TRUE(fs::is_regular_file(folder / kProfileLockFile));
  // Only the owner may read and write the lock file; all other permission bits are clear.
  EXPECT_EQ(fs::status(folder / kProfileLockFile).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ProfileLock::acquire(folder).state(), State::held);
}

TEST(ProfileLock, AMoveKeepsTheLockAndAnAssignmentLetsTheOldOneGo) {
  const TempDir dir;
  const auto folder = dir.path() / "a";
  const auto other = dir.path() / "b";
  auto moved = ProfileLock::acquire(folder);
  {
    // Moving the lock keeps `folder` locked, as the child's `taken` answer shows.
    const ProfileLock taken_over(std::move(moved));
    EXPECT_EQ(taken_over.state(), State::held);
    EXPECT_EQ(state_in_child(folder), State::taken);
    auto assigned = ProfileLock::acquire(other);
    assigned = ProfileLock::acquire(folder);  // taken: `other` is let go
    EXPECT_EQ(assigned.state(), State::taken);
    // `other` became free when the assignment replaced the lock that held it.
    EXPECT_EQ(state_in_child(other), State::held);
    EXPECT_EQ(state_in_child(folder), State::taken);
  }
  // Destroying `taken_over` at the end of the block frees `folder`.
  EXPECT_EQ(state_in_child(folder), State::held);
}

// Cases where no lock can be had at all: the caller goes on and lets the store
// name the folder it cannot use.
using Spoil = std::function<fs::path(const fs::path& root)>;
// Each parameter is a test name and a function that spoils a fresh root and returns the folder to
// pass to `acquire`.
class ProfileLockUnavailable : public ::testing::TestWithParam<std::pair<const char*, Spoil>> {};

TEST_P(ProfileLockUnavailable, SaysWhyAndNamesThePath) {
  const TempDir dir;
  const auto folder = GetParam().second(dir.path());
  const auto lock = ProfileLock::acquire(folder);
  EXPECT_EQ(lock.state(), State::unavailable);
  // The problem text must contain the folder's path, so the user can tell which folder is
  // unusable.
  EXPECT_NE(lock.problem().find(folder.string()), std::string::npos) << lock.problem();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileLockUnavailable,
    ::testing::Values(std::pair<const char*, Spoil>{"FolderIsAFile",
                                                    [](const fs::path& root) {
                                                      // A plain file sits where the profile folder should
                                                      // be.
                                                      testing::write_file(root / "data", "not a folder");
                                                      return root / "data";
                                                    }},
                      std::pair<const char*, Spoil>{"LockFileIsALink",
                                                    [](const fs::path& root) {
                                                      testing::write_file(root / "elsewhere", "");
                                                      // The lock file's name is a symbolic link, and the
                                                      // lock must refuse it rather than follow it.
                                                      fs::create_symlink(root / "elsewhere", root / kProfileLockFile);
                                                      return root;
                                                    }},
                      std::pair<const char*, Spoil>{"LockFileIsAFolder",
                                                    [](const fs::path& root) {
                                                      // The lock file's name is taken by a folder.
                                                      fs::create_directory(root / kProfileLockFile);
                                                      return root;
                                                    }}),
    [](const auto& test) { return std::string(test.param.first); });

}  // namespace
}  // namespace fenruda::app
