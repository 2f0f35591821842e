#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fenruda::platform {

struct SaveDialog {
  std::string suggested_name;  // a plain file name
  std::string mime_type;
};

struct OpenDialog {
  std::vector<std::string> extensions;  // ".json"
};

// Runs once, later, with the chosen path, or nothing when the user cancelled.
using PathChosen = std::function<void(std::optional<std::filesystem::path>)>;

// The system's save and open dialogs. They answer on the event loop and never
// wait for the user in a call: the page keeps talking to the host meanwhile.
class FileDialogBackend {
 public:
  FileDialogBackend(const FileDialogBackend&) = delete;
  FileDialogBackend& operator=(const FileDialogBackend&) = delete;
  virtual ~FileDialogBackend() = default;

  // Asks where to save, offering the suggested name; confirms an overwrite itself.
  virtual void ask_save_path(const SaveDialog& dialog, PathChosen done) = 0;
  // Asks for one existing file with one of the extensions.
  virtual void ask_open_path(const OpenDialog& dialog, PathChosen done) = 0;

 protected:
  FileDialogBackend() = default;
};

}  // namespace fenruda::platform
