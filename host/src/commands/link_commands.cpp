/*
 * Registers link.open. It passes the URL to open_url only when links::is_handoff_protocol accepts
 * it, and answers refused otherwise.
 */
#include "commands/commands.hpp"
#include "links/link_policy.hpp"

namespace fenruda::commands {

void add_link_commands(bridge::Dispatcher& dispatcher, OpenUrl open_url) {
  dispatcher.add("link.open", {{"url", bridge::ArgType::string}},
                 [open_url = std::move(open_url)](const bridge::Json& args, const bridge::Responder& respond) {
                   const auto& url = args["url"].get_ref<const std::string&>();
                   if (!links::is_handoff_protocol(url)) {
                     return respond.fail(bridge::ErrorType::refused,
                                         "only http, https, mailto and tel links are opened");
                   }
                   open_url(url);
                   // The success reply does not depend on any result from open_url.
                   respond.ok();
                 });
}

}  // namespace fenruda::commands
