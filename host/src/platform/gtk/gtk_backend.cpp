#include "platform/gtk/gtk_backend.hpp"

#include <glib-unix.h>

#include <csignal>
#include <string>
#include <utility>

#include "platform/gtk/desktop_notifier.hpp"
#include "platform/gtk/opener.hpp"
#include "platform/gtk/shortcuts.hpp"
#include "platform/gtk/single_instance.hpp"
#include "platform/gtk/web_view_setup.hpp"
#include "util/log.hpp"

namespace fenruda::platform {

std::unique_ptr<AppBackend> make_backend() {
  return std::make_unique<gtk::GtkBackend>();
}

}  // namespace fenruda::platform

namespace fenruda::platform::gtk {
namespace {

GObjectPtr<GdkPixbuf> pixbuf_of_png(const std::string& png) {
  GObjectPtr<GdkPixbufLoader> loader(gdk_pixbuf_loader_new_with_type("png", nullptr));
  if (!loader) return nullptr;
  g_autoptr(GError) error = nullptr;
  const bool read =
      gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(png.data()), png.size(), &error) != FALSE &&
      gdk_pixbuf_loader_close(loader.get(), &error) != FALSE;
  if (!read) {
    log::warn(std::string("Failed to read the built-in window icon: ") + (error != nullptr ? error->message : "?"));
    return nullptr;
  }
  return retain(gdk_pixbuf_loader_get_pixbuf(loader.get()));
}

// The installed icon when the theme has it; run from the build folder, the built-in picture.
void set_icon(GtkWindow* window, const WindowOptions& options) {
  gtk_window_set_default_icon_name(options.icon_name.c_str());
  gtk_window_set_icon_name(window, options.icon_name.c_str());
  if (gtk_icon_theme_has_icon(gtk_icon_theme_get_default(), options.icon_name.c_str()) != FALSE) return;
  if (options.icon_png.empty()) return;
  if (const auto pixbuf = pixbuf_of_png(options.icon_png)) {
    gtk_window_set_default_icon(pixbuf.get());
    gtk_window_set_icon(window, pixbuf.get());
  }
}

}  // namespace

GtkBackend::~GtkBackend() {
  for (const guint source : stop_sources_) {
    if (source != 0) g_source_remove(source);
  }
  // What it would hand over now has nowhere to go: the store may be closed.
  keeper_.reset();
  close_.reset();
  if (window_ != nullptr) gtk_widget_destroy(window_);
}

StartOutcome GtkBackend::start_impl(const StartOptions& options) {
  if (!options.automation) {
    // A driver's inspector address in the environment must not open a
    // remote-control port in an ordinary run.
    g_unsetenv("WEBKIT_INSPECTOR_SERVER");
    g_unsetenv("WEBKIT_INSPECTOR_HTTP_SERVER");
  }
  g_set_prgname(std::string(config::kAppId).c_str());
  g_set_application_name(std::string(config::kWindowTitle).c_str());
  if (gtk_init_check(nullptr, nullptr) == FALSE) return StartOutcome::no_display;
  // The X11 window class, matched against the desktop entry's StartupWMClass; set
  // after GTK starts, which makes it "Io.fenruda.Fenruda" otherwise.
  gdk_set_program_class(std::string(config::kAppId).c_str());
  auto claim = claim_instance(options.app_id, options.profile);
  if (claim.handed_over) return StartOutcome::handed_over;
  app_ = std::move(claim.app);
  if (app_) {
    g_signal_connect(app_.get(), "activate", G_CALLBACK(on_activate), this);
    g_signal_connect(app_.get(), "query-end", G_CALLBACK(on_query_end), this);
  }
  // What a session ending sends the programs still running (logind), or a
  // terminal closing sends what it started.
  stop_sources_ = {g_unix_signal_add(SIGTERM, on_stop_signal, this), g_unix_signal_add(SIGHUP, on_stop_signal, this)};
  return StartOutcome::started;
}

void GtkBackend::create_window_impl(const WindowOptions& options) {
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  auto* window = GTK_WINDOW(window_);
  gtk_window_set_title(window, options.title.c_str());
  gtk_window_set_role(window, options.label.c_str());
  gtk_window_set_resizable(window, TRUE);
  gtk_window_set_decorated(window, TRUE);
  gtk_window_set_position(window, GTK_WIN_POS_NONE);
  set_icon(window, options);
  keeper_ = std::make_unique<WindowKeeper>(window, options);
  g_signal_connect(window_, "key-press-event", G_CALLBACK(on_key_press), this);
  g_signal_connect(window_, "destroy", G_CALLBACK(on_window_destroyed), this);
  // The window keeps the application running; destroying it ends the run.
  if (app_) gtk_application_add_window(app_.get(), window);
}

