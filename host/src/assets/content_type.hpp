#pragma once

#include <string_view>

namespace fenruda::assets {

// MIME type chosen by the file name's extension (case-insensitive).
std::string_view content_type_for(std::string_view path);

}  // namespace fenruda::assets
