#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fenruda::app {

// How the page is drawn: with the GPU through GL, or painted by the CPU.
enum class Renderer {
  automatic,  // GL only where a GPU render node this user can open exists
  gl,
  software,
};

// What the command line asks this run to do.
enum class Action {
  run,      // open the window
  help,     // print the usage and end
  version,  // print the version and end
  refuse,   // a mistake in the arguments: say which, print the usage, end with status 2
};

struct Options {
  Action action = Action::run;
  std::string mistake;      // with Action::refuse: the sentence naming the wrong argument
  bool automation = false;  // --automation: driven by WebDriver (tests)
  // --automation-files=DIR, with --automation only: the file dialogs answer
  // from DIR instead of asking anyone (tests).
  std::optional<std::string> automation_files;
  Renderer renderer = Renderer::automatic;
  std::vector<std::string> warnings;  // known ones that could not be used, and why
};

Options parse_command_line(int argc, const char* const* argv);

// The text --help prints, and what a wrong argument prints after its mistake.
std::string usage_text();
// "fenruda 1.2.3", what --version prints.
std::string version_text();

// Exit status of a run refused for its arguments.
inline constexpr int kUsageExitStatus = 2;

}  // namespace fenruda::app
