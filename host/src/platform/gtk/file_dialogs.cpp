#include "platform/gtk/file_dialogs.hpp"

#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace fenruda::platform::gtk {
namespace {

// Kept by the "response" handler until the dialog is finalized, so an
// answer that never comes still frees it (and with it the page's request).
struct Pending {
  PathChosen done;
  std::shared_ptr<std::string> last_folder;
};

void free_pending(gpointer data, GClosure* /*closure*/) {
  delete static_cast<Pending*>(data);
}

void on_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  auto& pending = *static_cast<Pending*>(data);
  auto done = std::exchange(pending.done, nullptr);
  std::optional<std::filesystem::path> chosen;
  // Local paths only (the chooser's default); the portal hands out local paths too.
  g_autofree char* file =
      response == GTK_RESPONSE_ACCEPT ? gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog)) : nullptr;
  if (file != nullptr) {
    chosen = std::filesystem::path(file);
    *pending.last_folder = chosen->parent_path().string();
  }
  // The reference taken when the dialog was made (GTK keeps it alive through
  // this signal); `pending` may be gone after it.
  g_object_unref(dialog);
  if (done) done(std::move(chosen));
}

std::string first_folder() {
  const char* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
  if (documents != nullptr && g_file_test(documents, G_FILE_TEST_IS_DIR)) return documents;
  return g_get_home_dir();
}

void show(GtkFileChooserNative* dialog, const std::shared_ptr<std::string>& last_folder, PathChosen done) {
  const std::string folder = last_folder->empty() ? first_folder() : *last_folder;
  gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), folder.c_str());
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  g_signal_connect_data(dialog, "response", G_CALLBACK(on_response), new Pending{std::move(done), last_folder},
                        free_pending, static_cast<GConnectFlags>(0));
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

// GTK 3 patterns match case-sensitively; ".json" must also find "BACKUP.JSON".
std::string any_case_pattern(const std::string& extension) {
  std::string pattern = "*";
  for (const char c : extension) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalpha(byte) == 0) {
      pattern += c;
      continue;
    }
    pattern += '[';
    pattern += static_cast<char>(std::tolower(byte));
    pattern += static_cast<char>(std::toupper(byte));
    pattern += ']';
  }
  return pattern;
}

GtkFileFilter* filter_for(const std::vector<std::string>& extensions) {
  GtkFileFilter* filter = gtk_file_filter_new();
  std::string name;
  for (const auto& extension : extensions) {
    gtk_file_filter_add_pattern(filter, any_case_pattern(extension).c_str());
    name += (name.empty() ? "*" : ", *") + extension;
  }
  gtk_file_filter_set_name(filter, name.c_str());
  return filter;
}

}  // namespace

void GtkFileDialogs::ask_save_path(const SaveDialog& dialog, PathChosen done) {
  GtkFileChooserNative* native =
      gtk_file_chooser_native_new("Save File", parent_(), GTK_FILE_CHOOSER_ACTION_SAVE, "_Save", "_Cancel");
  auto* chooser = GTK_FILE_CHOOSER(native);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  gtk_file_chooser_set_current_name(chooser, dialog.suggested_name.c_str());
  show(native, last_folder_, std::move(done));
}

void GtkFileDialogs::ask_open_path(const OpenDialog& dialog, PathChosen done) {
  GtkFileChooserNative* native =
      gtk_file_chooser_native_new("Open File", parent_(), GTK_FILE_CHOOSER_ACTION_OPEN, "_Open", "_Cancel");
  gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(native), filter_for(dialog.extensions));
  show(native, last_folder_, std::move(done));
}

}  // namespace fenruda::platform::gtk
