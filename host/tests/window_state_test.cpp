/*
 * Table-driven tests for three things: restoring a saved window, reading and writing its saved
 * text, and stepping through zoom levels. The parameterised suite gives fit_to_screens a stored
 * state and a list of monitor work areas, with kFirstStart as the fallback size, and compares the
 * result with the expected state field by field. The text tests check that to_text and
 * window_state_from_text undo each other, and that malformed fields reset to defaults. The zoom
 * tests walk zoom_in and zoom_out along kZoomSteps.
 */
#include "window/window_state.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

#include "window/zoom.hpp"

namespace fenruda::window {
namespace {

constexpr Size kFirstStart{1400, 800};
constexpr Rect kLaptopArea{0, 0, 1920, 1050};
// A second monitor to the left of the first, taller, its top higher.
constexpr Rect kLeftArea{-1280, -200, 1280, 1400};

// Arguments follow the WindowState field order of size, position, maximized and zoom, so the
// defaults give an unplaced, unmaximised window at zoom 1.0.
WindowState at(int width, int height, std::optional<Point> position = std::nullopt, bool maximized = false,
               double zoom = 1.0) {
  return {{width, height}, position, maximized, zoom};
}

// The name becomes the test's name through the lambda at the end of the instantiation, so it must
// be unique and contain only letters, digits and underscores.
struct FitCase {
  const char* name;
  WindowState stored;
  std::vector<Rect> monitors;
  WindowState expected;
};

class FitToScreens : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitToScreens, GivesAWindowThatCanBeSeenAndUsed) {
  const auto& c = GetParam();
  EXPECT_EQ(fit_to_screens(c.stored, c.monitors, kFirstStart), c.expected);
}

// Worked case partly_off_is_pulled_on: a 1000x700 window at (1500,600) in a 1920x1050 area is
// moved to x = 1920-1000 = 920 and y = 1050-700 = 350. In the two-monitor case the window spans x
// -300..700, so 300 columns fall on the left monitor and 700 on the laptop. The laptop wins and x
// is clamped to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitToScreens,
    ::testing::Values(
        FitCase{"nothing_stored", WindowState{}, {kLaptopArea}, at(1400, 800)},
        FitCase{"kept_as_it_was",
                at(1000, 700, Point{50, 60}, false, 1.25),
                {kLaptopArea},
                at(1000, 700, Point{50, 60}, false, 1.25)},
        FitCase{"negative_size", at(-5, 700, Point{10, 10}), {kLaptopArea}, at(1400, 800, Point{10, 10})},
        FitCase{"zero_height", at(900, 0), {kLaptopArea}, at(1400, 800)},
        FitCase{"too_small_to_use", at(120, 40), {kLaptopArea}, at(400, 300)},
        FitCase{"huge", at(100000, 90000, Point{0, 0}), {kLaptopArea}, at(1920, 1050, Point{0, 0})},
        FitCase{"first_start_larger_than_the_monitor", WindowState{}, {{0, 0, 1280, 720}}, at(1280, 720)},
        FitCase{"monitor_smaller_than_the_minimum", at(1000, 700), {{0, 0, 320, 240}}, at(320, 240)},
        FitCase{"far_off_to_the_right", at(1000, 700, Point{5000, 100}), {kLaptopArea}, at(1000, 700)},
        FitCase{"above_the_screen", at(1000, 700, Point{100, -2000}), {kLaptopArea}, at(1000, 700)},
        FitCase{"only_a_sliver_left_on_screen", at(1000, 700, Point{1900, 100}), {kLaptopArea}, at(1000, 700)},
        FitCase{
            "partly_off_is_pulled_on", at(1000, 700, Point{1500, 600}), {kLaptopArea}, at(1000, 700, Point{920, 350})},
        FitCase{"on_the_left_monitor",
                at(1000, 700, Point{-1200, -150}),
                {kLaptopArea, kLeftArea},
                at(1000, 700, Point{-1200, -150})},
        FitCase{"left_monitor_unplugged", at(1000, 700, Point{-1200, -150}), {kLaptopArea}, at(1000, 700)},
        FitCase{"across_two_monitors_goes_to_the_larger_share",
                at(1000, 700, Point{-300, 100}),
                {kLaptopArea, kLeftArea},
                at(1000, 700, Point{0, 100})},
        FitCase{"no_monitor_known_keeps_the_size_only", at(1000, 700, Point{10, 10}), {}, at(1000, 700)},
        FitCase{"maximised_keeps_the_size_to_return_to",
                at(1000, 700, Point{40, 30}, true),
                {kLaptopArea},
                at(1000, 700, Point{40, 30}, true)},
        FitCase{"zoom_between_steps",
                at(1000, 700, std::nullopt, false, 1.3),
                {kLaptopArea},
                at(1000, 700, std::nullopt, false, 1.25)},
        FitCase{"zoom_out_of_range",
                at(1000, 700, std::nullopt, false, 40),
                {kLaptopArea},
                at(1000, 700, std::nullopt, false, 3.0)},
        FitCase{"zoom_not_a_number",
                at(1000, 700, std::nullopt, false, std::numeric_limits<double>::quiet_NaN()),
                {kLaptopArea},
                at(1000, 700)}),
    [](const ::testing::TestParamInfo<FitCase>& param_info) { return std::string(param_info.param.name); });

