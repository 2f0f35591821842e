/*
 * Runs the whole host. It starts the window system before touching the profile, then builds the
 * context, starts the background workers and registers every bridge command. Next it creates the
 * window and web view, wires the scheme handler, bridge and navigation policy, loads the start
 * page and blocks in the event loop. The objects are locals of run_application, so their
 * declaration order sets their teardown order. The dispatcher is destroyed before the disk queue
 * and thumbnail worker it feeds, and those go before the context holding the store. Callbacks
 * handed to the backend capture these locals by reference.
 */
#include "app/application.hpp"

#include <system_error>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/app_context.hpp"
#include "app/config.hpp"
#include "app/fatal.hpp"
#include "app/renderer.hpp"
#include "assets/brotli_decode.hpp"
#include "backups/backup_folder.hpp"
#include "bridge/dispatcher.hpp"
#include "commands/picture_serving.hpp"
#include "commands/thumbnail_worker.hpp"
#include "files/folder_dialogs.hpp"
#include "platform/app_backend.hpp"
#include "platform/event_loop.hpp"
#include "platform/http_backend.hpp"
#include "platform/secret_backend.hpp"
#include "platform/thumbnail_backend.hpp"
#include "util/log.hpp"
#include "window/window_state.hpp"

namespace fenruda::app {
namespace {

constexpr std::string_view kRunFailed = "error while running fenruda application";

constexpr std::string_view kWindowStateKey = "window";
constexpr std::string_view kIconAsset = "/icon.png";

platform::WebViewOptions web_view_options(const Options& options, bool ephemeral) {
  // The decision is logged at every start, so the log always says why GL was or was not used. The
  // ephemeral flag is set only when another process holds this profile.
  const auto renderer = choose_renderer(options.renderer, find_render_nodes());
  log::info(renderer.reason);
  return {.app_id = std::string(config::kAppId),
          .product_name = std::string(config::kProductName),
          .version = config::kVersion,
          .automation = options.automation,
          .gpu = renderer.gpu,
          .ephemeral = ephemeral};
}

// The page's own icon doubles as the window's when the icon theme has none.
std::string built_in_icon(const assets::AssetTable& assets) {
  // Icons are stored Brotli-compressed like every other asset. A missing entry or a failed decode
  // gives an empty string rather than an error, which leaves the window with only its icon name.
  const auto* entry = assets.find(kIconAsset);
  if (entry == nullptr) return {};
  auto png = assets::brotli_decode(entry->data, entry->size, entry->original_size);
  return png ? std::move(png).value() : std::string();
}

// Three cases give no remembered state: no store, a failed read (logged), or nothing kept yet.
// Only stored text that cannot be parsed gets its own warning.
std::optional<window::WindowState> remembered_window(commands::StoreSlot& slot) {
  if (!slot.store) return std::nullopt;
  auto stored = slot.store->host_value(kWindowStateKey);
  if (!stored) {
    log::warn("Failed to read the window's size from the last run: " + stored.error().message);
    return std::nullopt;
  }
  if (!stored.value()) return std::nullopt;
  auto state = window::window_state_from_text(*stored.value());
  if (!state) log::warn("The stored window size is unreadable; the window opens at its first-start size");
  return state;
}

// Never holds the window open: a size not kept costs little.
platform::KeepWindowState window_keeper(commands::StoreSlot& slot) {
  // Without a store there is nowhere to keep the state, so no keeper is handed to the window.
  if (!slot.store) return nullptr;
  return [&slot](const window::WindowState& state) {
    // The store is looked up through the captured slot at each call rather than captured itself,
    // so the context's slot must outlive the window.
    if (!slot.store) return;
    if (auto done = slot.store->set_host_value(kWindowStateKey, window::to_text(state)); !done) {
      log::warn("Failed to keep the window's size and zoom: " + done.error().message);
    }
  };
}

platform::WindowOptions window_options(AppContext& context) {
  return {.label = std::string(config::kWindowLabel),
          .title = std::string(config::kWindowTitle),
          .width = config::kWindowWidth,
          .height = config::kWindowHeight,
          .icon_name = std::string(config::kAppId),
          .icon_png = built_in_icon(context.assets),
          .remembered = remembered_window(context.store),
          .keep_state = window_keeper(context.store)};
}

// Starts the window system before anything of the profile is touched; false
// when a copy already running this profile on the session bus took the start over.
bool start_window_system(platform::AppBackend& backend, const Options& options, const std::filesystem::path& database) {
  std::error_code ec;
  // The canonical form makes one folder reached through symlinks or ".." give the same text.
  // weakly_canonical also works for a folder that does not exist yet. On error, the plain parent
  // path is used instead.
  auto folder = std::filesystem::weakly_canonical(database.parent_path(), ec);
  if (ec) folder = database.parent_path();
  switch (backend.start({std::string(config::kAppId), folder.string(), options.automation})) {
    case platform::StartOutcome::started: return true;
    case platform::StartOutcome::handed_over:
      log::info("Fenruda already runs this profile: its window was raised");
      break;
    // fatal never returns, so this case does not reach the final return.
    case platform::StartOutcome::no_display: fatal(std::string(kRunFailed) + ": no display to open the window on");
  }
  return false;
}

void wire(platform::AppBackend& backend, AppContext& context, const bridge::Dispatcher& dispatcher) {
  const std::string origin(config::kAppOrigin);
  // The handler keeps the context by reference and its own copy of the origin text.
  backend.serve_scheme(config::kScheme, [&context, origin](std::string_view uri) -> Result<assets::ServedAsset> {
    // Stored pictures share the app's origin, so the page shows them like its own files.
    if (auto picture = commands::picture_request(origin, uri)) {
      // An engaged result holding an error means the URI looked like a picture request but could
      // not be read. That error is returned instead of falling back to the entry document.
      if (!*picture) return picture->error();
      return commands::serve_picture(context.store, picture->value(), platform::make_thumbnail);
    }
    // Every other URI goes through the asset table, which serves the entry document for unknown
    // paths.
    return assets::serve_uri(context.assets, origin, uri);
  });
  backend.attach_bridge(config::kBridgeName, [&dispatcher](const bridge::Json& request, std::string_view document,
                                                           const bridge::Send& send) {
    dispatcher.dispatch_value(request, document, send);
  });
  // Each navigation is judged against the app origin by links::decide.
  backend.set_navigation_policy(
      [origin](const links::Navigation& navigation) { return links::decide(navigation, origin); });
}

// Absent when there is no store or no second connection to it: thumbnails are
// then made when first shown.
std::unique_ptr<commands::ThumbnailWorker> start_thumbnail_worker(const commands::StoreSlot& slot) {
  if (!slot.store) return nullptr;
  // The worker gets the store's file name, not the open store.
  auto worker = commands::ThumbnailWorker::start(slot.store->file(), platform::make_thumbnail);
  if (worker) return std::move(worker).value();
  // A failed start is only logged. The commands then receive a null queue from queue_to.
  log::warn("Failed to start making thumbnails in the background: " + worker.error().message);
  return nullptr;
}

commands::QueueThumbnail queue_to(commands::ThumbnailWorker* worker) {
  if (worker == nullptr) return nullptr;
  // The raw pointer stays valid because the worker's owner in run_application is destroyed after
  // the dispatcher that calls this queue.
  return [worker](std::string hash) { worker->add(std::move(hash)); };
}

// Tests answer the file dialogs from a folder; everyone else is asked.
std::unique_ptr<platform::FileDialogBackend> test_file_dialogs(const Options& options) {
  // parse_command_line has already dropped the folder when --automation was missing. A null result
  // makes run_application use the backend's own dialogs.
  if (!options.automation_files) return nullptr;
  log::info("file dialogs answered from " + *options.automation_files);
  return std::make_unique<files::FolderDialogs>(*options.automation_files);
}

commands::OpenFolder folder_opener(platform::AppBackend& backend) {
  return [&backend](const std::filesystem::path& folder, platform::FolderShown done) {
    // The backend is captured by reference, so it must outlive the returned opener.
    backend.open_folder(folder, std::move(done));
  };
}

}  // namespace

int run_application(const Options& options) {
  for (const auto& warning : options.warnings) log::warn(warning);
  auto backend = platform::make_backend();
  const auto database = database_path();
  // A handed-over start ends with status 0, since the other copy has raised its window. This
  // happens before the profile lock or the store is touched.
  if (!start_window_system(*backend, options, database)) return 0;
  // The dialogs, HTTP client and secret store are declared before the dispatcher, whose commands
  // keep references to them, so they are destroyed after it.
  const auto folder_dialogs = test_file_dialogs(options);
  const auto http_client = platform::make_http_client();
  const auto secret_store = platform::make_secret_store();
  AppContext context = build_context_on_start_thread(database);
  // Stopped before the store closes, and after the dispatcher that feeds it.
  const auto thumbnails = start_thumbnail_worker(context.store);
  const backups::BackupFolder backup_folder(
      backups::backup_folder_path(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), config::kAppId));
  // Declared before the dispatcher, whose commands use it; it finishes the work given before it goes.
  commands::DiskQueue disk_queue(platform::post_to_event_loop);
  bridge::Dispatcher dispatcher{std::string(config::kAppOrigin)};
  // Every reference given here points to an object declared above the dispatcher. The file dialogs
  // are the test folder when one was given, otherwise the backend's own.
  commands::add_all_commands(
      dispatcher, {.open_url = [&backend](const std::string& url) { backend->open_external(url); },
                   .show_notification =
                       [&backend](notify::Notification notification, notify::Done done) {
                         backend->show_notification(std::move(notification), std::move(done));
                       },
                   .secrets = *secret_store,
                   .http = *http_client,
                   .store = context.store,
                   .file_dialogs = folder_dialogs ? *folder_dialogs : backend->file_dialogs(),
                   .backups = {.folder = backup_folder, .queue = disk_queue, .open_folder = folder_opener(*backend)},
                   .queue_thumbnail = queue_to(thumbnails.get())});

  // The window options read the remembered size from the store, so the window can only be made
  // once the context exists.
  backend->create_window(window_options(context));
  backend->create_web_view(web_view_options(options, context.profile_in_use));
  // Wiring happens before the start URL loads, so the first request already reaches the scheme
  // handler and the bridge.
  wire(*backend, context, dispatcher);
  backend->load(config::kStartUrl);
  // run blocks until the window closes. A false result ends the process through fatal with a
  // failure status.
  if (!backend->run()) fatal(kRunFailed);
  return 0;
}

}  // namespace fenruda::app
