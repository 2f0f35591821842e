#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fenruda::links {

// Lower-cased scheme without the colon ("https"), or nothing if the text
// does not start with a valid scheme.
std::optional<std::string> scheme_of(std::string_view url);

// "scheme://host[:port]" with default ports dropped, or nothing for URLs
// whose origin is opaque (mailto:, tel:, data:, javascript:, file:, ...).
std::optional<std::string> origin_of(std::string_view url);

// Two URLs share an origin only if neither is opaque and both origins match.
bool same_origin(std::string_view a, std::string_view b);

}  // namespace fenruda::links
