#pragma once

#include <string_view>

namespace fenruda::backups {

// A plain file name of the backup folder: a letter or digit, then at most 99
// letters, digits, '.', '_' or '-', then ".json". No separator and no leading
// dot, so a name can neither leave the folder nor be one of its temporaries.
// The page checks the same.
bool is_backup_name(std::string_view name);

}  // namespace fenruda::backups
