#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bridge/responder.hpp"
#include "http/http_client.hpp"

namespace fenruda::http {

// The transport gives up on a silent connection after this long; requests
// have no time limit of their own beyond it.
inline constexpr unsigned kTransportTimeoutSeconds = 120;
inline constexpr int kMaxRedirects = 10;

// Services are reached over HTTPS; plain HTTP only on this machine's
// loopback (local test servers). `host` as a URL parser gives it, without
// brackets or port.
bool is_allowed_target(std::string_view scheme, std::string_view host);

// Why the URL may not be requested, or nothing when it may.
std::optional<std::string> refusal(std::string_view url);

// The request described by bridge arguments {method, url, headers?, body?},
// or why they are malformed.
std::variant<Request, std::string> request_from_args(const bridge::Json& args);

}  // namespace fenruda::http
