#pragma once

#include <filesystem>
#include <string>

namespace fenruda::app {

// An exclusive lock on a profile's data folder, held for the whole run: while
// one process holds it, no other opens that profile's store, whichever session
// bus (if any) each of them is on. The operating system lets it go when the
// process ends, however it ends.
class ProfileLock {
 public:
  enum class State {
    held,         // this process has the profile
    taken,        // another process has it
    unavailable,  // could not be locked at all (see problem())
  };

  // Locks `folder` through a lock file in it, creating the folder if needed.
  // Never waits for the other process.
  static ProfileLock acquire(const std::filesystem::path& folder);

  ProfileLock() = default;
  ProfileLock(ProfileLock&& other) noexcept;
  ProfileLock& operator=(ProfileLock&& other) noexcept;
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;
  ~ProfileLock();

  [[nodiscard]] State state() const { return state_; }
  // Why the lock is unavailable, for the log.
  [[nodiscard]] const std::string& problem() const { return problem_; }

 private:
  ProfileLock(State state, int handle, std::string problem);
  void release() noexcept;

  State state_ = State::unavailable;
  int handle_ = -1;  // the open lock file while held
  std::string problem_;
};

// The name of the lock file in the data folder.
inline constexpr const char* kProfileLockFile = "fenruda.lock";

}  // namespace fenruda::app
