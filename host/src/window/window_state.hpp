#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "window/zoom.hpp"

namespace fenruda::window {

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

// A monitor's work area, in the desktop's coordinates.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// What the window looked like when last used, kept across starts. Size and
// position are those of the normal (not maximised) window, so that leaving
// the maximised state goes back to them.
struct WindowState {
  Size size;
  std::optional<Point> position;  // none where the desktop places windows itself
  bool maximized = false;
  double zoom = kDefaultZoom;
  bool operator==(const WindowState&) const = default;
};

// Smallest window the interface is laid out for.
inline constexpr Size kMinSize{400, 300};
// Part of a window that must be on a monitor for its stored position to be used.
inline constexpr Size kMinVisible{100, 50};

std::string to_text(const WindowState& state);
// The stored text read back; nothing when it is not a stored window state.
// Fields missing or of the wrong kind are left at their defaults.
std::optional<WindowState> window_state_from_text(std::string_view text);

// The state to open the window with: a stored size that is unset or absurd
// becomes `fallback` or is clamped to the largest monitor, a position that
// leaves too little of the window on any monitor is dropped (the desktop
// places it), one partly off its monitor is moved onto it, and a zoom between
// steps goes to the nearest step.
WindowState fit_to_screens(const WindowState& stored, std::span<const Rect> work_areas, Size fallback);

}  // namespace fenruda::window
