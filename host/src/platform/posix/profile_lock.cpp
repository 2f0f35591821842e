#include "app/profile_lock.hpp"

#include <sys/file.h>
#include <system_error>
#include <unistd.h>

#include <cerrno>
#include <fcntl.h>
#include <utility>

namespace fenruda::app {
namespace {

std::string describe(const std::string& what, const std::filesystem::path& path, int error_number) {
  return what + " " + path.string() + ": " + std::error_code(error_number, std::generic_category()).message();
}

}  // namespace

ProfileLock ProfileLock::acquire(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return {State::unavailable, -1, describe("cannot create", folder, ec.value())};
  const auto file = folder / kProfileLockFile;
  // flock, not fcntl: an fcntl lock belongs to the process and goes as soon as
  // any descriptor of the file in it is closed. O_CLOEXEC: the web processes
  // started later must not keep the profile locked after this one ends.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return {State::unavailable, -1, describe("cannot open", file, errno)};
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int error_number = errno;
    ::close(fd);
    if (error_number == EWOULDBLOCK) return {State::taken, -1, {}};
    return {State::unavailable, -1, describe("cannot lock", file, error_number)};
  }
  return {State::held, fd, {}};
}

ProfileLock::ProfileLock(State state, int handle, std::string problem)
    : state_(state), handle_(handle), problem_(std::move(problem)) {}

ProfileLock::ProfileLock(ProfileLock&& other) noexcept
    : state_(other.state_), handle_(std::exchange(other.handle_, -1)), problem_(std::move(other.problem_)) {}

ProfileLock& ProfileLock::operator=(ProfileLock&& other) noexcept {
  if (this != &other) {
    release();
    state_ = other.state_;
    handle_ = std::exchange(other.handle_, -1);
    problem_ = std::move(other.problem_);
  }
  return *this;
}

ProfileLock::~ProfileLock() {
  release();
}

// Closing the file ends the lock; the file stays for the next run.
void ProfileLock::release() noexcept {
  if (handle_ >= 0) ::close(handle_);
  handle_ = -1;
}

}  // namespace fenruda::app
