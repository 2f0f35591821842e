/*
 * Registers notify.show. It builds a notification from the title and body arguments and passes it
 * to show, along with a callback that answers the page.
 */
#include "commands/commands.hpp"

namespace fenruda::commands {

void add_notify_commands(bridge::Dispatcher& dispatcher, notify::Show show) {
  dispatcher.add("notify.show", {{"title", bridge::ArgType::string}, {"body", bridge::ArgType::string}},
                 [show = std::move(show)](const bridge::Json& args, const bridge::Responder& respond) {
                   notify::Notification notification{args["title"].get<std::string>(), args["body"].get<std::string>()};
                   // Answered when the notification service has replied, not before.
                   show(std::move(notification), [respond](std::optional<notify::Failure> failure) {
                     if (!failure) return respond.ok();
                     // An unavailable service is answered as refused, and every other failure kind
                     // as internal. The failure message goes to the page as it is.
                     respond.fail(failure->kind == notify::FailureKind::unavailable ? bridge::ErrorType::refused
                                                                                    : bridge::ErrorType::internal,
                                  failure->message);
                   });
                 });
}

}  // namespace fenruda::commands
