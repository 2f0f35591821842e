#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backups/backup_folder.hpp"
#include "bridge/dispatcher.hpp"
#include "commands/disk_queue.hpp"
#include "http/http_client.hpp"
#include "notify/notification.hpp"
#include "platform/app_backend.hpp"
#include "platform/file_dialog_backend.hpp"
#include "secrets/secret_store.hpp"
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
// Makes the small copy of a picture shown in tiles (its longer side at most
// `max_side` pixels); nothing when it cannot be made.
using MakeThumbnail = std::function<std::optional<std::string>(std::string_view picture, int max_side)>;

// Asks for a stored picture's thumbnail to be made later, off the request path.
using QueueThumbnail = std::function<void(std::string hash)>;

// pictures.put / pictures.remove / pictures.list on the store's picture table.
// A put answers once the bytes are durable and hands the hash to
// `queue_thumbnail`, so a view of many tiles seldom waits for one to be made.
void add_picture_commands(bridge::Dispatcher& dispatcher, StoreSlot& slot, QueueThumbnail queue_thumbnail = nullptr);
void add_link_commands(bridge::Dispatcher& dispatcher, OpenUrl open_url);
// What http.request reads to attach a provider's key: the `aiEndpoints`
// record and the credential store.
struct KeySource {
  StoreSlot& records;
  secrets::SecretStore& secrets;
};

// `client` and everything in `keys` must outlive the dispatcher.
void add_http_commands(bridge::Dispatcher& dispatcher, http::HttpClient& client, KeySource keys);
// `secrets` must outlive the dispatcher.
void add_secret_commands(bridge::Dispatcher& dispatcher, secrets::SecretStore& secrets);
void add_notify_commands(bridge::Dispatcher& dispatcher, notify::Show show);
// file.save / file.open through `dialogs`, which must outlive the dispatcher.
// Replies come when the user has chosen; other requests are answered meanwhile.
void add_file_commands(bridge::Dispatcher& dispatcher, platform::FileDialogBackend& dialogs);

// Shows a folder in the system's file manager; `done` runs later, on the event loop.
using OpenFolder = std::function<void(const std::filesystem::path& folder, platform::FolderShown done)>;

// What the backup commands act on; the folder and the queue must outlive the dispatcher.
struct BackupServices {
  const backups::BackupFolder& folder;
  DiskQueue& queue;
  OpenFolder open_folder;
};

// backup.write / list / read / remove do their disk work through `queue`, in
// the order sent; backup.openFolder makes the folder and shows it.
void add_backup_commands(bridge::Dispatcher& dispatcher, BackupServices backups);

// What the commands act on. The references must outlive the dispatcher.
struct Services {
  OpenUrl open_url;
  notify::Show show_notification;
  secrets::SecretStore& secrets;
  http::HttpClient& http;
  StoreSlot& store;
  platform::FileDialogBackend& file_dialogs;
  BackupServices backups;
  // Absent: thumbnails are made when first shown.
  QueueThumbnail queue_thumbnail = nullptr;
};

// Registers every command the page can send: the one list the page's
// command map is checked against.
void add_all_commands(bridge::Dispatcher& dispatcher, Services services);

}  // namespace fenruda::commands
