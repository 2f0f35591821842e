#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <string>

#include "platform/app_backend.hpp"

namespace fenruda::platform::gtk {

// Puts every navigation and new-window request of the web view through the
// link policy: follow it, hand it to the system, or drop it. Target "_blank"
// links arrive as new-window policy decisions; window.open() calls arrive as
// "create" requests, which never get a second view.
class NavigationGuard {
 public:
  using Opener = std::function<void(const std::string& url)>;

  NavigationGuard(WebKitWebView* view, NavigationDecider decider, Opener opener);
  NavigationGuard(const NavigationGuard&) = delete;
  NavigationGuard& operator=(const NavigationGuard&) = delete;
  ~NavigationGuard();

 private:
  static gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   gpointer self);
  static GtkWidget* on_create(WebKitWebView* view, WebKitNavigationAction* action, gpointer self);
  // Applies the verdict's side effects; true if WebKit may go on.
  bool carry_out(const links::Navigation& navigation);

  WebKitWebView* view_;
  NavigationDecider decider_;
  Opener opener_;
  gulong policy_signal_ = 0;
  gulong create_signal_ = 0;
};

// What WebKit tells about a navigation, in the link policy's terms.
links::Navigation describe(WebKitNavigationAction* action, const char* document_url, bool new_window);

}  // namespace fenruda::platform::gtk
