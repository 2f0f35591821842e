#pragma once

#include <string>
#include <vector>

namespace fenruda::app {

struct Options {
  bool automation = false;           // --automation: driven by WebDriver (tests)
  std::vector<std::string> ignored;  // anything else, reported and skipped
};

Options parse_command_line(int argc, const char* const* argv);

}  // namespace fenruda::app
