#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/file_dialog_backend.hpp"

namespace fenruda::files {

// The newest file directly in `folder` with one of the extensions (ties go
// to the name sorting last); nothing when there is none or no such folder.
std::optional<std::filesystem::path> newest_file(const std::filesystem::path& folder,
                                                 const std::vector<std::string>& extensions);

// Dialogs answered at once from one folder, for the end-to-end tests
// (--automation-files): a save goes to <folder>/<suggested name>, an open
// takes the newest file there with an accepted extension.
class FolderDialogs final : public platform::FileDialogBackend {
 public:
  explicit FolderDialogs(std::filesystem::path folder) : folder_(std::move(folder)) {}

  void ask_save_path(const platform::SaveDialog& dialog, platform::PathChosen done) override;
  void ask_open_path(const platform::OpenDialog& dialog, platform::PathChosen done) override;

 private:
  std::filesystem::path folder_;
};

}  // namespace fenruda::files
