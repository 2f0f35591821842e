#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/config.hpp"
#include "assets/asset_table.hpp"
#include "bridge/responder.hpp"
#include "links/link_policy.hpp"
#include "notify/notification.hpp"
#include "platform/file_dialog_backend.hpp"
#include "util/result.hpp"
#include "window/window_state.hpp"

namespace fenruda::platform {

// Receives the window's state once it has settled after a change, and at close.
using KeepWindowState = std::function<void(const window::WindowState&)>;

struct WindowOptions {
  std::string label;
  std::string title;
  int width = 0;  // the size of a first start
  int height = 0;
  std::string icon_name;  // looked up in the icon theme
  std::string icon_png;   // shown when the theme has no `icon_name` (a run from the build folder)
  // The state kept from the last run, as stored: the backend fits it to the monitors.
  std::optional<window::WindowState> remembered;
  KeepWindowState keep_state;  // may be empty: nothing is kept
};

struct WebViewOptions {
  std::string app_id;  // names the per-user web data folders
  std::string product_name;
  config::Version version{};
  bool automation = false;
  // Composite with GL; otherwise the page is painted without it.
  bool gpu = true;
  // Keeps the page's own data in memory only, for a run that must leave the
  // profile as it found it.
  bool ephemeral = false;
};

struct StartOptions {
  std::string app_id;
  // Names the profile (its data folder): a start finds the copy already
  // running this profile, and leaves copies of other profiles alone.
  std::string profile;
  bool automation = false;
};

enum class StartOutcome {
  started,      // this process shows the window
  handed_over,  // a copy already running this profile was raised; nothing more to do
  no_display,   // no windowing system to connect to
};

// Runs once, later, on the event loop: whether the folder could be shown.
using FolderShown = std::function<void(Result<void>)>;

// Answers a request for a URI on the application's scheme.
using SchemeServer = std::function<Result<assets::ServedAsset>(std::string_view uri)>;
// Receives one bridge request with the URL of the page that sent it. A message
// the backend could not read arrives as a discarded value.
using MessageHandler =
    std::function<void(const bridge::Json& request, std::string_view document_url, bridge::Send send)>;
using NavigationDecider = std::function<links::Verdict(const links::Navigation&)>;

// The native window and web view. Portable code talks to this; each
// platform supplies one implementation, picked at build time.
class AppBackend {
 public:
  AppBackend(const AppBackend&) = delete;
  AppBackend& operator=(const AppBackend&) = delete;
  virtual ~AppBackend() = default;

  // Connects to the windowing system and claims the profile's one window:
  // when a copy of the program already shows it, that window is raised and
  // the caller should end.
  StartOutcome start(const StartOptions& options) { return start_impl(options); }
  void create_window(const WindowOptions& options) { create_window_impl(options); }
  void create_web_view(const WebViewOptions& options) { create_web_view_impl(options); }
  void serve_scheme(std::string_view scheme, SchemeServer server) { serve_scheme_impl(scheme, std::move(server)); }
  void attach_bridge(std::string_view name, MessageHandler handler) { attach_bridge_impl(name, std::move(handler)); }
  void set_navigation_policy(NavigationDecider decider) { set_navigation_policy_impl(std::move(decider)); }
  // Hands a URL to the system's default handler (browser, mail, phone).
  void open_external(const std::string& url) { open_external_impl(url); }
  // Shows a folder in the system's file manager (through the portal when sandboxed).
  void open_folder(const std::filesystem::path& folder, FolderShown done) { open_folder_impl(folder, std::move(done)); }
  // Shows a desktop notification; `done` runs later, on the event loop, with the outcome.
  void show_notification(notify::Notification notification, notify::Done done) {
    show_notification_impl(std::move(notification), std::move(done));
  }
  // The system's save and open dialogs, modal to the window; they live as long as the backend.
  FileDialogBackend& file_dialogs() { return file_dialogs_impl(); }
  void load(std::string_view url) { load_impl(url); }
  // Runs the event loop until the window has closed; false if it could not run.
  // The desktop session ending, or the process being asked to stop, closes the
  // window the way its close button does: the page's writes land first.
  bool run() { return run_impl(); }

 protected:
  AppBackend() = default;

  virtual StartOutcome start_impl(const StartOptions& options) = 0;
  virtual void create_window_impl(const WindowOptions& options) = 0;
  virtual void create_web_view_impl(const WebViewOptions& options) = 0;
  virtual void serve_scheme_impl(std::string_view scheme, SchemeServer server) = 0;
  virtual void attach_bridge_impl(std::string_view name, MessageHandler handler) = 0;
  virtual void set_navigation_policy_impl(NavigationDecider decider) = 0;
  virtual void open_external_impl(const std::string& url) = 0;
  virtual void open_folder_impl(const std::filesystem::path& folder, FolderShown done) = 0;
  virtual void show_notification_impl(notify::Notification notification, notify::Done done) = 0;
  virtual FileDialogBackend& file_dialogs_impl() = 0;
  virtual void load_impl(std::string_view url) = 0;
  virtual bool run_impl() = 0;
};

// Defined by the backend compiled into this build.
std::unique_ptr<AppBackend> make_backend();

}  // namespace fenruda::platform
