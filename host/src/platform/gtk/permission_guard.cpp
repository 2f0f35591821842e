/*
 * Answers the view's permission-request signal. Geolocation is decided by permissions::allows from
 * the shown document's URI and the application's origin; every other request kind is left to
 * WebKit. A weak pointer on the view lets the destructor skip disconnecting once the view is gone.
 */
#include "platform/gtk/permission_guard.hpp"

#include "permissions/permission_policy.hpp"
#include "util/log.hpp"

namespace fenruda::platform::gtk {

PermissionGuard::PermissionGuard(WebKitWebView* view, std::string app_origin)
    : view_(view), app_origin_(std::move(app_origin)) {
  signal_ = g_signal_connect(view_, "permission-request", G_CALLBACK(on_permission_request), this);
  g_object_add_weak_pointer(G_OBJECT(view_), reinterpret_cast<gpointer*>(&view_));
}

PermissionGuard::~PermissionGuard() {
  if (view_ == nullptr) return;  // the view went first, taking the handler along
  g_signal_handler_disconnect(view_, signal_);
  g_object_remove_weak_pointer(G_OBJECT(view_), reinterpret_cast<gpointer*>(&view_));
}

gboolean PermissionGuard::on_permission_request(WebKitWebView* view, WebKitPermissionRequest* request, gpointer self) {
  // FALSE lets other handlers or WebKit's default answer non-geolocation requests.
  if (!WEBKIT_IS_GEOLOCATION_PERMISSION_REQUEST(request)) return FALSE;
  const char* uri = webkit_web_view_get_uri(view);
  // With no URI loaded, an empty document is passed on to the policy.
  const std::string document = uri != nullptr ? uri : "";
  if (permissions::allows(permissions::Kind::geolocation, document, static_cast<PermissionGuard*>(self)->app_origin_)) {
    webkit_permission_request_allow(request);
  } else {
    log::info("denied geolocation to " + document);
    webkit_permission_request_deny(request);
  }
  return TRUE;
}

}  // namespace fenruda::platform::gtk
