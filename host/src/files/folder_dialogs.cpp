/*
 * Answers file dialogs at once from one fixed folder, with no user involved: a save goes straight
 * to a path inside it, and an open goes to the newest matching file that newest_file finds. Both
 * methods call `done` before returning.
 */
#include "files/folder_dialogs.hpp"

#include "files/file_requests.hpp"

namespace fenruda::files {

namespace fs = std::filesystem;

std::optional<fs::path> newest_file(const fs::path& folder, const std::vector<std::string>& extensions) {
  std::optional<std::pair<fs::file_time_type, fs::path>> newest;
  std::error_code error;
  // Errors arrive as error codes: a missing folder or a failed step ends the loop quietly, keeping
  // whatever was found so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const auto& entry = *it;
    std::error_code entry_error;
    if (!entry.is_regular_file(entry_error) || !has_extension(entry.path().filename().string(), extensions)) continue;
    const auto modified = entry.last_write_time(entry_error);
    if (entry_error) continue;
    std::pair candidate(modified, entry.path());
    // Pairs compare time first and then path, so of two files written at the same instant the one
    // whose path sorts last wins.
    if (!newest || candidate > *newest) newest = std::move(candidate);
  }
  if (!newest) return std::nullopt;
  return newest->second;
}

void FolderDialogs::ask_save_path(const platform::SaveDialog& dialog, platform::PathChosen done) {
  done(folder_ / dialog.suggested_name);
}

void FolderDialogs::ask_open_path(const platform::OpenDialog& dialog, platform::PathChosen done) {
  done(newest_file(folder_, dialog.extensions));
}

}  // namespace fenruda::files
