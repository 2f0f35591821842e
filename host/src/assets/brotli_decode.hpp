#pragma once

#include <cstddef>
#include <string>

#include "util/result.hpp"

namespace fenruda::assets {

// Decompresses a Brotli stream whose decoded size is known in advance.
Result<std::string> brotli_decode(const unsigned char* data, std::size_t size, std::size_t original_size);

}  // namespace fenruda::assets
