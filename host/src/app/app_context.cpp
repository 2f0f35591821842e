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

commands::StoreSlot open_store() {
  const auto file =
      store::data_file_path(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), config::kAppId, config::kDatabaseFile);
  auto opened = store::RecordStore::open(file);
  commands::StoreSlot slot;
  if (opened) {
    slot.store = std::make_unique<store::RecordStore>(std::move(opened).value());
  } else {
    log::warn("Failed to open the record store: " + opened.error().message);
    slot.open_error = opened.error().message;
  }
  return slot;
}

}  // namespace

AppContext build_context_on_start_thread() {
  std::optional<AppContext> context;
  const auto outcome = run_on_joined_thread("fenruda-context", kStartStackBytes, [&] {
    context.emplace(AppContext{assets::AssetTable(assets::compiled_assets()), open_store()});
  });
  switch (outcome) {
    case ThreadOutcome::finished: break;
    case ThreadOutcome::not_started: fatal("unable to create thread with 8MiB stack");
    case ThreadOutcome::failed: fatal("threads should not terminate unexpectedly");
  }
  return std::move(*context);
}

}  // namespace fenruda::app
