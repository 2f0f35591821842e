#include "platform/gtk/gtk_backend.hpp"

#include <string>

#include "platform/gtk/desktop_notifier.hpp"
#include "platform/gtk/opener.hpp"
#include "platform/gtk/web_view_setup.hpp"

namespace fenruda::platform {

std::unique_ptr<AppBackend> make_backend() {
  return std::make_unique<gtk::GtkBackend>();
}

}  // namespace fenruda::platform

namespace fenruda::platform::gtk {

GtkBackend::~GtkBackend() {
  close_.reset();
  if (window_ != nullptr) gtk_widget_destroy(window_);
}

bool GtkBackend::start_impl(bool automation) {
  if (!automation) {
    // A driver's inspector address in the environment must not open a
    // remote-control port in an ordinary run.
    g_unsetenv("WEBKIT_INSPECTOR_SERVER");
    g_unsetenv("WEBKIT_INSPECTOR_HTTP_SERVER");
  }
  g_set_prgname(std::string(config::kAppId).c_str());
  g_set_application_name(std::string(config::kWindowTitle).c_str());
  return gtk_init_check(nullptr, nullptr) != FALSE;
}

void GtkBackend::create_window_impl(const WindowOptions& options) {
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  auto* window = GTK_WINDOW(window_);
  gtk_window_set_title(window, options.title.c_str());
  gtk_window_set_role(window, options.label.c_str());
  gtk_window_set_default_size(window, options.width, options.height);
  gtk_window_set_resizable(window, TRUE);
  gtk_window_set_decorated(window, TRUE);
  gtk_window_set_position(window, GTK_WIN_POS_NONE);
  g_signal_connect(window_, "destroy", G_CALLBACK(on_window_destroyed), this);
}

void GtkBackend::create_web_view_impl(const WebViewOptions& options) {
  context_ = make_web_context(options);
  content_manager_ = GObjectPtr<WebKitUserContentManager>(webkit_user_content_manager_new());
  view_ = make_web_view(context_.get(), content_manager_.get(), options.automation);
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
  close_ = std::make_unique<CloseFlow>(window_, view_);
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
  gtk_main();
  return true;
}

void GtkBackend::on_window_destroyed(GtkWidget* /*widget*/, gpointer self) {
  auto* backend = static_cast<GtkBackend*>(self);
  backend->window_ = nullptr;
  backend->view_ = nullptr;
  if (gtk_main_level() > 0) gtk_main_quit();
}

}  // namespace fenruda::platform::gtk
