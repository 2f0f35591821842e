/*
 * Registers every command group on one dispatcher, handing each only the services it uses.
 * Callables are moved out of the Services value, while references such as the store slot are
 * shared by the store, picture and http groups.
 */
#include <utility>

#include "commands/commands.hpp"

namespace fenruda::commands {

void add_all_commands(bridge::Dispatcher& dispatcher, Services services) {
  add_greet(dispatcher);
  add_link_commands(dispatcher, std::move(services.open_url));
  add_notify_commands(dispatcher, std::move(services.show_notification));
  add_secret_commands(dispatcher, services.secrets);
  add_store_commands(dispatcher, services.store);
  add_picture_commands(dispatcher, services.store, std::move(services.queue_thumbnail));
  add_http_commands(dispatcher, services.http, {services.store, services.secrets});
  add_file_commands(dispatcher, services.file_dialogs);
  add_backup_commands(dispatcher, std::move(services.backups));
}

}  // namespace fenruda::commands
