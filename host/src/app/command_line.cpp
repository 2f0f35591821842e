#include "app/command_line.hpp"

#include <string_view>

namespace fenruda::app {

namespace {
constexpr std::string_view kAutomationFiles = "--automation-files=";
}  // namespace

Options parse_command_line(int argc, const char* const* argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--automation") {
      options.automation = true;
    } else if (arg.starts_with(kAutomationFiles) && arg.size() > kAutomationFiles.size()) {
      options.automation_files = std::string(arg.substr(kAutomationFiles.size()));
    } else {
      options.ignored.emplace_back(arg);
    }
  }
  // An ordinary run must always ask the user where files go.
  if (options.automation_files && !options.automation) {
    options.warnings.emplace_back("ignoring --automation-files: it works only with --automation");
    options.automation_files.reset();
  }
  return options;
}

}  // namespace fenruda::app
