#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fenruda::app {

struct Options {
  bool automation = false;  // --automation: driven by WebDriver (tests)
  // --automation-files=DIR, with --automation only: the file dialogs answer
  // from DIR instead of asking anyone (tests).
  std::optional<std::string> automation_files;
  std::vector<std::string> ignored;   // unknown arguments, reported and skipped
  std::vector<std::string> warnings;  // known ones that could not be used, and why
};

Options parse_command_line(int argc, const char* const* argv);

}  // namespace fenruda::app
