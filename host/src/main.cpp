/*
 * Entry point: parses the command line, answers help, version and argument mistakes on the
 * terminal, and otherwise runs the application. Any exception escaping these steps is passed to
 * fatal, with its message when it is a std::exception.
 */
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "app/application.hpp"
#include "app/command_line.hpp"
#include "app/fatal.hpp"

namespace {

// Help, the version and argument mistakes are answered before anything needs a display.
std::optional<int> answer_without_window(const fenruda::app::Options& options) {
  using fenruda::app::Action;
  switch (options.action) {
    case Action::help: std::fputs(fenruda::app::usage_text().c_str(), stdout); return 0;
    case Action::version: std::printf("%s\n", fenruda::app::version_text().c_str()); return 0;
    case Action::refuse:
      // A mistake goes to standard error, followed by the usage text, and ends with the usage exit
      // status instead of 0.
      std::fprintf(stderr, "%s\n\n%s", options.mistake.c_str(), fenruda::app::usage_text().c_str());
      return fenruda::app::kUsageExitStatus;
    // Only run falls through to nullopt, which tells main to start the application.
    case Action::run: break;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const auto options = fenruda::app::parse_command_line(argc, argv);
    if (const auto status = answer_without_window(options)) return *status;
    return fenruda::app::run_application(options);
  } catch (const std::exception& e) {
    fenruda::app::fatal(std::string("error while running fenruda application: ") + e.what());
  } catch (...) {
    fenruda::app::fatal("error while running fenruda application");
  }
}
