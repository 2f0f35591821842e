#pragma once

#include <webkit2/webkit2.h>

#include <string>

#include "platform/app_backend.hpp"

namespace fenruda::platform::gtk {

// Lets a WebDriver session (WebKitWebDriver) drive the one existing web view
// instead of asking for new ones.
class AutomationHook {
 public:
  AutomationHook(WebKitWebContext* context, WebKitWebView* view, const WebViewOptions& options);
  AutomationHook(const AutomationHook&) = delete;
  AutomationHook& operator=(const AutomationHook&) = delete;
  ~AutomationHook();

 private:
  static void on_started(WebKitWebContext* context, WebKitAutomationSession* session, gpointer self);
  static WebKitWebView* on_create_web_view(WebKitAutomationSession* session, gpointer self);

  WebKitWebContext* context_;
  WebKitWebView* view_;
  std::string name_;
  config::Version version_;
  gulong signal_id_ = 0;
};

}  // namespace fenruda::platform::gtk
