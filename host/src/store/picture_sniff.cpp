#include "store/picture_sniff.hpp"

#include <algorithm>
#include <array>

namespace fenruda::store {
namespace {

struct Signature {
  std::size_t offset;
  std::string_view magic;
  std::string_view mime;
};

using namespace std::string_view_literals;

// WebP is "RIFF" <size> "WEBP": both parts must match, so a WAV file is not a picture.
constexpr std::array kSignatures = {
    Signature{0, "\xFF\xD8\xFF"sv, "image/jpeg"}, Signature{0, "\x89PNG\r\n\x1A\n"sv, "image/png"},
    Signature{0, "GIF87a"sv, "image/gif"},        Signature{0, "GIF89a"sv, "image/gif"},
    Signature{8, "WEBP"sv, "image/webp"},         Signature{0, "BM"sv, "image/bmp"},
};

bool has_at(std::string_view bytes, std::size_t offset, std::string_view magic) {
  return bytes.size() >= offset + magic.size() && bytes.substr(offset, magic.size()) == magic;
}

}  // namespace

std::optional<std::string_view> sniff_image_type(std::string_view bytes) {
  for (const auto& signature : kSignatures) {
    if (!has_at(bytes, signature.offset, signature.magic)) continue;
    if (signature.mime == "image/webp" && !has_at(bytes, 0, "RIFF")) continue;
    // A BMP header is 14 bytes plus at least a 12-byte info header.
    if (signature.mime == "image/bmp" && bytes.size() < 26) continue;
    return signature.mime;
  }
  return std::nullopt;
}

bool is_picture_hash(std::string_view text) {
  return text.size() == 64 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace fenruda::store
