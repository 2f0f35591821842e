#pragma once

#include <string>
#include <string_view>

namespace fenruda::links {

enum class Decision {
  open_externally,  // hand the URL to the system's default handler
  follow,           // let the web view load it
  refuse,           // do nothing
};

enum class NavigationType { link_click, form_submit, back_forward, reload, other };
enum class MouseButton { none, primary, middle, secondary };

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
};

struct Navigation {
  std::string url;
  std::string document_url;  // the document that starts the navigation
  bool new_window = false;   // target "_blank" or a window-open call
  NavigationType type = NavigationType::other;
  MouseButton button = MouseButton::none;
  Modifiers modifiers;
};

struct Verdict {
  Decision decision;
  std::string_view reason;  // for the log
};

// http:, https:, mailto: or tel: — the only URLs given to the system.
bool is_handoff_protocol(std::string_view url);

// What to do with a navigation in a web view that must stay on `app_origin`.
Verdict decide(const Navigation& navigation, std::string_view app_origin);

}  // namespace fenruda::links
