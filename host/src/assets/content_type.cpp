/*
 * Maps a path to a MIME type by the lowercased extension of its last path segment. It searches a
 * fixed table in order and gives application/octet-stream when nothing matches.
 */
#include "assets/content_type.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace fenruda::assets {
namespace {

constexpr std::string_view kFallback = "application/octet-stream";

constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kTypes{{
    {"html", "text/html"},
    {"js", "text/javascript"},
    {"mjs", "text/javascript"},
    {"css", "text/css"},
    {"svg", "image/svg+xml"},
    {"png", "image/png"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"webp", "image/webp"},
    {"ico", "image/x-icon"},
    {"json", "application/json"},
    {"woff2", "font/woff2"},
    {"txt", "text/plain"},
    {"wasm", "application/wasm"},
    {"map", "application/json"},
}};

std::string extension_of(std::string_view path) {
  const auto slash = path.rfind('/');
  const auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = name.rfind('.');
  // A name with no dot, or with only a leading one such as ".bashrc", has no extension and so
  // falls through to the fallback type.
  if (dot == std::string_view::npos || dot == 0) return {};
  std::string ext(name.substr(dot + 1));
  // Lowercased so that "PHOTO.JPG" yields "jpg" and still matches "image/jpeg"; the cast to
  // unsigned char keeps tolower defined for bytes above 127.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

}  // namespace

std::string_view content_type_for(std::string_view path) {
  const std::string ext = extension_of(path);
  for (const auto& [known, type] : kTypes) {
    if (known == ext) return type;
  }
  return kFallback;
}

}  // namespace fenruda::assets
