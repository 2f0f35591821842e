#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace fenruda::store {

// Reads a stored record the way the page does: Base64 of the JSON text, one
// byte per character, or else plain JSON. Nothing when it is neither.
std::optional<nlohmann::json> decode_record(std::string_view text);

// The bytes of forgiving Base64 (white space ignored, padding optional), as
// the page's atob() reads it; nothing for text that is not Base64.
std::optional<std::string> decode_base64(std::string_view text);

}  // namespace fenruda::store
