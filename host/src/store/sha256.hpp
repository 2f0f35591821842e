#pragma once

#include <string>
#include <string_view>

namespace fenruda::store {

// SHA-256 of `bytes` as 64 lower-case hex digits: the name a picture is
// stored under. Hand-written so the portable core needs no crypto library.
std::string sha256_hex(std::string_view bytes);

}  // namespace fenruda::store
