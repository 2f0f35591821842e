/*
 * Turns each navigation WebKit reports into a links::Navigation, asks the decider, and applies the
 * verdict. decide-policy covers ordinary navigations and new-window actions; create covers
 * window.open. Both handlers share carry_out. A weak pointer on the view lets the guard tell
 * whether the view is already gone.
 */
#include "platform/gtk/navigation_guard.hpp"

#include "util/log.hpp"

namespace fenruda::platform::gtk {
namespace {

// Resubmitted forms count as form submissions; every other WebKit type maps to other.
links::NavigationType navigation_type(WebKitNavigationType type) {
  switch (type) {
    case WEBKIT_NAVIGATION_TYPE_LINK_CLICKED: return links::NavigationType::link_click;
    case WEBKIT_NAVIGATION_TYPE_FORM_SUBMITTED:
    case WEBKIT_NAVIGATION_TYPE_FORM_RESUBMITTED: return links::NavigationType::form_submit;
    case WEBKIT_NAVIGATION_TYPE_BACK_FORWARD: return links::NavigationType::back_forward;
    case WEBKIT_NAVIGATION_TYPE_RELOAD: return links::NavigationType::reload;
    default: return links::NavigationType::other;
  }
}

// Any number but buttons 1 to 3, including 0 for a navigation not started by the mouse, maps to
// none.
links::MouseButton mouse_button(guint button) {
  switch (button) {
    case GDK_BUTTON_PRIMARY: return links::MouseButton::primary;
    case GDK_BUTTON_MIDDLE: return links::MouseButton::middle;
    case GDK_BUTTON_SECONDARY: return links::MouseButton::secondary;
    default: return links::MouseButton::none;
  }
}

// Alt is read from GDK_MOD1_MASK, and meta is set by either the Meta or the Super key.
links::Modifiers modifiers(guint state) {
  return {.shift = (state & GDK_SHIFT_MASK) != 0,
          .ctrl = (state & GDK_CONTROL_MASK) != 0,
          .alt = (state & GDK_MOD1_MASK) != 0,
          .meta = (state & (GDK_META_MASK | GDK_SUPER_MASK)) != 0};
}

}  // namespace

// document_url is the page now shown, not the target. A null target or document becomes an empty
// string.
links::Navigation describe(WebKitNavigationAction* action, const char* document_url, bool new_window) {
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  return {.url = uri != nullptr ? uri : "",
          .document_url = document_url != nullptr ? document_url : "",
          .new_window = new_window,
          .type = navigation_type(webkit_navigation_action_get_navigation_type(action)),
          .button = mouse_button(webkit_navigation_action_get_mouse_button(action)),
          .modifiers = modifiers(webkit_navigation_action_get_modifiers(action))};
}

NavigationGuard::NavigationGuard(WebKitWebView* view, NavigationDecider decider, Opener opener)
    : view_(view), decider_(std::move(decider)), opener_(std::move(opener)) {
  policy_signal_ = g_signal_connect(view_, "decide-policy", G_CALLBACK(on_decide_policy), this);
  create_signal_ = g_signal_connect(view_, "create", G_CALLBACK(on_create), this);
  // GObject sets view_ to null when the view is finalized; the destructor checks this.
  g_object_add_weak_pointer(G_OBJECT(view_), reinterpret_cast<gpointer*>(&view_));
}

NavigationGuard::~NavigationGuard() {
  if (view_ == nullptr) return;  // the view went first, taking the handlers along
  g_signal_handler_disconnect(view_, policy_signal_);
  g_signal_handler_disconnect(view_, create_signal_);
  g_object_remove_weak_pointer(G_OBJECT(view_), reinterpret_cast<gpointer*>(&view_));
}

// open_externally still returns false, so the view stays on its page while the system handler
// opens the URL. The return after the switch covers any value outside the enum.
bool NavigationGuard::carry_out(const links::Navigation& navigation) {
  const auto verdict = decider_(navigation);
  switch (verdict.decision) {
    case links::Decision::follow: return true;
    case links::Decision::open_externally: opener_(navigation.url); return false;
    case links::Decision::refuse:
      log::info("refused navigation to " + navigation.url + " (" + std::string(verdict.reason) + ")");
      return false;
  }
  return false;
}

gboolean NavigationGuard::on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                           WebKitPolicyDecisionType type, gpointer self) {
  // Response (MIME) decisions are left to WebKit's default by returning FALSE.
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  // Target "_blank" links come as this type, which is why new_window is set here.
  const bool new_window = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
  if (static_cast<NavigationGuard*>(self)->carry_out(describe(action, webkit_web_view_get_uri(view), new_window))) {
    webkit_policy_decision_use(decision);
  } else {
    webkit_policy_decision_ignore(decision);
  }
  // TRUE tells WebKit that this handler has used or ignored the decision.
  return TRUE;
}

// The verdict only matters for its side effect: the boolean is dropped, and returning nullptr
// means no second view is ever made.
GtkWidget* NavigationGuard::on_create(WebKitWebView* view, WebKitNavigationAction* action, gpointer self) {
  static_cast<NavigationGuard*>(self)->carry_out(describe(action, webkit_web_view_get_uri(view), true));
  return nullptr;
}

}  // namespace fenruda::platform::gtk