void GtkBackend::create_web_view_impl(const WebViewOptions& options) {
  context_ = make_web_context(options);
  content_manager_ = GObjectPtr<WebKitUserContentManager>(webkit_user_content_manager_new());
  view_ = make_web_view(context_.get(), content_manager_.get(), options);
  keeper_->attach_view(view_);
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
  close_ = std::make_unique<CloseFlow>(window_, view_);
  web_process_ = std::make_unique<WebProcessWatch>(window_, view_);
  permissions_ = std::make_unique<PermissionGuard>(view_, std::string(config::kAppOrigin));
  if (options.automation) automation_ = std::make_unique<AutomationHook>(context_.get(), view_, options);
}

void GtkBackend::serve_scheme_impl(std::string_view scheme, SchemeServer server) {
  scheme_ = std::make_unique<SchemeBinding>(context_.get(), scheme, std::move(server));
}

void GtkBackend::attach_bridge_impl(std::string_view name, MessageHandler handler) {
  bridge_ = std::make_unique<BridgeTransport>(content_manager_.get(), view_, name, std::move(handler));
}

void GtkBackend::set_navigation_policy_impl(NavigationDecider decider) {
  navigation_ = std::make_unique<NavigationGuard>(view_, std::move(decider),
                                                  [this](const std::string& url) { open_external(url); });
}

void GtkBackend::open_external_impl(const std::string& url) {
  open_with_default_handler(url);
}

void GtkBackend::open_folder_impl(const std::filesystem::path& folder, FolderShown done) {
  show_folder(folder, std::move(done));
}

void GtkBackend::show_notification_impl(notify::Notification notification, notify::Done done) {
  show_desktop_notification(std::move(notification), std::move(done));
}

void GtkBackend::load_impl(std::string_view url) {
  webkit_web_view_load_uri(view_, std::string(url).c_str());
}

bool GtkBackend::run_impl() {
  if (window_ == nullptr || view_ == nullptr) return false;
  gtk_widget_show_all(window_);
  gtk_window_present(GTK_WINDOW(window_));
  gtk_widget_grab_focus(GTK_WIDGET(view_));
  if (app_) {
    g_application_run(G_APPLICATION(app_.get()), 0, nullptr);
  } else {
    gtk_main();
  }
  return true;
}

// The window closes as its close button would close it: the page's writes land first.
void GtkBackend::close_as_asked() {
  if (keeper_) keeper_->keep_now();
  if (close_) {
    close_->begin();
  } else if (window_ != nullptr) {
    gtk_widget_destroy(window_);
  }
}

// g_application_run activates once itself; every later activation is another
// start of this profile handing over.
void GtkBackend::on_activate(GApplication* /*app*/, gpointer self) {
  auto* backend = static_cast<GtkBackend*>(self);
  if (!std::exchange(backend->activated_, true)) return;
  log::info("another start of this profile raised the window");
  if (backend->window_ != nullptr) gtk_window_present(GTK_WINDOW(backend->window_));
}

// The session manager asks before the session ends. Logging out waits while
// the page stores its changes, and keeps waiting (the person is told why) if
// it could not store them.
void GtkBackend::on_query_end(GtkApplication* app, gpointer self) {
  auto* backend = static_cast<GtkBackend*>(self);
  log::info("the desktop session is ending: closing the window");
  if (backend->inhibit_cookie_ == 0) {
    GtkWindow* window = backend->window_ != nullptr ? GTK_WINDOW(backend->window_) : nullptr;
    backend->inhibit_cookie_ = gtk_application_inhibit(app, window, GTK_APPLICATION_INHIBIT_LOGOUT, kSavingReason);
  }
  backend->close_as_asked();
}

// Runs before the window hands the key to the page.
gboolean GtkBackend::on_key_press(GtkWidget* /*widget*/, GdkEventKey* event, gpointer self) {
  auto* backend = static_cast<GtkBackend*>(self);
  switch (shortcut_of(*event)) {
    case Shortcut::none: return FALSE;
    case Shortcut::quit:
      log::info("Ctrl+Q: closing the window");
      backend->close_as_asked();
      break;
    case Shortcut::full_screen: backend->keeper_->toggle_full_screen(); break;
    case Shortcut::zoom_in: backend->keeper_->zoom_in(); break;
    case Shortcut::zoom_out: backend->keeper_->zoom_out(); break;
    case Shortcut::zoom_reset: backend->keeper_->reset_zoom(); break;
  }
  return TRUE;
}

gboolean GtkBackend::on_stop_signal(gpointer self) {
  log::info("asked to stop: closing the window");
  static_cast<GtkBackend*>(self)->close_as_asked();
  return G_SOURCE_CONTINUE;
}

void GtkBackend::on_window_destroyed(GtkWidget* /*widget*/, gpointer self) {
  auto* backend = static_cast<GtkBackend*>(self);
  backend->window_ = nullptr;
  backend->view_ = nullptr;
  // Still registered here: the application shuts down once its last window is gone.
  if (backend->inhibit_cookie_ != 0) gtk_application_uninhibit(backend->app_.get(), backend->inhibit_cookie_);
  backend->inhibit_cookie_ = 0;
  if (gtk_main_level() > 0) gtk_main_quit();
}

}  // namespace fenruda::platform::gtk
