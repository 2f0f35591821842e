/*
 * Listens for the web context's automation-started signal; when a WebDriver session begins, it
 * tags the session with the product name and version and answers each create-web-view request with
 * the one existing view.
 */
#include "platform/gtk/automation_hook.hpp"

#include "util/log.hpp"

namespace fenruda::platform::gtk {

AutomationHook::AutomationHook(WebKitWebContext* context, WebKitWebView* view, const WebViewOptions& options)
    : context_(context), view_(view), name_(options.product_name), version_(options.version) {
  // The weak pointer sets view_ to null if the view is finalized first, so the destructor and
  // on_create_web_view both see that.
  g_object_add_weak_pointer(G_OBJECT(view_), reinterpret_cast<gpointer*>(&view_));
  signal_id_ = g_signal_connect(context_, "automation-started", G_CALLBACK(on_started), this);
}

AutomationHook::~AutomationHook() {
  g_signal_handler_disconnect(context_, signal_id_);
  if (view_ != nullptr) g_object_remove_weak_pointer(G_OBJECT(view_), reinterpret_cast<gpointer*>(&view_));
}

void AutomationHook::on_started(WebKitWebContext* /*context*/, WebKitAutomationSession* session, gpointer self) {
  auto* hook = static_cast<AutomationHook*>(self);
  log::info("automation session started");
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, hook->name_.c_str());
  webkit_application_info_set_version(info, hook->version_.major, hook->version_.minor, hook->version_.micro);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_web_view), self);
}

WebKitWebView* AutomationHook::on_create_web_view(WebKitAutomationSession* /*session*/, gpointer self) {
  // Returns the same view for every request, or null once the view is gone.
  return static_cast<AutomationHook*>(self)->view_;
}

}  // namespace fenruda::platform::gtk
