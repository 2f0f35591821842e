/*
 * Builds the data file's path from raw environment values, preferring XDG_DATA_HOME only when it
 * is absolute.
 */
#include "store/location.hpp"

namespace fenruda::store {
namespace fs = std::filesystem;

fs::path data_file_path(const char* xdg_data_home, const char* home, std::string_view app_id,
                        std::string_view file_name) {
  fs::path base;
  if (xdg_data_home != nullptr && fs::path(xdg_data_home).is_absolute()) {
    base = xdg_data_home;
  } else {
    // A null HOME leaves a relative .local/share path.
    base = fs::path(home != nullptr ? home : "") / ".local" / "share";
  }
  return base / app_id / file_name;
}

}  // namespace fenruda::store
