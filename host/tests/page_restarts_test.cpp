/*
 * Tests the restart budget and the URL that a stopped page is reloaded with. Each `may_reload`
 * call gets a time offset from one captured start, and the expected results show a rule: a stop is
 * reloaded unless the previous stop came less than 60 s before it, whether or not that earlier
 * stop was reloaded. `restarted_url` keeps the start page's path and query and replaces any
 * fragment with one that names the reason.
 */
#include "platform/gtk/page_restarts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace fenruda::platform::gtk {
namespace {

using std::chrono::seconds;
using Clock = RestartBudget::Clock;

struct StopsCase {
  const char* name;
  std::vector<int> at_seconds;  // when the page stopped, from the first stop
  std::vector<bool> reloaded;
};

class RestartBudgetTest : public ::testing::TestWithParam<StopsCase> {};

TEST_P(RestartBudgetTest, ReloadsUnlessThePageStoppedWithinTheLastMinute) {
  RestartBudget budget;
  const auto start = Clock::now();
  std::vector<bool> reloaded;
  // All times derive from one captured `start`, so the result depends only on the listed offsets
  // and not on how long the test takes to run.
  for (const int at : GetParam().at_seconds) reloaded.push_back(budget.may_reload(start + seconds(at)));
  EXPECT_EQ(reloaded, GetParam().reloaded);
}

// At 120 s in "every_forty_seconds", the first stop is two minutes old, but the refused stop at 80
// s is only 40 s old, so the reload is still refused.
INSTANTIATE_TEST_SUITE_P(
    Stops, RestartBudgetTest,
    ::testing::Values(StopsCase{"first", {0}, {true}}, StopsCase{"soon_after", {0, 1}, {true, false}},
                      StopsCase{"just_within", {0, 59}, {true, false}},
                      StopsCase{"a_minute_later", {0, 60}, {true, true}},
                      StopsCase{"now_and_then", {0, 300, 900}, {true, true, true}},
                      // Each stop restarts the minute: stops 40 s apart never reload again.
                      StopsCase{"every_forty_seconds", {0, 40, 80, 120}, {true, false, false, false}},
                      StopsCase{"quiet_again", {0, 30, 100}, {true, false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RestartedUrl, MarksTheStartPageWithTheReason) {
  // The third case shows that an earlier restart mark is replaced, not added to. The fourth keeps
  // the query `?x=1` and drops `#old`. The out-of-memory reason is written as "memory".
  const std::tuple<const char*, PageStop, const char*> cases[] = {
      {"fenruda://app/index.html", PageStop::crashed, "fenruda://app/index.html#restarted=crashed"},
      {"fenruda://app/index.html", PageStop::out_of_memory, "fenruda://app/index.html#restarted=memory"},
      {"fenruda://app/index.html#restarted=crashed", PageStop::out_of_memory,
       "fenruda://app/index.html#restarted=memory"},
      {"fenruda://app/index.html?x=1#old", PageStop::crashed, "fenruda://app/index.html?x=1#restarted=crashed"},
  };
  for (const auto& [start, why, expected] : cases) EXPECT_EQ(restarted_url(start, why), expected) << start;
}

}  // namespace
}  // namespace fenruda::platform::gtk
