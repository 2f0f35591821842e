#pragma once

#include <filesystem>
#include <string>

#include "app/profile_lock.hpp"
#include "assets/asset_table.hpp"
#include "commands/commands.hpp"

namespace fenruda::app {

// Everything the host builds before its window exists.
struct AppContext {
  // Declared first so that it is let go only after the store has closed.
  ProfileLock profile_lock;
  assets::AssetTable assets;
  commands::StoreSlot store;
  // Another process has this profile: the store stays closed and this run
  // keeps nothing on disk; the window only says why.
  bool profile_in_use = false;
};

// The store's file for this user: under $XDG_DATA_HOME (or ~/.local/share).
std::filesystem::path database_path();

// What the window says when another process has the profile in `folder`.
std::string profile_in_use_message(const std::filesystem::path& folder);

// Builds the context on a separate 8 MiB-stack thread and joins it; stops
// the process with a fatal message if that thread cannot run to its end.
// The profile is locked before its store at `database` is opened.
AppContext build_context_on_start_thread(const std::filesystem::path& database);

}  // namespace fenruda::app
