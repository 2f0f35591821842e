#pragma once

#include <webkit2/webkit2.h>

#include "platform/app_backend.hpp"
#include "platform/gtk/gobject_ptr.hpp"

namespace fenruda::platform::gtk {

// Web context with persistent per-user data and cache folders named by the
// application identifier, or keeping nothing on disk when ephemeral.
GObjectPtr<WebKitWebContext> make_web_context(const WebViewOptions& options);

// The application's one web view (floating reference, for a container).
WebKitWebView* make_web_view(WebKitWebContext* context, WebKitUserContentManager* content,
                             const WebViewOptions& options);

}  // namespace fenruda::platform::gtk
