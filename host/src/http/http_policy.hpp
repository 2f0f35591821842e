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

// CR, LF or NUL in a header value would let its writer add headers of its own.
bool is_header_value(std::string_view value);

// "scheme://host[:port]" of an http or https URL, the way browsers write an
// origin: lower case, default port left out, user info ignored. Nothing for
// other URLs and for hosts that are not plain names or IP addresses (percent
// escapes, international names), so such URLs never match a configured origin.
std::optional<std::string> web_origin(std::string_view url);

// The request described by bridge arguments {method, url, headers?, body?},
// or why they are malformed.
std::variant<Request, std::string> request_from_args(const bridge::Json& args);

}  // namespace fenruda::http
