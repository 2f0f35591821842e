/*
 * Parses the arguments into an Options value in one left-to-right pass. The first of --help,
 * --version or a bad argument decides the run, and nothing after it is read. A later --renderer
 * value overrides an earlier one. After the pass, --automation-files is dropped with a warning
 * unless --automation was also given. The help and version texts live here too.
 */
#include "app/command_line.hpp"

#include <string_view>

#include "app/config.hpp"

namespace fenruda::app {

namespace {
constexpr std::string_view kAutomationFiles = "--automation-files=";
constexpr std::string_view kRenderer = "--renderer=";

std::optional<Renderer> renderer_named(std::string_view name) {
  if (name == "auto") return Renderer::automatic;
  if (name == "gl") return Renderer::gl;
  if (name == "software") return Renderer::software;
  return std::nullopt;
}

Options refused(std::string mistake) {
  Options options;
  options.action = Action::refuse;
  options.mistake = std::move(mistake);
  return options;
}

}  // namespace

Options parse_command_line(int argc, const char* const* argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      options.action = Action::help;
      return options;
    }
    if (arg == "--version") {
      options.action = Action::version;
      return options;
    }
    if (arg == "--automation") {
      options.automation = true;
    } else if (arg.starts_with(kAutomationFiles) && arg.size() > kAutomationFiles.size()) {
      options.automation_files = std::string(arg.substr(kAutomationFiles.size()));
    } else if (arg.starts_with(kRenderer)) {
      // "--renderer=gl" leaves "gl". "--renderer=" leaves an empty value, which renderer_named
      // rejects.
      const auto value = arg.substr(kRenderer.size());
      const auto renderer = renderer_named(value);
      if (!renderer) {
        return refused("fenruda: --renderer takes auto, gl or software, not '" + std::string(value) + "'");
      }
      options.renderer = *renderer;
    } else {
      return refused("fenruda: unknown option '" + std::string(arg) + "'");
    }
  }
  // An ordinary run must always ask the user where files go.
  if (options.automation_files && !options.automation) {
    options.warnings.emplace_back("ignoring --automation-files: it works only with --automation");
    options.automation_files.reset();
  }
  return options;
}

std::string usage_text() {
  return "Usage: fenruda [OPTION...]\n"
         "Fenruda, a local-first tracker for nutrition, fitness and well-being.\n"
         "\n"
         "Options:\n"
         "  -h, --help                   show this help and exit\n"
         "      --version                show the version and exit\n"
         "\n"
         "Diagnostics:\n"
         "      --renderer=auto|gl|software\n"
         "                               draw the window with the GPU (gl) or without it\n"
         "                               (software); auto uses the GPU only where this\n"
         "                               user can open a GPU render node (default)\n"
         "\n"
         "For tests:\n"
         "      --automation             let WebKitWebDriver drive the window\n"
         "      --automation-files=DIR   with --automation: answer the file dialogs from DIR\n";
}

std::string version_text() {
  return std::string(config::kProductName) + " " + std::string(config::kVersionText);
}

}  // namespace fenruda::app
