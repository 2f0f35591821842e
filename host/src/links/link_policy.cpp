#include "links/link_policy.hpp"

#include <algorithm>

#include "links/url.hpp"

namespace fenruda::links {
namespace {

bool has_scheme(std::string_view url, std::initializer_list<std::string_view> schemes) {
  const auto scheme = scheme_of(url);
  if (!scheme) return false;
  return std::ranges::any_of(schemes, [&](std::string_view candidate) { return *scheme == candidate; });
}

bool leaves_document(const Navigation& nav) {
  return is_handoff_protocol(nav.url) && !same_origin(nav.url, nav.document_url);
}

// A plain primary click on a "_blank" anchor, or on any anchor with Ctrl or
// Shift (which ask the browser for another window).
bool is_link_handoff(const Navigation& nav) {
  const auto& mods = nav.modifiers;
  return nav.type == NavigationType::link_click && nav.button == MouseButton::primary && !mods.meta && !mods.alt &&
         (nav.new_window || mods.ctrl || mods.shift) && leaves_document(nav);
}

bool is_app_origin(std::string_view url, std::string_view app_origin) {
  const auto origin = origin_of(url);
  return origin && *origin == app_origin;
}

}  // namespace

bool is_handoff_protocol(std::string_view url) {
  return has_scheme(url, {"http", "https", "mailto", "tel"});
}

Verdict decide(const Navigation& nav, std::string_view app_origin) {
  if (is_link_handoff(nav)) return {Decision::open_externally, "outside link"};
  if (nav.new_window) {
    // The application has exactly one web view: a window-open call for an
    // outside page goes to the system; any other new window is dropped.
    if (nav.type != NavigationType::link_click && leaves_document(nav)) {
      return {Decision::open_externally, "window-open request"};
    }
    return {Decision::refuse, "no second window"};
  }
  if (is_app_origin(nav.url, app_origin)) return {Decision::follow, "application document"};
  if (has_scheme(nav.url, {"mailto", "tel"})) return {Decision::open_externally, "mail or phone link"};
  // about:blank and about:srcdoc are what empty and inline frames load.
  if (nav.url == "about:blank" || nav.url == "about:srcdoc") return {Decision::follow, "empty frame"};
  return {Decision::refuse, "outside the application origin"};
}

}  // namespace fenruda::links
