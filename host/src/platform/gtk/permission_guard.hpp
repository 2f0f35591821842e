#pragma once

#include <webkit2/webkit2.h>

#include <string>

namespace fenruda::platform::gtk {

// Answers the web view's permission requests: geolocation for the
// application's own documents. Without a location service the page's
// geolocation call then fails through its own error path.
class PermissionGuard {
 public:
  PermissionGuard(WebKitWebView* view, std::string app_origin);
  PermissionGuard(const PermissionGuard&) = delete;
  PermissionGuard& operator=(const PermissionGuard&) = delete;
  ~PermissionGuard();

 private:
  static gboolean on_permission_request(WebKitWebView* view, WebKitPermissionRequest* request, gpointer self);

  WebKitWebView* view_;
  std::string app_origin_;
  gulong signal_ = 0;
};

}  // namespace fenruda::platform::gtk
