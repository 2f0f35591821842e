/*
 * Saves a file by writing a fresh temporary file in the same folder and renaming it over the
 * target, and reads a file whole up to a byte limit. Saving keeps the old permission bits, follows
 * a symbolic link to the file it names, syncs the data before the rename and the folder after it,
 * and removes the temporary on any failure, so the target holds either the old contents or the
 * complete new ones. Reading refuses anything but a regular file and notices a file that grew
 * after its size was taken.
 */
#include "files/text_file.hpp"

#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <random>

#include "files/file_requests.hpp"
#include "platform/posix/file_descriptor.hpp"

namespace fenruda::files {
namespace {

namespace fs = std::filesystem;

// How many random names create_temporary tries when each one already exists; other errors stop it
// sooner.
constexpr int kTemporaryNameAttempts = 16;

std::string reason(int error_number) {
  return std::error_code(error_number, std::generic_category()).message();
}

Error save_failure(int error_number) {
  return {ErrorCode::failed, "The file could not be saved: " + reason(error_number)};
}

Error read_failure(const std::string& why) {
  return {ErrorCode::failed, "The file could not be read: " + why};
}

using posix::FileDescriptor;

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const auto written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // A write of zero bytes ends the loop as a failure rather than spinning.
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The file a link names (a link kept as the user made it), else the path itself.
fs::path replaced_file(const fs::path& path) {
  std::error_code error;
  if (!fs::is_symlink(path, error)) return path;
  auto target = fs::canonical(path, error);
  // A link that cannot be resolved, such as a dangling one, is then replaced by the new file
  // itself.
  return error ? path : target;
}

// A new, empty file beside `target` that no one else has opened.
std::optional<std::pair<fs::path, int>> create_temporary(const fs::path& folder) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    std::array<char, 17> suffix{};
    // One 64-bit draw gives 16 lowercase hex digits, and the 17th char holds the terminator; the
    // leading dot hides the file from ordinary listings.
    std::snprintf(suffix.data(), suffix.size(), "%016llx", static_cast<unsigned long long>(random()));
    auto temporary = folder / (".fenruda-" + std::string(suffix.data()) + ".tmp");
    // O_EXCL fails with EEXIST when the name is taken, so the file is never one someone else
    // opened; any other error stops the search at once and leaves errno for the caller.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return std::make_pair(std::move(temporary), fd);
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

// Writes, flushes and closes; the errno of the first failure, or 0.
int fill(FileDescriptor& file, std::string_view bytes, const std::optional<mode_t>& mode) {
  // The old mode is set before any byte is written, so no content sits under the creation mode of
  // 0666 less the umask.
  if (mode && ::fchmod(file.get(), *mode) != 0) return errno;
  // fsync before the rename puts the data on disk first, so a crash cannot leave the target
  // renamed to an empty or partial file.
  if (!write_all(file.get(), bytes) || ::fsync(file.get()) != 0) return errno;
  if (file.close() != 0) return errno;
  return 0;
}

// The rename itself is on disk only once the folder is flushed too.
void flush_folder(const fs::path& folder) {
  const FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

Result<void> replace_file(const fs::path& path, std::string_view bytes) {
  const auto target = replaced_file(path);
  // A bare file name has no parent, so the temporary goes in the current folder, on the same file
  // system as the target, where rename can replace it.
  const auto folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  struct stat existing {};
  // Only the permission bits are copied; a missing target leaves mode empty, and the temporary
  // keeps its creation mode.
  const std::optional<mode_t> mode =
      ::stat(target.c_str(), &existing) == 0 ? std::optional<mode_t>(existing.st_mode & 0777) : std::nullopt;
  auto created = create_temporary(folder);
  if (!created) return save_failure(errno);
  auto& [temporary, fd] = *created;
  FileDescriptor file(fd);
  int failure = fill(file, bytes, mode);
  // rename runs only after a clean fill and swaps the target in one step.
  if (failure == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) failure = errno;
  if (failure != 0) {
    ::unlink(temporary.c_str());
    return save_failure(failure);
  }
  // A failed folder flush is not reported, because the new contents are already in place.
  flush_folder(folder);
  return {};
}

Result<std::string> read_file(const fs::path& path, std::uint64_t max_bytes) {
  // Not blocking: a pipe chosen by mistake must not hang the window.
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.get() < 0) return read_failure(reason(errno));
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return read_failure(reason(errno));
  if (!S_ISREG(info.st_mode)) return read_failure("it is not a regular file");
  const auto too_large = [&] { return Error{ErrorCode::invalid, too_large_message(max_bytes)}; };
  if (static_cast<std::uint64_t>(info.st_size) > max_bytes) return too_large();
  // One byte more than the size seen, to notice a file that grew since.
  std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      if (filled > max_bytes) return too_large();
      // Example: a 10-byte file with a limit of 100 starts with 11 bytes of room, and reading 10
      // bytes then 0 ends with 10. If the file grew and all 11 bytes fill, the buffer grows to
      // min(101, 22) = 22, and so on up to 101, where a filled buffer means one byte past the
      // limit and too_large.
      bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(max_bytes + 1, filled * 2)));
    }
    const auto got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return read_failure(reason(errno));
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  if (filled > max_bytes) return too_large();
  bytes.resize(filled);
  return bytes;
}

}  // namespace fenruda::files
