/*
 * Moves a zoom level along the fixed step table and maps non-finite levels to the default. Levels
 * within 0.005 of a step count as that step, so rounded stored values still move one full step.
 */
#include "window/zoom.hpp"

#include <cmath>
#include <iterator>

namespace fenruda::window {
namespace {

// Levels this close count as the same step: stored text rounds them.
constexpr double kSameStep = 0.005;

}  // namespace

double zoom_in(double level) {
  if (!std::isfinite(level)) return kDefaultZoom;
  for (const double step : kZoomSteps) {
    // For example, at 1.104 the step 1.1 is not above 1.109, so zoom_in gives 1.25.
    if (step > level + kSameStep) return step;
  }
  // At or above the last step the level stays at 3.0.
  return *std::prev(std::end(kZoomSteps));
}

double zoom_out(double level) {
  if (!std::isfinite(level)) return kDefaultZoom;
  for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it) {
    if (*it < level - kSameStep) return *it;
  }
  return *std::begin(kZoomSteps);
}

double nearest_zoom_step(double level) {
  if (!std::isfinite(level)) return kDefaultZoom;
  // Starting from the default with a strict comparison keeps the earlier step on ties. For
  // example, 0.7 goes to 0.67 (0.03 away), not 0.75 (0.05 away).
  double nearest = kDefaultZoom;
  for (const double step : kZoomSteps) {
    if (std::abs(step - level) < std::abs(nearest - level)) nearest = step;
  }
  return nearest;
}

}  // namespace fenruda::window
