#include <gtest/gtest.h>
#include <pthread.h>

#include <stdexcept>

#include "app/command_line.hpp"
#include "app/joined_thread.hpp"

namespace fenruda::app {
namespace {

constexpr std::size_t kEightMiB = std::size_t{8} * 1024 * 1024;

TEST(JoinedThread, RunsWithItsNameAndStackAndIsJoined) {
  std::string name;
  std::size_t stack = 0;
  bool ran = false;
  const auto outcome = run_on_joined_thread("fenruda-context", kEightMiB, [&] {
    char buffer[16] = {};
    pthread_getname_np(pthread_self(), buffer, sizeof buffer);
    name = buffer;
    pthread_attr_t attr;
    pthread_getattr_np(pthread_self(), &attr);
    pthread_attr_getstacksize(&attr, &stack);
    pthread_attr_destroy(&attr);
    ran = true;
  });
  EXPECT_EQ(outcome, ThreadOutcome::finished);
  EXPECT_TRUE(ran);
  EXPECT_EQ(name, "fenruda-context");
  EXPECT_GE(stack, kEightMiB);
}

TEST(JoinedThread, ReportsWhyItDidNotFinish) {
  EXPECT_EQ(run_on_joined_thread("t", kEightMiB, [] { throw std::runtime_error("boom"); }), ThreadOutcome::failed);
  EXPECT_EQ(run_on_joined_thread("t", kEightMiB, [] { throw 1; }), ThreadOutcome::failed);
  bool ran = false;
  // No machine maps a 64 TiB stack: creation itself fails.
  EXPECT_EQ(run_on_joined_thread("t", std::size_t{1} << 46, [&] { ran = true; }), ThreadOutcome::not_started);
  EXPECT_FALSE(ran);
}

TEST(CommandLine, OnlyAutomationIsKnown) {
  const char* plain[] = {"fenruda"};
  EXPECT_FALSE(parse_command_line(1, plain).automation);
  const char* driven[] = {"fenruda", "--automation"};
  EXPECT_TRUE(parse_command_line(2, driven).automation);
  const char* other[] = {"fenruda", "--automationx", "file.txt"};
  const auto options = parse_command_line(3, other);
  EXPECT_FALSE(options.automation);
  EXPECT_EQ(options.ignored, (std::vector<std::string>{"--automationx", "file.txt"}));
}

}  // namespace
}  // namespace fenruda::app
