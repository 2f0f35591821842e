/*
 * Registers greet, which answers with a fixed greeting built around the name argument that is
 * declared as a string.
 */
#include "commands/commands.hpp"

namespace fenruda::commands {

void add_greet(bridge::Dispatcher& dispatcher) {
  dispatcher.add("greet", {{"name", bridge::ArgType::string}},
                 [](const bridge::Json& args, const bridge::Responder& respond) {
                   const auto& name = args["name"].get_ref<const std::string&>();
                   respond.ok("Hello, " + name + "! You've been greeted from the native host.");
                 });
}

}  // namespace fenruda::commands
