#pragma once

#include <functional>
#include <memory>
#include <string>

#include "bridge/dispatcher.hpp"
#include "http/http_client.hpp"
#include "notify/notification.hpp"
#include "store/record_store.hpp"

namespace fenruda::commands {

// The record store as the commands see it: either open, or the reason it
// could not be opened (every store command then answers with that reason).
struct StoreSlot {
  std::unique_ptr<store::RecordStore> store;
  std::string open_error;
};

using OpenUrl = std::function<void(const std::string& url)>;

void add_greet(bridge::Dispatcher& dispatcher);
void add_store_commands(bridge::Dispatcher& dispatcher, StoreSlot& slot);
void add_link_commands(bridge::Dispatcher& dispatcher, OpenUrl open_url);
// `client` must outlive the dispatcher.
void add_http_commands(bridge::Dispatcher& dispatcher, http::HttpClient& client);
void add_notify_commands(bridge::Dispatcher& dispatcher, notify::Show show);

}  // namespace fenruda::commands
