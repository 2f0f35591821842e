/*
 * Manages the backup folder with POSIX calls. Each public method checks every name with
 * is_backup_name before the disk is touched, and turns errno values into ErrorCode::failed
 * messages, with plain words for a full disk or a folder that cannot be written. A write goes to a
 * hidden temporary made with O_EXCL and filled through the injected WriteBytes. It is then synced,
 * renamed over the target, and the folder itself is synced. list and read use lstat, so only
 * regular files count as backups.
 */
#include "backups/backup_folder.hpp"

#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <random>

#include "backups/backup_name.hpp"
#include "files/file_requests.hpp"
#include "files/text_file.hpp"
#include "platform/posix/file_descriptor.hpp"
#include "store/location.hpp"

namespace fenruda::backups {
namespace {

namespace fs = std::filesystem;

constexpr int kTemporaryNameAttempts = 16;
constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kNsPerMs = 1'000'000;

std::string reason(int error_number) {
  return std::error_code(error_number, std::generic_category()).message();
}

// The causes a user can act on, in words; anything else with the system's own.
Error disk_failure(int error_number, std::string_view what) {
  switch (error_number) {
    case ENOSPC:
    case EDQUOT: return {ErrorCode::failed, std::string(kDiskFull)};
    case EACCES:
    case EPERM:
    case EROFS: return {ErrorCode::failed, std::string(kFolderNotWritable)};
    default: return {ErrorCode::failed, std::string(what) + reason(error_number)};
  }
}

Error write_failure(int error_number) {
  return disk_failure(error_number, "The backup could not be written: ");
}

// Appended, not joined with +: GCC 12 warns wrongly (-Wrestrict) about that chain.
std::string quoted(std::string_view before, std::string_view name, std::string_view after) {
  std::string message(before);
  message.append("\"").append(name).append("\"").append(after);
  return message;
}

Error not_a_name(std::string_view name) {
  return {ErrorCode::invalid, quoted("", name, " is not a backup file name.")};
}

Error no_such_backup(std::string_view name) {
  return {ErrorCode::invalid, quoted("There is no backup named ", name, ".")};
}

using posix::FileDescriptor;

// A new file in the folder that no one else has opened. Its name begins with a
// dot, so it is never taken for a backup.
std::optional<std::pair<fs::path, int>> create_temporary(const fs::path& folder) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    std::array<char, 17> suffix{};
    // Sixteen hex digits plus the terminator fill the 17 bytes exactly, giving names like
    // ".backup-00000000000000ff.tmp".
    std::snprintf(suffix.data(), suffix.size(), "%016llx", static_cast<unsigned long long>(random()));
    auto temporary = folder / (".backup-" + std::string(suffix.data()) + ".tmp");
    // O_EXCL makes the open succeed only for a name that did not exist yet, O_NOFOLLOW refuses a
    // symbolic link at that name, and 0600 keeps the file private.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) return std::make_pair(std::move(temporary), fd);
    // Any other error, such as a folder that cannot be written, would not change with another
    // name, so the loop stops here.
    if (errno != EEXIST) return std::nullopt;
  }
  // Every attempt hit an existing name; setting errno lets the caller report this through
  // write_failure like any other failure.
  errno = EEXIST;
  return std::nullopt;
}

// 0, or the errno of the failure.
int sync_folder(const fs::path& folder) {
  const FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return errno;
  return ::fsync(dir.get()) == 0 ? 0 : errno;
}

std::int64_t modified_ms(const struct stat& info) {
  return static_cast<std::int64_t>(info.st_mtim.tv_sec) * kMsPerSecond +
         static_cast<std::int64_t>(info.st_mtim.tv_nsec) / kNsPerMs;
}

}  // namespace

// The loop resumes after a short write, retries the same call on EINTR, and reports a zero return
// as EIO so it cannot loop forever.
int write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const auto written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

BackupFolder::BackupFolder(fs::path folder, WriteBytes write) : folder_(std::move(folder)), write_(std::move(write)) {}

Result<void> BackupFolder::ensure_exists() const {
  std::error_code ec;
  // Only the parents go through create_directories, so the last step can use mkdir with mode 0700;
  // a folder that already exists keeps its own mode.
  if (folder_.has_parent_path()) fs::create_directories(folder_.parent_path(), ec);
  if (ec) return write_failure(ec.value());
  if (::mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST) return write_failure(errno);
  return {};
}

