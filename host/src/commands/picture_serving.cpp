/*
 * Turns app URIs under /pictures/ into a hash and a thumbnail flag, then serves the picture or its
 * thumbnail from the open store. ensure_thumbnail returns the kept thumbnail, or makes one from
 * the full bytes and keeps it. For a picture that cannot be reduced it records an empty string,
 * and serve_picture then falls back to the full picture.
 */
#include "commands/picture_serving.hpp"

#include "store/picture_sniff.hpp"
#include "util/log.hpp"

namespace fenruda::commands {
namespace {

constexpr std::string_view kPicturesPath = "/pictures/";

Result<assets::ServedAsset> full_picture(store::PictureStore& pictures, const std::string& hash) {
  auto found = pictures.get(hash);
  if (!found) return found.error();
  // A successful lookup that holds nothing means no picture has this hash, which is reported as
  // unavailable.
  if (!found.value()) return Error{ErrorCode::unavailable, "no picture " + hash};
  auto& picture = *found.value();
  return assets::ServedAsset{std::string(kPicturesPath) + hash, picture.mime, std::move(picture.bytes)};
}

}  // namespace

Result<std::string> ensure_thumbnail(store::PictureStore& pictures, const std::string& hash,
                                     const MakeThumbnail& make_thumbnail) {
  auto kept = pictures.thumbnail(hash);
  if (!kept) return kept.error();
  // A kept value, including the empty marker, is returned without making anything.
  if (kept.value()) return std::move(*kept.value());
  auto full = pictures.get(hash);
  if (!full) return full.error();
  if (!full.value()) return Error{ErrorCode::unavailable, "no picture " + hash};
  // "" marks a picture no thumbnail can be made of, so it is not tried again.
  std::string made = make_thumbnail ? make_thumbnail(full.value()->bytes, kThumbnailSide).value_or("") : "";
  // Output whose bytes are not a known image type is discarded the same way.
  if (made.empty() || !store::sniff_image_type(made)) made.clear();
  // A failure to keep the thumbnail is only logged. The caller still gets the one just made, and
  // it is made again on the next request.
  if (auto saved = pictures.set_thumbnail(hash, made); !saved) {
    log::warn("Failed to keep the thumbnail of picture " + hash + ": " + saved.error().message);
  }
  return made;
}

std::optional<Result<PictureRequest>> picture_request(std::string_view app_origin, std::string_view uri) {
  if (!uri.starts_with(app_origin) || !uri.substr(app_origin.size()).starts_with(kPicturesPath)) return std::nullopt;
  auto rest = uri.substr(app_origin.size() + kPicturesPath.size());
  rest = rest.substr(0, rest.find('#'));
  const auto query_at = rest.find('?');
  const auto hash = rest.substr(0, query_at);
  const auto query = query_at == std::string_view::npos ? std::string_view() : rest.substr(query_at + 1);
  if (!store::is_picture_hash(hash)) return Error{ErrorCode::invalid, "not a picture name"};
  // Only the exact query size=thumb asks for the thumbnail; any other query serves the full
  // picture.
  return PictureRequest{std::string(hash), query == "size=thumb"};
}

Result<assets::ServedAsset> serve_picture(StoreSlot& slot, const PictureRequest& request,
                                          const MakeThumbnail& make_thumbnail) {
  if (!slot.store) return Error{ErrorCode::unavailable, slot.open_error};
  auto& pictures = slot.store->pictures();
  if (!request.thumbnail) return full_picture(pictures, request.hash);
  auto thumbnail = ensure_thumbnail(pictures, request.hash, make_thumbnail);
  if (!thumbnail) return thumbnail.error();
  // The empty marker means there is no thumbnail, so the full picture is served.
  if (thumbnail.value().empty()) return full_picture(pictures, request.hash);
  const auto mime = store::sniff_image_type(thumbnail.value());
  // The path carries the query, so the thumbnail is named apart from the full picture at the same
  // hash.
  return assets::ServedAsset{std::string(kPicturesPath) + request.hash + "?size=thumb", *mime,
                             std::move(thumbnail).value()};
}

}  // namespace fenruda::commands
