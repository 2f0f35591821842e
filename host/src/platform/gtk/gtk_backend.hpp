/*
 * Linux backend of AppBackend: one GTK window holding one WebKitGTK view. start_impl claims the
 * profile on the session bus and hooks SIGTERM and SIGHUP. create_window_impl and then
 * create_web_view_impl build the window, the web context and the content manager, which the
 * scheme, bridge and navigation helpers then attach to. run_impl blocks in GApplication or
 * gtk_main. Ctrl+Q, the stop signals and the session's query-end all go through close_as_asked.
 * When the window is destroyed, window_ and view_ are cleared, any logout inhibition is released
 * and gtk_main is quit.
 */
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <array>
#include <memory>

#include "platform/app_backend.hpp"
#include "platform/gtk/automation_hook.hpp"
#include "platform/gtk/bridge_transport.hpp"
#include "platform/gtk/close_flow.hpp"
#include "platform/gtk/file_dialogs.hpp"
#include "platform/gtk/gobject_ptr.hpp"
#include "platform/gtk/navigation_guard.hpp"
#include "platform/gtk/permission_guard.hpp"
#include "platform/gtk/scheme_binding.hpp"
#include "platform/gtk/web_process_watch.hpp"
#include "platform/gtk/window_keeper.hpp"

namespace fenruda::platform::gtk {

// GTK 3 window with one WebKitGTK web view, run by a GtkApplication so that a
// second start of the same profile raises it instead.
class GtkBackend final : public AppBackend {
 public:
  GtkBackend() = default;
  GtkBackend(const GtkBackend&) = delete;
  GtkBackend& operator=(const GtkBackend&) = delete;
  ~GtkBackend() override;

 protected:
  StartOutcome start_impl(const StartOptions& options) override;
  void create_window_impl(const WindowOptions& options) override;
  // Must follow create_window_impl, because it uses keeper_ and window_.
  void create_web_view_impl(const WebViewOptions& options) override;
  // Must follow create_web_view_impl, because it registers on context_.
  void serve_scheme_impl(std::string_view scheme, SchemeServer server) override;
  void attach_bridge_impl(std::string_view name, MessageHandler handler) override;
  void set_navigation_policy_impl(NavigationDecider decider) override;
  void open_external_impl(const std::string& url) override;
  void open_folder_impl(const std::filesystem::path& folder, FolderShown done) override;
  void show_notification_impl(notify::Notification notification, notify::Done done) override;
  // The reference stays valid as long as the backend does, because dialogs_ is a member.
  FileDialogBackend& file_dialogs_impl() override { return dialogs_; }
  void load_impl(std::string_view url) override;
  // Returns false, showing nothing, unless both the window and the view exist; otherwise it blocks
  // until the run ends.
  bool run_impl() override;

 private:
  // Shown to the person by the session while logout is held back.
  static constexpr const char* kSavingReason = "Saving your changes";

  static void on_window_destroyed(GtkWidget* widget, gpointer self);
  static void on_activate(GApplication* app, gpointer self);
  static void on_query_end(GtkApplication* app, gpointer self);
  static gboolean on_stop_signal(gpointer self);
  static gboolean on_key_press(GtkWidget* widget, GdkEventKey* event, gpointer self);
  // Saves the window state through keeper_, then starts CloseFlow, or destroys the window directly
  // when there is no view.
  void close_as_asked();

  // Declared first: outlives the window it runs.
  GObjectPtr<GtkApplication> app_;
  // The first activate comes from this process's own g_application_run and is ignored; later ones
  // raise the window.
  bool activated_ = false;
  guint inhibit_cookie_ = 0;             // while logging out waits for this window
  std::array<guint, 2> stop_sources_{};  // SIGTERM, SIGHUP
  GtkWidget* window_ = nullptr;          // owned by GTK's toplevel list until destroyed
  WebKitWebView* view_ = nullptr;        // owned by window_
  GObjectPtr<WebKitWebContext> context_;
  GObjectPtr<WebKitUserContentManager> content_manager_;
  std::unique_ptr<SchemeBinding> scheme_;
  std::unique_ptr<BridgeTransport> bridge_;
  std::unique_ptr<NavigationGuard> navigation_;
  std::unique_ptr<PermissionGuard> permissions_;
  std::unique_ptr<CloseFlow> close_;
  std::unique_ptr<AutomationHook> automation_;
  std::unique_ptr<WebProcessWatch> web_process_;
  std::unique_ptr<WindowKeeper> keeper_;
  // Dialogs get the window as parent only while it exists; after it is destroyed they get nullptr.
  GtkFileDialogs dialogs_{[this] { return window_ != nullptr ? GTK_WINDOW(window_) : nullptr; }};
};

}  // namespace fenruda::platform::gtk