Result<void> BackupFolder::write(std::string_view name, std::string_view text) const {
  if (!is_backup_name(name)) return not_a_name(name);
  if (text.size() > kMaxBackupBytes) return Error{ErrorCode::invalid, files::too_large_message(kMaxBackupBytes)};
  if (auto made = ensure_exists(); !made) return made;
  auto created = create_temporary(folder_);
  if (!created) return write_failure(errno);
  auto& [temporary, fd] = *created;
  FileDescriptor file(fd);
  int failure = write_(file.get(), text);
  // Each step runs only if every earlier one succeeded, so failure holds the first errno.
  if (failure == 0 && ::fsync(file.get()) != 0) failure = errno;
  // close can report delayed write errors, so it must succeed before the rename makes the file
  // visible under its name.
  if (failure == 0 && file.close() != 0) failure = errno;
  // rename replaces an existing backup of that name in one step, so a reader sees either the old
  // file or the new one, never part of one.
  if (failure == 0 && ::rename(temporary.c_str(), (folder_ / name).c_str()) != 0) failure = errno;
  if (failure != 0) {
    ::unlink(temporary.c_str());
    return write_failure(failure);
  }
  // Only now is the rename itself on the disk.
  if (const int synced = sync_folder(folder_); synced != 0) return write_failure(synced);
  return {};
}

Result<std::vector<BackupFile>> BackupFolder::list() const {
  std::vector<BackupFile> found;
  std::error_code ec;
  fs::directory_iterator entries(folder_, ec);
  // Nothing written yet.
  if (ec == std::errc::no_such_file_or_directory) return found;
  if (ec) return disk_failure(ec.value(), "The backup folder could not be read: ");
  for (const auto& entry : entries) {
    auto name = entry.path().filename().string();
    if (!is_backup_name(name)) continue;
    struct stat info {};
    // A name removed meanwhile, a folder or a link is not a backup.
    if (::lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    found.push_back({std::move(name), static_cast<std::uint64_t>(info.st_size), modified_ms(info)});
  }
  std::sort(found.begin(), found.end(), [](const BackupFile& a, const BackupFile& b) {
    // Ties on time are broken by name, so the order is the same on every listing. For example,
    // "b.json" comes before "a.json" when both were written in the same millisecond.
    return a.modified_at_ms != b.modified_at_ms ? a.modified_at_ms > b.modified_at_ms : a.name > b.name;
  });
  return found;
}

Result<std::string> BackupFolder::read(std::string_view name) const {
  if (!is_backup_name(name)) return not_a_name(name);
  const auto file = folder_ / name;
  struct stat info {};
  // lstat comes first, so a link or folder at the name is answered as no such backup instead of
  // being followed by read_file.
  if (::lstat(file.c_str(), &info) != 0) {
    if (errno == ENOENT) return no_such_backup(name);
    return disk_failure(errno, "The backup could not be read: ");
  }
  if (!S_ISREG(info.st_mode)) return no_such_backup(name);
  auto bytes = files::read_file(file, kMaxBackupBytes);
  if (!bytes) return bytes.error();
  auto text = files::utf8_text(std::move(bytes).value());
  if (!text) return Error{ErrorCode::invalid, "The backup is not UTF-8 text."};
  return std::move(*text);
}

Result<void> BackupFolder::remove(const std::vector<std::string>& names) const {
  for (const auto& name : names) {
    if (!is_backup_name(name)) return not_a_name(name);
  }
  bool removed = false;
  for (const auto& name : names) {
    // Names are unlinked one by one, and a missing name is skipped. The first other error stops
    // the loop, and the names before it stay removed.
    if (::unlink((folder_ / name).c_str()) == 0) {
      removed = true;
    } else if (errno != ENOENT) {
      return disk_failure(errno, "The backup could not be removed: ");
    }
  }
  // The folder is synced only when something was actually unlinked; removing only missing names
  // does no sync.
  if (removed) {
    if (const int synced = sync_folder(folder_); synced != 0) {
      return disk_failure(synced, "The backup could not be removed: ");
    }
  }
  return {};
}

fs::path backup_folder_path(const char* xdg_data_home, const char* home, std::string_view app_id) {
  return store::data_file_path(xdg_data_home, home, app_id, "backups");
}

}  // namespace fenruda::backups
