#pragma once

#include "assets/asset_table.hpp"
#include "commands/commands.hpp"

namespace fenruda::app {

// Everything the host builds before its window exists.
struct AppContext {
  assets::AssetTable assets;
  commands::StoreSlot store;
};

// Builds the context on a separate 8 MiB-stack thread and joins it; stops
// the process with a fatal message if that thread cannot run to its end.
AppContext build_context_on_start_thread();

}  // namespace fenruda::app
