#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// What happens when the page's web process ends on its own. Kept free of GTK
// so the rules are tested without a display.
namespace fenruda::platform::gtk {

enum class PageStop { crashed, out_of_memory };

// A stopped page is reloaded, but not when it stopped already within the last
// minute: a page that stops at every start would otherwise reload forever.
class RestartBudget {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kQuietPeriod = std::chrono::minutes(1);

  // Notes a stop at `now`; true when the page may be reloaded without asking.
  bool may_reload(Clock::time_point now) {
    const bool too_soon = last_stop_.has_value() && now - *last_stop_ < kQuietPeriod;
    last_stop_ = now;
    return !too_soon;
  }

 private:
  std::optional<Clock::time_point> last_stop_;
};

// The fragment the reloaded page reads to tell the person why it flashed.
inline std::string_view restart_mark(PageStop why) {
  return why == PageStop::out_of_memory ? "restarted=memory" : "restarted=crashed";
}

// `start_url` without any fragment, marked with why the page was reloaded. A
// fragment never reaches the scheme server, so the same page is served.
inline std::string restarted_url(std::string_view start_url, PageStop why) {
  const auto hash = start_url.find('#');
  std::string url(start_url.substr(0, hash));
  url += '#';
  url += restart_mark(why);
  return url;
}

inline std::string_view stop_reason(PageStop why) {
  return why == PageStop::out_of_memory ? "it ran out of memory" : "it crashed";
}

// The native message after a second stop; the page cannot show anything then.
inline std::string stopped_twice_title(PageStop why) {
  return "Fenruda's page stopped twice within a minute (" + std::string(stop_reason(why)) + ").";
}

inline constexpr std::string_view kStoppedTwiceDetail =
    "It was not reloaded again, so it cannot keep stopping. Nothing you saved is lost. "
    "Choose Reload to try once more, or close Fenruda and open it again later.";

}  // namespace fenruda::platform::gtk
