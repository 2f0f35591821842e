#pragma once

#include <filesystem>
#include <string_view>

namespace fenruda::store {

// $XDG_DATA_HOME/<app_id>/<file_name>, with XDG_DATA_HOME defaulting to
// ~/.local/share as the XDG base-directory rules say (relative values are
// ignored). Arguments are the raw environment values, possibly null.
std::filesystem::path data_file_path(const char* xdg_data_home, const char* home, std::string_view app_id,
                                     std::string_view file_name);

}  // namespace fenruda::store
