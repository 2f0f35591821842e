#include "links/link_policy.hpp"

#include <gtest/gtest.h>

#include "links/url.hpp"

namespace fenruda::links {
namespace {

constexpr const char* kApp = "fenruda://app";
constexpr const char* kDoc = "fenruda://app/index.html";

TEST(Url, Origins) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"https://Example.COM/path?q#f", "https://example.com"},
      {"https://example.com:443/", "https://example.com"},
      {"http://example.com:80", "http://example.com"},
      {"https://example.com:8443/x", "https://example.com:8443"},
      {"https://user:pw@example.com/", "https://example.com"},
      {"http://[::1]:8080/", "http://[::1]:8080"},
      {"fenruda://app/index.html", "fenruda://app"},
      {"FENRUDA://APP", "fenruda://app"},
      {"mailto:someone@example.com", std::nullopt},
      {"tel:+3312345678", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"data:text/html,hi", std::nullopt},
      {"file:///etc/passwd", std::nullopt},
      {"about:blank", std::nullopt},
      {"/relative/path", std::nullopt},
      {"", std::nullopt},
      {"1http://x", std::nullopt},
  };
  for (const auto& [url, origin] : cases) EXPECT_EQ(origin_of(url), origin) << url;
  EXPECT_FALSE(same_origin("mailto:a@b.c", "mailto:a@b.c")) << "opaque origins never match";
}

struct Case {
  const char* name = nullptr;
  Navigation navigation;
  Decision expected{};
};

Navigation click(const char* url, bool blank, Modifiers mods = {}, MouseButton button = MouseButton::primary) {
  return {url, kDoc, blank, NavigationType::link_click, button, mods};
}

Navigation scripted(const char* url, bool new_window, NavigationType type = NavigationType::other) {
  return {url, kDoc, new_window, type, MouseButton::none, {}};
}

TEST(LinkPolicy, DecisionTable) {
  const Modifiers ctrl{.ctrl = true};
  const Modifiers shift{.shift = true};
  const Modifiers meta{.meta = true};
  const Modifiers alt{.alt = true};
  const Modifiers ctrl_alt{.ctrl = true, .alt = true};
  const Case cases[] = {
      // Anchors with target "_blank".
      {"_blank https, primary", click("https://aistudio.google.com/app/apikey", true), Decision::open_externally},
      {"_blank http, primary", click("http://example.com/", true), Decision::open_externally},
      {"_blank mailto", click("mailto:help@example.com", true), Decision::open_externally},
      {"_blank tel", click("tel:+331234", true), Decision::open_externally},
      {"_blank javascript:", click("javascript:alert(1)", true), Decision::refuse},
      {"_blank file:", click("file:///etc/passwd", true), Decision::refuse},
      {"_blank data:", click("data:text/html,x", true), Decision::refuse},
      {"_blank same origin", click("fenruda://app/settings", true), Decision::refuse},
      {"_blank https, Meta held", click("https://example.com/", true, meta), Decision::refuse},
      {"_blank https, Alt held", click("https://example.com/", true, alt), Decision::refuse},
      {"_blank https, Ctrl+Alt held", click("https://example.com/", true, ctrl_alt), Decision::refuse},
      {"_blank https, middle button", click("https://example.com/", true, {}, MouseButton::middle), Decision::refuse},
      {"_blank https, secondary button", click("https://example.com/", true, {}, MouseButton::secondary),
       Decision::refuse},
      {"_blank https, keyboard", click("https://example.com/", true, {}, MouseButton::none), Decision::refuse},
      // Anchors without a target.
      {"Ctrl https", click("https://example.com/", false, ctrl), Decision::open_externally},
      {"Shift https", click("https://example.com/", false, shift), Decision::open_externally},
      {"Ctrl same origin stays", click("fenruda://app/recipes", false, ctrl), Decision::follow},
      {"Ctrl javascript:", click("javascript:void(0)", false, ctrl), Decision::refuse},
      {"plain https never leaves the app", click("https://example.com/", false), Decision::refuse},
      {"Meta https", click("https://example.com/", false, meta), Decision::refuse},
      {"plain same origin", click("fenruda://app/index.html#x", false), Decision::follow},
      {"plain mailto", click("mailto:support@example.com", false), Decision::open_externally},
      {"plain tel", click("tel:+331234", false), Decision::open_externally},
      {"plain file:", click("file:///etc/passwd", false), Decision::refuse},
      // Script and other navigations.
      {"window.open https", scripted("https://docs.google.com/", true), Decision::open_externally},
      {"window.open mailto", scripted("mailto:a@example.com", true), Decision::open_externally},
      {"window.open javascript:", scripted("javascript:alert(1)", true), Decision::refuse},
      {"window.open same origin", scripted("fenruda://app/x", true), Decision::refuse},
      {"window.open about:blank", scripted("about:blank", true), Decision::refuse},
      {"location = mailto", scripted("mailto:a@example.com", false), Decision::open_externally},
      {"location = https", scripted("https://example.com/", false), Decision::refuse},
      {"form to https", scripted("https://example.com/", false, NavigationType::form_submit), Decision::refuse},
      {"initial load", scripted("fenruda://app/index.html", false), Decision::follow},
      {"reload", scripted("fenruda://app/index.html", false, NavigationType::reload), Decision::follow},
      {"other host on app scheme", scripted("fenruda://evil/index.html", false), Decision::refuse},
      {"empty frame", scripted("about:blank", false), Decision::follow},
  };
  for (const auto& c : cases) EXPECT_EQ(decide(c.navigation, kApp).decision, c.expected) << c.name;
}

TEST(LinkPolicy, HandoffComparesWithTheDocumentNotTheApplication) {
  // A document on another origin (should one ever load) cannot hand off
  // links to its own origin, but still hands off others.
  Navigation nav = click("https://example.com/a", true);
  nav.document_url = "https://example.com/";
  EXPECT_EQ(decide(nav, kApp).decision, Decision::refuse);
  nav.url = "https://other.example/";
  EXPECT_EQ(decide(nav, kApp).decision, Decision::open_externally);
}

TEST(LinkPolicy, HandoffProtocols) {
  for (const char* url : {"https://x", "HTTP://x", "mailto:a@b", "tel:1"}) EXPECT_TRUE(is_handoff_protocol(url)) << url;
  for (const char* url : {"javascript:x", "file:///x", "fenruda://app/", "ftp://x", "httpsx://x", "", "https"}) {
    EXPECT_FALSE(is_handoff_protocol(url)) << url;
  }
}

}  // namespace
}  // namespace fenruda::links
