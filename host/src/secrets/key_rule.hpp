#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "secrets/provider.hpp"

namespace fenruda::secrets {

// Where a provider's key may be sent when the endpoints record says nothing.
std::string_view default_key_origin(Provider provider);

// The origin a provider's key may go to: that of `[provider].baseUrl` in the
// stored `aiEndpoints` text (encoded or plain JSON), or the default when the
// record, the member or the URL is missing or unusable.
std::string key_origin(Provider provider, const std::optional<std::string>& stored_endpoints);

// Whether a request to `url` is on the key's origin.
bool is_key_origin(std::string_view url, std::string_view origin);

// The header carrying `key` for a request to `url`, or nothing when the key is
// empty or holds a line break, or the URL is not on `origin` (the request then
// goes without a key).
std::optional<std::pair<std::string, std::string>> key_header(Provider provider, std::string_view url,
                                                              std::string_view origin, std::string_view key);

}  // namespace fenruda::secrets
