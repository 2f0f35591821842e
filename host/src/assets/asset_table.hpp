#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "assets/asset_entry.hpp"
#include "util/result.hpp"

namespace fenruda::assets {

inline constexpr std::string_view kEntryDocument = "/index.html";

struct ServedAsset {
  std::string path;  // the entry actually served
  std::string_view content_type;
  std::string body;
};

// Turns a raw request path into a table key, or nothing when it must not be
// looked up (undecodable escapes, "..", not absolute). Drops "?..." and "#...".
std::optional<std::string> normalize_request_path(std::string_view raw);

class AssetTable {
 public:
  explicit AssetTable(std::span<const AssetEntry> entries) : entries_(entries) {}

  [[nodiscard]] const AssetEntry* find(std::string_view path) const;
  // The entry for a request; anything unknown gets the entry document so
  // that deep links land in the single-page interface.
  [[nodiscard]] const AssetEntry* resolve(std::string_view raw_request_path) const;
  [[nodiscard]] Result<ServedAsset> serve(std::string_view raw_request_path) const;

 private:
  std::span<const AssetEntry> entries_;
};

}  // namespace fenruda::assets

namespace fenruda::assets {

// Serves a full URI (e.g. "fenruda://app/assets/x.js?v=1") when it is on
// `app_origin`; URIs of any other origin are refused.
Result<ServedAsset> serve_uri(const AssetTable& table, std::string_view app_origin, std::string_view uri);

}  // namespace fenruda::assets
