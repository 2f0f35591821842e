#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fenruda::platform {

// A small copy of a picture for tiles, its longer side at most `max_side`
// pixels, turned upright by its EXIF orientation: JPEG, or PNG when the
// picture has transparency. Nothing when the bytes cannot be decoded.
// Defined by the backend compiled into this build.
std::optional<std::string> make_thumbnail(std::string_view picture, int max_side);

}  // namespace fenruda::platform
