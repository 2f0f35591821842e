#pragma once

#include <webkit2/webkit2.h>

#include <string_view>

#include "platform/app_backend.hpp"

namespace fenruda::platform::gtk {

// Serves the application's URI scheme from a SchemeServer. The scheme is
// marked secure (secure-context APIs work) and CORS-enabled.
class SchemeBinding {
 public:
  SchemeBinding(WebKitWebContext* context, std::string_view scheme, SchemeServer server);
  SchemeBinding(const SchemeBinding&) = delete;
  SchemeBinding& operator=(const SchemeBinding&) = delete;
  // WebKit cannot unregister a scheme: this must outlive the event loop.
  ~SchemeBinding() = default;

 private:
  static void on_request(WebKitURISchemeRequest* request, gpointer self);

  SchemeServer server_;
};

}  // namespace fenruda::platform::gtk
