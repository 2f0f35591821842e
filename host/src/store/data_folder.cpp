/*
 * Prepares and inspects the folder that holds the database file and its -wal and -shm companions.
 * prepare_data_folder creates the folder, checks that the folder and any existing store files can
 * be written, then restricts the folder to its owner, reporting the first problem as an
 * unavailable error. mark_folder leaves a marker file beside the database, and
 * folder_shows_earlier_use looks for that marker or other traces, so an emptied database in a used
 * folder can be told from a first run.
 */
#include "store/data_folder.hpp"

#include <system_error>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <string>

#include "util/log.hpp"

namespace fenruda::store {
namespace fs = std::filesystem;

namespace {

// The database file and the two companions kept beside it; each is checked only when present.
constexpr std::array<const char*, 3> kStoreSuffixes{"", "-wal", "-shm"};
constexpr const char* kMarkerSuffix = ".created";

// "Permission denied" -> "permission denied", to follow a colon.
std::string cause(const std::error_code& ec) {
  std::string text = ec.message();
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

Error refusal(const std::string& what, const fs::path& path, const std::error_code& ec) {
  return Error{ErrorCode::unavailable, "Fenruda cannot " + what + " " + path.string() + ": " + cause(ec) + "."};
}

std::error_code access_error(const fs::path& path, int mode) {
  if (::access(path.c_str(), mode) == 0) return {};
  return {errno, std::generic_category()};
}

}  // namespace

Result<void> prepare_data_folder(const fs::path& db) {
  const fs::path folder = db.parent_path();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return refusal("create its data folder", folder, ec);
  // Checked before the permissions below: a folder made read-only stays so.
  if (auto denied = access_error(folder, W_OK | X_OK)) return refusal("write to its data folder", folder, denied);
  for (const char* suffix : kStoreSuffixes) {
    const fs::path file = db.string() + suffix;
    // symlink_status counts a link as present even when it dangles, and access then reports the
    // problem with its target.
    if (!fs::exists(fs::symlink_status(file, ec))) continue;
    if (auto denied = access_error(file, R_OK | W_OK)) return refusal("write to its data file", file, denied);
  }
  // replace sets exactly read, write and search for the owner and nothing for group or others,
  // that is 0700.
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
  if (ec) return refusal("set the permissions of its data folder", folder, ec);
  return {};
}

bool folder_shows_earlier_use(const fs::path& db) {
  const std::string name = db.filename().string();
  std::error_code ec;
  for (fs::directory_iterator it(db.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string other = it->path().filename().string();
    // The database file itself is not counted; its marker, its companions and files starting with
    // its name plus ".unreadable-" are.
    if (other == name + kMarkerSuffix || other == name + "-wal" || other == name + "-shm" ||
        other.starts_with(name + ".unreadable-")) {
      return true;
    }
    // A folder that cannot be listed sets ec, ends the loop and counts as no earlier use.
    if (it->is_directory(ec)) return true;
  }
  return false;
}

void mark_folder(const fs::path& db) {
  const fs::path marker = db.string() + kMarkerSuffix;
  std::error_code ec;
  // An existing marker is left untouched, so repeated calls do nothing more.
  if (fs::exists(fs::symlink_status(marker, ec))) return;
  std::ofstream out(marker, std::ios::trunc);
  out << "Fenruda keeps its data in " << db.filename().string()
      << " in this folder. This file tells an emptied database from a new one.\n";
  out.close();
  // A marker that could not be written is only logged, and the caller gets no error.
  if (!out) log::warn("Failed to write " + marker.string());
}

}  // namespace fenruda::store