TEST(WindowStateText, RoundTrips) {
  // The first state sets every field, including a negative position, maximised and a non-default
  // zoom. The second leaves position unset, so the round trip must keep an absent position absent.
  const WindowState cases[] = {at(1000, 700, Point{-1200, -150}, true, 0.67), at(800, 600)};
  for (const auto& state : cases) EXPECT_EQ(window_state_from_text(to_text(state)), state) << to_text(state);
}

TEST(WindowStateText, WrongFieldsFallBackAndNonObjectsAreUnreadable) {
  // Text that is not a JSON object gives nullopt. An object gives a state in which any field of
  // the wrong type, with a fraction, or outside int range keeps its default. An "x" without a "y"
  // leaves position unset.
  const std::pair<const char*, std::optional<WindowState>> cases[] = {
      {"", std::nullopt},
      {"not json", std::nullopt},
      {"[1000, 700]", std::nullopt},
      {"null", std::nullopt},
      {"{}", WindowState{}},
      {R"({"width": "1000", "height": 700})", at(0, 700)},
      {R"({"width": 1e20, "height": 99999999999})", at(0, 0)},
      {R"({"width": 1000.5, "height": 700})", at(0, 700)},
      {R"({"width": 1000, "height": 700, "x": 5})", at(1000, 700)},
      {R"({"width": 1000, "height": 700, "maximized": "yes", "zoom": "big"})", at(1000, 700)},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(window_state_from_text(text), expected) << text;
}

TEST(Zoom, StepsAlongTheLadderAndStopsAtItsEnds) {
  struct Case {
    double from;
    double in;
    double out;
  };
  // An input below or above the ladder moves to its nearest end, as with 0.2 to 0.5 and 9.0 to
  // 3.0. 0.6700001 counts as the step 0.67 itself, so zoom_out goes on to 0.5 instead of stopping
  // at 0.67.
  const Case cases[] = {
      {1.0, 1.1, 0.9},  {0.5, 0.67, 0.5}, {3.0, 3.0, 2.5},
      {1.3, 1.5, 1.25},  // between two steps: to the next one either way
      {0.2, 0.5, 0.5},  {9.0, 3.0, 3.0},  {0.6700001, 0.75, 0.5},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(zoom_in(c.from), c.in) << c.from;
    EXPECT_DOUBLE_EQ(zoom_out(c.from), c.out) << c.from;
  }
  // Inputs that are not finite reset to kDefaultZoom instead of stepping.
  EXPECT_DOUBLE_EQ(zoom_in(std::nan("")), kDefaultZoom);
  EXPECT_DOUBLE_EQ(zoom_out(std::numeric_limits<double>::infinity()), kDefaultZoom);
}

TEST(Zoom, EveryStepIsReachedFromTheDefault) {
  std::vector<double> seen = {kDefaultZoom};
  // This loop ends only because zoom_out returns its input at the lowest step. Prepending each new
  // level and then appending the zoom_in levels must rebuild kZoomSteps exactly, which shows that
  // no step is skipped or repeated.
  for (double level = kDefaultZoom; zoom_out(level) != level;) seen.insert(seen.begin(), level = zoom_out(level));
  for (double level = kDefaultZoom; zoom_in(level) != level;) seen.push_back(level = zoom_in(level));
  EXPECT_EQ(seen, std::vector<double>(std::begin(kZoomSteps), std::end(kZoomSteps)));
}

}  // namespace
}  // namespace fenruda::window
