#include <exception>
#include <string>

#include "app/application.hpp"
#include "app/fatal.hpp"

int main(int argc, char** argv) {
  try {
    return fenruda::app::run_application(fenruda::app::parse_command_line(argc, argv));
  } catch (const std::exception& e) {
    fenruda::app::fatal(std::string("error while running fenruda application: ") + e.what());
  } catch (...) {
    fenruda::app::fatal("error while running fenruda application");
  }
}
