/*
 * Checks three parts of start-up. The first runs work on a named, joined thread with a chosen
 * stack size. The second parses the command line into an action, options and a refusal message.
 * The third chooses between GL and software drawing from the requested renderer and the GPU render
 * nodes found. Cases are table rows checked in a loop, and the row is shown in each failure
 * message.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <stdexcept>

#include "app/command_line.hpp"
#include "app/config.hpp"
#include "app/joined_thread.hpp"
#include "app/renderer.hpp"

namespace fenruda::app {
namespace {

constexpr std::size_t kEightMiB = std::size_t{8} * 1024 * 1024;

TEST(JoinedThread, RunsWithItsNameAndStackAndIsJoined) {
  std::string name;
  std::size_t stack = 0;
  bool ran = false;
  // The name and stack size are read from inside the thread itself, so they describe the thread
  // that run_on_joined_thread created.
  const auto outcome = run_on_joined_thread("fenruda-context", kEightMiB, [&] {
    // On Linux a thread name is at most 16 bytes including the terminator, so this buffer holds
    // any name.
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
  // The check is at least, not equal, because the stack size may be rounded up from the request.
  EXPECT_GE(stack, kEightMiB);
}

TEST(JoinedThread, ReportsWhyItDidNotFinish) {
  // A standard exception and a thrown int both count as failed, so any exception type is caught on
  // the thread.
  EXPECT_EQ(run_on_joined_thread("t", kEightMiB, [] { throw std::runtime_error("boom"); }), ThreadOutcome::failed);
  EXPECT_EQ(run_on_joined_thread("t", kEightMiB, [] { throw 1; }), ThreadOutcome::failed);
  bool ran = false;
  // No machine maps a 64 TiB stack: creation itself fails.
  EXPECT_EQ(run_on_joined_thread("t", std::size_t{1} << 46, [&] { ran = true; }), ThreadOutcome::not_started);
  EXPECT_FALSE(ran);
}

struct CommandLineCase {
  std::vector<const char*> args;
  Action action;
  std::string mistake;
  bool automation = false;
  Renderer renderer = Renderer::automatic;
};

TEST(CommandLine, ReadsEachOptionAndRefusesWhatItDoesNotKnow) {
  // Rows give the arguments after the program name, the expected action and message, and for run
  // actions the flags; defaults cover the rest. A prefix such as --automationx and a bare
  // --renderer without a value are unknown options, and renderer values are case-sensitive.
  const CommandLineCase cases[] = {
      {{}, Action::run, ""},
      {{"--automation"}, Action::run, "", true},
      {{"--help"}, Action::help, ""},
      {{"-h"}, Action::help, ""},
      {{"--version"}, Action::version, ""},
      // Help wins over a mistake after it, as it is what was asked first.
      {{"--help", "--bogus"}, Action::help, ""},
      {{"--bogus", "--help"}, Action::refuse, "fenruda: unknown option '--bogus'"},
      {{"--automationx"}, Action::refuse, "fenruda: unknown option '--automationx'"},
      {{"file.txt"}, Action::refuse, "fenruda: unknown option 'file.txt'"},
      {{"--automation-files="}, Action::refuse, "fenruda: unknown option '--automation-files='"},
      {{"--renderer=gl"}, Action::run, "", false, Renderer::gl},
      {{"--renderer=software", "--automation"}, Action::run, "", true, Renderer::software},
      {{"--renderer=auto"}, Action::run, "", false, Renderer::automatic},
      {{"--renderer=GL"}, Action::refuse, "fenruda: --renderer takes auto, gl or software, not 'GL'"},
      {{"--renderer="}, Action::refuse, "fenruda: --renderer takes auto, gl or software, not ''"},
      {{"--renderer"}, Action::refuse, "fenruda: unknown option '--renderer'"},
  };
  for (const auto& c : cases) {
    // argv[0] is the program name, as a real start passes it.
    std::vector<const char*> argv = {"fenruda"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const auto options = parse_command_line(static_cast<int>(argv.size()), argv.data());
    const auto shown = ::testing::PrintToString(c.args);
    EXPECT_EQ(options.action, c.action) << shown;
    EXPECT_EQ(options.mistake, c.mistake) << shown;
    // The flags are only compared when the program would actually run.
    if (c.action != Action::run) continue;
    EXPECT_EQ(options.automation, c.automation) << shown;
    EXPECT_EQ(options.renderer, c.renderer) << shown;
  }
}

TEST(CommandLine, UsageNamesTheProgramAndEveryOption) {
  const auto usage = usage_text();
  // "-h," with its comma and "--automation " with its trailing space check that the short form is
  // listed beside --help, and that plain --automation appears apart from --automation-files.
  for (const char* part : {"Usage: fenruda", "--help", "-h,", "--version", "--renderer=auto|gl|software",
                           "--automation ", "--automation-files=DIR"}) {
    EXPECT_NE(usage.find(part), std::string::npos) << part;
  }
  // The version line is the program name followed by the configured version text.
  EXPECT_EQ(version_text(), "fenruda " + std::string(config::kVersionText));
}

struct RendererCase {
  const char* name;
  std::vector<RenderNode> nodes;
  std::string reason;
  Renderer requested;
  bool gpu;
};

TEST(Renderer, UsesGlOnlyWhereANodeCanBeOpenedOrWhenAsked) {
  // As the reason strings below show, a node is given as its path, whether it could be opened, and
  // the error if not.
  const RenderNode usable{"/dev/dri/renderD129", true, ""};
  const RenderNode denied{"/dev/dri/renderD128", false, "Permission denied"};
  // With automatic, GL is used as soon as one node opens, and a node that cannot be opened puts
  // its path and error into the reason. An explicit gl or software wins whatever nodes exist.
  const RendererCase cases[] = {
      {"no node", {}, "drawing without GL: no GPU render node", Renderer::automatic, false},
      {"a node this user may not open",
       {denied},
       "drawing without GL: no GPU render node can be opened (/dev/dri/renderD128: Permission denied)",
       Renderer::automatic,
       false},
      {"one of two nodes usable",
       {denied, usable},
       "drawing with GL: the GPU render node /dev/dri/renderD129 is usable",
       Renderer::automatic,
       true},
      {"GL asked for without a node", {}, "drawing with GL, as asked (--renderer=gl)", Renderer::gl, true},
      {"software asked for with a node",
       {usable},
       "drawing without GL, as asked (--renderer=software)",
       Renderer::software,
       false},
  };
  for (const auto& c : cases) {
    const auto choice = choose_renderer(c.requested, c.nodes);
    EXPECT_EQ(choice.gpu, c.gpu) << c.name;
    EXPECT_EQ(choice.reason, c.reason) << c.name;
  }
}

}  // namespace
}  // namespace fenruda::app
