#pragma once

namespace fenruda::window {

// The page zoom steps, as browsers offer them: 50 % to 300 %.
inline constexpr double kZoomSteps[] = {0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
inline constexpr double kDefaultZoom = 1.0;

// The step above / below `level` (the level itself at either end). A level
// between two steps moves to the next step in that direction.
double zoom_in(double level);
double zoom_out(double level);
// The step nearest a stored level; the default for anything not a number.
double nearest_zoom_step(double level);

}  // namespace fenruda::window
