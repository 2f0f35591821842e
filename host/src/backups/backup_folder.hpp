#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "util/result.hpp"

namespace fenruda::backups {

// Nothing larger is written or read: a backup passes whole through one bridge reply.
inline constexpr std::uint64_t kMaxBackupBytes = std::uint64_t{512} * 1024 * 1024;

inline constexpr std::string_view kDiskFull = "The disk is full.";
inline constexpr std::string_view kFolderNotWritable = "The backup folder cannot be written.";

struct BackupFile {
  std::string name;
  std::uint64_t bytes = 0;
  std::int64_t modified_at_ms = 0;  // since the epoch
};

// Writes all of `bytes` to the open file; 0, or the errno of the failure.
using WriteBytes = std::function<int(int fd, std::string_view bytes)>;
int write_all(int fd, std::string_view bytes);

// The folder where the program keeps its own backup copies. Every name is
// checked with is_backup_name; a bad one is refused (ErrorCode::invalid)
// before the disk is touched. Failures of the disk are ErrorCode::failed with
// the cause in words. Not thread-safe: one caller at a time.
class BackupFolder {
 public:
  explicit BackupFolder(std::filesystem::path folder, WriteBytes write = write_all);

  [[nodiscard]] const std::filesystem::path& path() const { return folder_; }

  // Creates the folder (0700) when it is missing.
  [[nodiscard]] Result<void> ensure_exists() const;
  // Whole or not at all: a temporary file beside it, synced, renamed over the
  // name, then the folder synced. On any failure the temporary is removed and
  // an older file of that name stays as it was. The file is 0600.
  [[nodiscard]] Result<void> write(std::string_view name, std::string_view text) const;
  // The backups, newest first (equal times: the greater name first). Files
  // whose names are not backup names, temporaries included, are left out.
  [[nodiscard]] Result<std::vector<BackupFile>> list() const;
  [[nodiscard]] Result<std::string> read(std::string_view name) const;
  // Every name is checked before any is removed; a missing one is no error.
  [[nodiscard]] Result<void> remove(const std::vector<std::string>& names) const;

 private:
  std::filesystem::path folder_;
  WriteBytes write_;
};

// $XDG_DATA_HOME/<app_id>/backups, by the same rules as the record store.
std::filesystem::path backup_folder_path(const char* xdg_data_home, const char* home, std::string_view app_id);

}  // namespace fenruda::backups
