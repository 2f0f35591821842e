#include "window/window_state.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace fenruda::window {
namespace {

using Json = nlohmann::json;

// Used when no monitor is known: larger than any screen in use.
constexpr int kMaxSide = 16384;

// Reads an integer field that fits in an int. The value is read as long long and range-checked, so
// 3000000000 is dropped rather than wrapped.
std::optional<int> whole_number(const Json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end() || !found->is_number_integer()) return std::nullopt;
  const auto value = found->get<long long>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

// Lengths of the overlap of two spans, computed in long long so start plus length cannot overflow.
// For example, [0,100) and [50,200) give 50, and disjoint spans give 0.
int overlap(int start_a, int length_a, int start_b, int length_b) {
  const long long end =
      std::min<long long>(static_cast<long long>(start_a) + length_a, static_cast<long long>(start_b) + length_b);
  return static_cast<int>(std::max<long long>(0, end - std::max(start_a, start_b)));
}

// Maxima are taken per side, so monitors of 1920x1080 and 1080x1920 give 1920x1920.
Size largest_area(std::span<const Rect> work_areas) {
  Size largest{};
  for (const auto& area : work_areas) {
    if (area.width <= 0 || area.height <= 0) continue;
    largest.width = std::max(largest.width, area.width);
    largest.height = std::max(largest.height, area.height);
  }
  // A width of 0 means no area had both sides positive, including when the list is empty.
  if (largest.width == 0) return {kMaxSide, kMaxSide};
  return largest;
}

// Clamps a stored size to the largest monitor. For example, 0x0 takes the fallback. With 3000x200
// on 1920x1080 the result is 1920x300. With a 320x240 monitor the lower bound becomes min(400,
// 320) = 320.
Size fit_size(Size stored, Size fallback, Size largest) {
  const Size wanted = stored.width > 0 && stored.height > 0 ? stored : fallback;
  // A monitor smaller than the minimum still gets a window that fits on it.
  return {std::clamp(wanted.width, std::min(kMinSize.width, largest.width), largest.width),
          std::clamp(wanted.height, std::min(kMinSize.height, largest.height), largest.height)};
}

std::optional<Point> fit_position(Point stored, Size size, std::span<const Rect> work_areas) {
  const Rect* best = nullptr;
  long long best_shown = 0;
  for (const auto& area : work_areas) {
    const int across = overlap(stored.x, size.width, area.x, area.width);
    const int down = overlap(stored.y, size.height, area.y, area.height);
    // A window smaller than the minimum visible part must be shown whole along that side: an
    // 80-wide window needs all 80 across.
    if (across < std::min(kMinVisible.width, size.width) || down < std::min(kMinVisible.height, size.height)) continue;
    const long long shown = static_cast<long long>(across) * down;
    // The strict comparison keeps the earlier area when two show equal parts.
    if (shown > best_shown) {
      best = &area;
      best_shown = shown;
    }
  }
  if (best == nullptr) return std::nullopt;
  // Pulled fully onto its monitor, top-left corner first when it is larger.
  const int x = std::max(best->x, std::min(stored.x, best->x + best->width - size.width));
  const int y = std::max(best->y, std::min(stored.y, best->y + best->height - size.height));
  return Point{x, y};
}

}  // namespace

std::string to_text(const WindowState& state) {
  Json out = {
      {"width", state.size.width}, {"height", state.size.height}, {"maximized", state.maximized}, {"zoom", state.zoom}};
  if (state.position) {
    out["x"] = state.position->x;
    out["y"] = state.position->y;
  }
  return out.dump();
}

std::optional<WindowState> window_state_from_text(std::string_view text) {
  // Parses without a callback and with exceptions off: bad text yields a discarded value instead
  // of throwing.
  const auto parsed = Json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  WindowState state;
  // Missing sizes become 0, which fit_size treats as unset and replaces with the fallback.
  state.size = {whole_number(parsed, "width").value_or(0), whole_number(parsed, "height").value_or(0)};
  const auto x = whole_number(parsed, "x");
  const auto y = whole_number(parsed, "y");
  // A position needs both coordinates; one alone is ignored.
  if (x && y) state.position = Point{*x, *y};
  if (const auto found = parsed.find("maximized"); found != parsed.end() && found->is_boolean()) {
    state.maximized = found->get<bool>();
  }
  if (const auto found = parsed.find("zoom"); found != parsed.end() && found->is_number()) {
    state.zoom = found->get<double>();
  }
  return state;
}

WindowState fit_to_screens(const WindowState& stored, std::span<const Rect> work_areas, Size fallback) {
  WindowState fitted;
  fitted.size = fit_size(stored.size, fallback, largest_area(work_areas));
  // Placement uses the already clamped size, so the pull onto the monitor matches the window that
  // will open.
  if (stored.position) fitted.position = fit_position(*stored.position, fitted.size, work_areas);
  fitted.maximized = stored.maximized;
  fitted.zoom = nearest_zoom_step(stored.zoom);
  return fitted;
}

}  // namespace fenruda::window
