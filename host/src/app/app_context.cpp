/*
 * Builds the host's start-up context on a thread of its own with an 8 MiB stack. The profile
 * folder is locked first, and the record store is then opened or left closed according to the
 * lock's state. The compiled assets are wrapped in a table. A store that fails to open does not
 * stop the start: the failure is logged and kept in the slot's open_error so the window can say
 * why.
 */
#include "app/app_context.hpp"

#include <cstdlib>
#include <optional>

#include "app/config.hpp"
#include "app/fatal.hpp"
#include "app/joined_thread.hpp"
#include "store/location.hpp"
#include "util/log.hpp"

namespace fenruda::app {
namespace {

constexpr std::size_t kStartStackBytes = std::size_t{8} * 1024 * 1024;

commands::StoreSlot open_store(const std::filesystem::path& file, const ProfileLock& lock) {
  commands::StoreSlot slot;
  // When another process holds the lock, the store is never opened, so two processes never use the
  // same file. A lock that is merely unavailable still lets the store open.
  switch (lock.state()) {
    case ProfileLock::State::held: break;
    case ProfileLock::State::taken:
      log::warn("Another process has the profile in " + file.parent_path().string() + "; its store stays closed");
      slot.open_error = profile_in_use_message(file.parent_path());
      return slot;
    case ProfileLock::State::unavailable:
      // Opening the store names a folder it cannot use; anything else is no reason to stop.
      log::warn("Failed to lock the profile, so a second copy would not be stopped: " + lock.problem());
      break;
  }
  auto opened = store::RecordStore::open(file);
  if (opened) {
    slot.store = std::make_unique<store::RecordStore>(std::move(opened).value());
  } else {
    log::warn("Failed to open the record store: " + opened.error().message);
    slot.open_error = opened.error().message;
  }
  return slot;
}

}  // namespace

std::filesystem::path database_path() {
  return store::data_file_path(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), config::kAppId,
                               config::kDatabaseFile);
}

std::string profile_in_use_message(const std::filesystem::path& folder) {
  return "Fenruda is already running with this profile (" + folder.string() + "). Close the other window first.";
}

AppContext build_context_on_start_thread(const std::filesystem::path& database) {
  std::optional<AppContext> context;
  // The lambda fills `context` by reference, and it is read only after the thread has been joined.
  // The two failure cases below call fatal, which never returns, so the final dereference always
  // meets an engaged optional.
  const auto outcome = run_on_joined_thread("fenruda-context", kStartStackBytes, [&] {
    auto lock = ProfileLock::acquire(database.parent_path());
    auto slot = open_store(database, lock);
    // Read here because the lock is moved into the context by the next statement.
    const bool in_use = lock.state() == ProfileLock::State::taken;
    context.emplace(
        AppContext{std::move(lock), assets::AssetTable(assets::compiled_assets()), std::move(slot), in_use});
  });
  switch (outcome) {
    case ThreadOutcome::finished: break;
    case ThreadOutcome::not_started: fatal("unable to create thread with 8MiB stack");
    case ThreadOutcome::failed: fatal("threads should not terminate unexpectedly");
  }
  return std::move(*context);
}

}  // namespace fenruda::app
