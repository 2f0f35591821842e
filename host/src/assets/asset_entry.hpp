#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace fenruda::assets {

// One compiled-in file: its request path and its Brotli-compressed bytes.
struct AssetEntry {
  std::string_view path;
  const unsigned char* data;
  std::size_t size;
  std::size_t original_size;
};

// The table produced at build time from the user-interface folder.
std::span<const AssetEntry> compiled_assets();

}  // namespace fenruda::assets
