#pragma once

#include <optional>
#include <string_view>

namespace fenruda::store {

// The image type of `bytes` judged by their first bytes (JPEG, PNG, GIF,
// WebP, BMP), never by a name or a declared type; nothing for anything else.
std::optional<std::string_view> sniff_image_type(std::string_view bytes);

// 64 lower-case hex digits: the only picture names the store looks up.
bool is_picture_hash(std::string_view text);

}  // namespace fenruda::store
