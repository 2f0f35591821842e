/*
 * Serves the compiled-in, Brotli-compressed interface files by request path. A URI is first
 * checked against the app origin, and its path is cut at "?" or "#" and percent-decoded. The path
 * is refused if it is relative or holds a backslash, a NUL or a ".." segment. It is then looked up
 * by a linear scan of the table. Refused or unknown paths get the entry document, whose bytes are
 * decompressed into the response body.
 */
#include "assets/asset_table.hpp"

#include "assets/brotli_decode.hpp"
#include "assets/content_type.hpp"

namespace fenruda::assets {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> percent_decode(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '%') {
      out.push_back(in[i]);
      continue;
    }
    // Two characters must follow '%'. "%41" at i=0 of a 3-character input passes (2 < 3) and
    // becomes 'A', while "%4" at the end is refused.
    if (i + 2 >= in.size()) return std::nullopt;
    const int hi = hex_value(in[i + 1]);
    const int lo = hex_value(in[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // Decoding happens before the checks in normalize_request_path, so "/%2e%2e/x" becomes "/../x"
    // and is refused.
    out.push_back(static_cast<char>(hi * 16 + lo));
    i += 2;
  }
  return out;
}

bool has_parent_segment(std::string_view path) {
  std::size_t start = 0;
  // Using <= lets the last segment be examined too, so "/a/.." splits into "", "a" and ".." and is
  // caught.
  while (start <= path.size()) {
    const auto end = path.find('/', start);
    const auto segment = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (segment == "..") return true;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::optional<std::string> normalize_request_path(std::string_view raw) {
  raw = raw.substr(0, raw.find_first_of("?#"));
  auto decoded = percent_decode(raw);
  if (!decoded || decoded->empty() || decoded->front() != '/') return std::nullopt;
  // A backslash or NUL never names a real asset and only serves tricks.
  if (decoded->find_first_of(std::string_view("\\\0", 2)) != std::string::npos) return std::nullopt;
  if (has_parent_segment(*decoded)) return std::nullopt;
  return decoded;
}

const AssetEntry* AssetTable::find(std::string_view path) const {
  for (const auto& entry : entries_) {
    if (entry.path == path) return &entry;
  }
  return nullptr;
}

const AssetEntry* AssetTable::resolve(std::string_view raw_request_path) const {
  if (const auto path = normalize_request_path(raw_request_path)) {
    if (const auto* entry = find(*path)) return entry;
  }
  // Requests whose path was refused by normalize_request_path land here as well.
  return find(kEntryDocument);
}

Result<ServedAsset> AssetTable::serve(std::string_view raw_request_path) const {
  const AssetEntry* entry = resolve(raw_request_path);
  // Reached only when the table has no "/index.html".
  if (entry == nullptr) return Error{ErrorCode::invalid, "asset table has no entry document"};
  auto body = brotli_decode(entry->data, entry->size, entry->original_size);
  if (!body) return body.error();
  return ServedAsset{std::string(entry->path), content_type_for(entry->path), std::move(body).value()};
}

}  // namespace fenruda::assets

namespace fenruda::assets {

Result<ServedAsset> serve_uri(const AssetTable& table, std::string_view app_origin, std::string_view uri) {
  // Compared on the raw text: the origin carries no port, user or odd case.
  if (uri.substr(0, app_origin.size()) != app_origin) {
    return Error{ErrorCode::invalid, "not on the application origin"};
  }
  auto rest = uri.substr(app_origin.size());
  if (!rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#') {
    return Error{ErrorCode::invalid, "not on the application origin"};  // "fenruda://apple/..."
  }
  if (rest.empty() || rest.front() != '/') return table.serve(kEntryDocument);
  // The rest keeps its query and fragment; normalize_request_path drops them before the lookup.
  return table.serve(rest);
}

}  // namespace fenruda::assets
