#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/file_dialog_backend.hpp"

namespace fenruda::platform::gtk {

// GtkFileChooserNative: the desktop portal's dialogs where GTK uses the
// portal (in a sandbox, or with GTK_USE_PORTAL=1), GTK's own otherwise.
// Modal to the window and answered from the main loop, never a nested one.
// Each opens in the folder last chosen in this run, at first in Documents (or home).
class GtkFileDialogs final : public FileDialogBackend {
 public:
  // `parent` gives the window the dialogs belong to (null while there is none).
  explicit GtkFileDialogs(std::function<GtkWindow*()> parent) : parent_(std::move(parent)) {}

  void ask_save_path(const SaveDialog& dialog, PathChosen done) override;
  void ask_open_path(const OpenDialog& dialog, PathChosen done) override;

 private:
  std::function<GtkWindow*()> parent_;
  std::shared_ptr<std::string> last_folder_ = std::make_shared<std::string>();
};

}  // namespace fenruda::platform::gtk
