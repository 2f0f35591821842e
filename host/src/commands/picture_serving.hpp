#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "assets/asset_table.hpp"
#include "commands/commands.hpp"
#include "util/result.hpp"

namespace fenruda::commands {

// A request for a stored picture: "<origin>/pictures/<hash>", with
// "?size=thumb" for the small copy shown in tiles.
struct PictureRequest {
  std::string hash;
  bool thumbnail = false;
};

// Nothing when `uri` is not under "<origin>/pictures/"; an Error when it is
// but does not name a picture (a hash that is not 64 hex digits, a deeper path).
std::optional<Result<PictureRequest>> picture_request(std::string_view app_origin, std::string_view uri);

inline constexpr int kThumbnailSide = 320;

// The stored thumbnail, made and kept first when there is none yet; "" when
// none can be made (the full picture stands in).
Result<std::string> ensure_thumbnail(store::PictureStore& pictures, const std::string& hash,
                                     const MakeThumbnail& make_thumbnail);

// The picture's bytes with their type. A thumbnail is made once, on its first
// request, and kept; when none can be made the full picture is served.
Result<assets::ServedAsset> serve_picture(StoreSlot& slot, const PictureRequest& request,
                                          const MakeThumbnail& make_thumbnail);

}  // namespace fenruda::commands
