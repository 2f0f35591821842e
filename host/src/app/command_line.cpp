#include "app/command_line.hpp"

#include <string_view>

namespace fenruda::app {

Options parse_command_line(int argc, const char* const* argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--automation") {
      options.automation = true;
    } else {
      options.ignored.emplace_back(arg);
    }
  }
  return options;
}

}  // namespace fenruda::app
