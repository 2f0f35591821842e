#include "platform/gtk/web_view_setup.hpp"

#include <string>

namespace fenruda::platform::gtk {
namespace {

std::string user_folder(const char* base, const std::string& app_id) {
  g_autofree char* path = g_build_filename(base, app_id.c_str(), "webkit", nullptr);
  return path;
}

GObjectPtr<WebKitSettings> make_settings(bool gpu) {
  GObjectPtr<WebKitSettings> settings(webkit_settings_new());
  webkit_settings_set_enable_developer_extras(settings.get(), FALSE);
  webkit_settings_set_javascript_can_access_clipboard(settings.get(), TRUE);
  // The interface logs its failures to the console; keep them visible.
  webkit_settings_set_enable_write_console_messages_to_stdout(settings.get(), TRUE);
  // Without a GPU to use, WebKit would composite through GL in software, which costs far
  // more than painting without it: a screen of photo tiles took seconds to appear.
  webkit_settings_set_hardware_acceleration_policy(
      settings.get(), gpu ? WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS : WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  return settings;
}

}  // namespace

GObjectPtr<WebKitWebContext> make_web_context(const WebViewOptions& options) {
  const auto data_dir = user_folder(g_get_user_data_dir(), options.app_id);
  const auto cache_dir = user_folder(g_get_user_cache_dir(), options.app_id);
  GObjectPtr<WebKitWebsiteDataManager> data(
      options.ephemeral ? webkit_website_data_manager_new_ephemeral()
                        : webkit_website_data_manager_new("base-data-directory", data_dir.c_str(),
                                                          "base-cache-directory", cache_dir.c_str(), nullptr));
  GObjectPtr<WebKitWebContext> context(webkit_web_context_new_with_website_data_manager(data.get()));
  webkit_web_context_set_cache_model(context.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  webkit_web_context_set_automation_allowed(context.get(), options.automation ? TRUE : FALSE);
  return context;
}

WebKitWebView* make_web_view(WebKitWebContext* context, WebKitUserContentManager* content,
                             const WebViewOptions& options) {
  const auto settings = make_settings(options.gpu);
  // No "create" handler here: NavigationGuard answers it, and WebKit's
  // default answer is no new view as well.
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                                            content, "settings", settings.get(), "is-controlled-by-automation",
                                            options.automation ? TRUE : FALSE, nullptr));
  return view;
}

}  // namespace fenruda::platform::gtk
