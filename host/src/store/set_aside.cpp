/*
 * Moves or copies a database and its companion files to a fresh name next to it, so their data is
 * kept apart from the live file. Both entry points first pick a name with set_aside_name, which
 * probes every suffix so no companion collides. set_aside renames each file that exists.
 * copy_aside copies the main file and its -wal, flushes each copy to disk, then flushes the
 * folder.
 */
#include "store/set_aside.hpp"

#include <system_error>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fcntl.h>

namespace fenruda::store {
namespace fs = std::filesystem;

namespace {

// The empty suffix stands for the database file itself, so set_aside renames the main file before
// its -wal and -shm.
constexpr std::array<const char*, 3> kSuffixes{"", "-wal", "-shm"};

fs::path with_suffix(const fs::path& base, const char* suffix) {
  // Appending to the whole string keeps the existing extension: "a.db" with "-wal" gives
  // "a.db-wal".
  return fs::path(base.string() + suffix);
}

bool any_exists(const fs::path& base) {
  std::error_code ec;
  for (const char* suffix : kSuffixes) {
    if (fs::exists(fs::symlink_status(with_suffix(base, suffix), ec))) return true;
  }
  return false;
}

std::string timestamp(std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 32> text{};
  // The stamp is 15 characters plus the terminator, well inside the 32-byte buffer.
  std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
  return text.data();
}

// Durable once this returns: the copy itself, then its name in the folder.
std::error_code flush_to_disk(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {errno, std::generic_category()};
  const int rc = ::fsync(fd);
  // Saved before close, which may change errno.
  const int saved = errno;
  ::close(fd);
  return rc == 0 ? std::error_code() : std::error_code(saved, std::generic_category());
}

}  // namespace

fs::path set_aside_name(const fs::path& db, std::time_t now) {
  const std::string stem = db.string() + ".unreadable-" + timestamp(now);
  fs::path candidate = stem;
  // Numbering starts at 2: if "<stem>" or any of its companions exists, "<stem>-2" is tried, then
  // "<stem>-3", and so on.
  for (int n = 2; any_exists(candidate); ++n) candidate = stem + "-" + std::to_string(n);
  return candidate;
}

Result<fs::path> set_aside(const fs::path& db, std::time_t now) {
  const fs::path target = set_aside_name(db, now);
  for (const char* suffix : kSuffixes) {
    const fs::path from = with_suffix(db, suffix);
    std::error_code ec;
    // Absent companions are skipped, so a database with no -wal or -shm still moves.
    if (!fs::exists(fs::symlink_status(from, ec))) continue;
    fs::rename(from, with_suffix(target, suffix), ec);
    if (ec) {
      // Files renamed before the failure stay under the new name.
      return Error{ErrorCode::unavailable, "cannot move " + from.string() + " aside: " + ec.message()};
    }
  }
  return target;
}

Result<fs::path> copy_aside(const fs::path& db, std::time_t now) {
  const fs::path target = set_aside_name(db, now);
  std::error_code ec;
  for (const char* suffix : {"", "-wal"}) {
    const fs::path from = with_suffix(db, suffix);
    const fs::path to = with_suffix(target, suffix);
    if (!fs::exists(fs::symlink_status(from, ec))) continue;
    // With copy_options::none the copy fails if the target already exists, so nothing is
    // overwritten.
    fs::copy_file(from, to, fs::copy_options::none, ec);
    if (!ec) ec = flush_to_disk(to);
    if (ec) {
      // The message is kept first because the removal loop reuses ec.
      const std::string why = ec.message();
      // Every suffix under the new name is removed, including copies that already succeeded, so a
      // failed call leaves no partial set.
      for (const char* made : kSuffixes) fs::remove(with_suffix(target, made), ec);
      return Error{ErrorCode::unavailable, "cannot copy " + from.string() + " aside: " + why};
    }
  }
  // Runs after all copies, so the new names become durable in the folder.
  if (auto folder = flush_to_disk(db.parent_path())) {
    return Error{ErrorCode::unavailable, "cannot flush " + db.parent_path().string() + ": " + folder.message()};
  }
  return target;
}

}  // namespace fenruda::store
