/*
 * Starts URIs with the desktop's default handler through GIO's asynchronous launch, using a launch
 * context from the default GDK display. Each callback receives, as user data, something it then
 * owns: a g_strdup copy of the URL, or a heap-held FolderShown that it calls and frees.
 */
#include "platform/gtk/opener.hpp"

#include <gio/gio.h>
#include <gtk/gtk.h>

#include <memory>

#include "platform/gtk/gobject_ptr.hpp"
#include "util/log.hpp"

namespace fenruda::platform::gtk {
namespace {

void on_launched(GObject* /*source*/, GAsyncResult* result, gpointer data) {
  // Takes ownership of the copy made with g_strdup in open_with_default_handler, freeing it when
  // the callback returns.
  g_autofree char* url = static_cast<char*>(data);
  g_autoptr(GError) error = nullptr;
  if (!g_app_info_launch_default_for_uri_finish(result, &error)) {
    log::warn(std::string("Failed to open ") + url + ": " + error->message);
  }
}

void on_folder_shown(GObject* /*source*/, GAsyncResult* result, gpointer data) {
  // Reclaims what held.release() gave away, so done runs exactly once and is then freed.
  const std::unique_ptr<FolderShown> done(static_cast<FolderShown*>(data));
  g_autoptr(GError) error = nullptr;
  if (g_app_info_launch_default_for_uri_finish(result, &error)) return (*done)({});
  log::warn(std::string("Failed to show the backup folder: ") + error->message);
  (*done)(Error{ErrorCode::unavailable, std::string("The folder could not be shown: ") + error->message});
}

}  // namespace

void show_folder(const std::filesystem::path& folder, FolderShown done) {
  g_autoptr(GError) error = nullptr;
  g_autofree char* uri = g_filename_to_uri(folder.c_str(), nullptr, &error);
  // Conversion fails for a relative path; done is then called at once, before show_folder returns.
  if (uri == nullptr) {
    return done(Error{ErrorCode::unavailable, std::string("The folder could not be shown: ") + error->message});
  }
  GObjectPtr<GdkAppLaunchContext> launch(gdk_display_get_app_launch_context(gdk_display_get_default()));
  auto held = std::make_unique<FolderShown>(std::move(done));
  g_app_info_launch_default_for_uri_async(uri, G_APP_LAUNCH_CONTEXT(launch.get()), nullptr, on_folder_shown,
                                          held.release());
}

void open_with_default_handler(const std::string& url) {
  GObjectPtr<GdkAppLaunchContext> launch(gdk_display_get_app_launch_context(gdk_display_get_default()));
  log::info("opening " + url + " with the system handler");
  // Asynchronous: looking up and starting the handler must not stall the window.
  g_app_info_launch_default_for_uri_async(url.c_str(), G_APP_LAUNCH_CONTEXT(launch.get()), nullptr, on_launched,
                                          g_strdup(url.c_str()));
}

}  // namespace fenruda::platform::gtk
