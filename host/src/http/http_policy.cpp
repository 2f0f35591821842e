/*
 * Checks the requests the page asks the host to send: whether a URL may be reached, whether
 * headers are well formed, and which web origin a URL belongs to. target_of is the shared parser,
 * and both refusal and web_origin go through it, so a URL is judged by one reading of its scheme,
 * user info, host and port. request_from_args turns bridge arguments into a Request and returns a
 * message at the first bad field.
 */
#include "http/http_policy.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "links/url.hpp"

namespace fenruda::http {
namespace {

// Compared case-sensitively, so "get" is refused as an unsupported method.
constexpr std::array<std::string_view, 6> kMethods = {"GET", "HEAD", "POST", "PUT", "PATCH", "DELETE"};

std::string lower(std::string_view text) {
  std::string out(text);
  std::ranges::transform(out, out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The token characters allowed in HTTP header field names: letters, digits and these symbols. A
// space, a colon or anything else makes the name invalid.
bool is_token_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
         std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool is_header_name(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, is_token_char);
}

struct Target {
  std::string scheme;
  std::string host;
  std::string port;  // as written, digits only; empty when absent
};

// Scheme and host the way an RFC 3986 parser reads them; nothing for text
// such a parser and a browser might read differently.
std::optional<Target> target_of(std::string_view url) {
  // Any byte up to the space, DEL or a backslash refuses the whole URL, wherever it appears, the
  // path included.
  const bool odd_char = std::ranges::any_of(url, [](unsigned char c) { return c <= 0x20 || c == 0x7f || c == '\\'; });
  if (odd_char) return std::nullopt;
  const auto scheme = links::scheme_of(url);
  if (!scheme) return std::nullopt;
  auto rest = url.substr(scheme->size() + 1);
  if (!rest.starts_with("//")) return std::nullopt;
  rest.remove_prefix(2);
  auto authority = rest.substr(0, rest.find_first_of("/?#"));
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host;
  std::string_view after_host;
  if (authority.starts_with('[')) {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = authority.substr(1, close - 1);
    after_host = authority.substr(close + 1);
  } else {
    // An unbracketed host ends at its first colon; in "example.com:1:2" the rest ":1:2" then fails
    // the digits check below.
    const auto colon = authority.find(':');
    host = authority.substr(0, colon);
    after_host = colon == std::string_view::npos ? std::string_view{} : authority.substr(colon);
  }
  std::string_view port;
  if (!after_host.empty()) {
    port = after_host.substr(1);
    if (after_host.front() != ':' || port.size() > 5 ||
        !std::ranges::all_of(port, [](unsigned char c) { return std::isdigit(c) != 0; })) {
      return std::nullopt;
    }
  }
  if (host.empty()) return std::nullopt;
  return Target{*scheme, lower(host), std::string(port)};
}

bool is_plain_host_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-';
}

bool is_ipv6_char(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) != 0 || c == ':' || c == '.';
}

}  // namespace

bool is_allowed_target(std::string_view scheme, std::string_view host) {
  const auto name = lower(host);
  if (name.empty()) return false;
  const auto kind = lower(scheme);
  // Any non-empty host is allowed over https; http is allowed only for the two loopback names
  // spelled exactly as below, after lower-casing.
  if (kind == "https") return true;
  return kind == "http" && (name == "127.0.0.1" || name == "localhost");
}

std::optional<std::string> refusal(std::string_view url) {
  const auto target = target_of(url);
  if (!target) return "not an absolute http or https URL";
  if (!is_allowed_target(target->scheme, target->host)) {
    return "only https, or http on 127.0.0.1 and localhost, may be requested";
  }
  return std::nullopt;
}

bool is_header_value(std::string_view value) {
  return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::optional<std::string> web_origin(std::string_view url) {
  auto target = target_of(url);
  if (!target || (target->scheme != "https" && target->scheme != "http")) return std::nullopt;
  // Only a bracketed host can hold a colon, since an unbracketed one stops at its first, so a
  // colon marks an IPv6 literal that is written back inside brackets.
  const bool ipv6 = target->host.find(':') != std::string::npos;
  if (!std::ranges::all_of(target->host, ipv6 ? is_ipv6_char : is_plain_host_char)) return std::nullopt;
  std::string origin = target->scheme;
  origin.append("://").append(ipv6 ? "[" : "").append(target->host).append(ipv6 ? "]" : "");
  if (target->port.empty()) return origin;
  // Five digits at most means stoi always fits in an int; values above 65535 are still out of
  // range.
  const int port = std::stoi(target->port);
  if (port > 65535) return std::nullopt;
  if (port != (target->scheme == "https" ? 443 : 80)) origin.append(":").append(std::to_string(port));
  return origin;
}

std::variant<Request, std::string> request_from_args(const bridge::Json& args) {
  Request request;
  const auto method = args.find("method");
  if (method == args.end() || !method->is_string()) return "argument 'method' must be a string";
  request.method = method->get<std::string>();
  if (std::ranges::find(kMethods, request.method) == kMethods.end())
    return "unsupported method '" + request.method + "'";
  const auto url = args.find("url");
  if (url == args.end() || !url->is_string()) return "argument 'url' must be a string";
  request.url = url->get<std::string>();
  // A null headers value counts as absent, the same as a missing one; body below works the same
  // way.
  if (const auto headers = args.find("headers"); headers != args.end() && !headers->is_null()) {
    if (!headers->is_object()) return "argument 'headers' must be an object";
    for (const auto& [name, value] : headers->items()) {
      if (!value.is_string()) return "header '" + name + "' must be a string";
      const auto& text = value.get_ref<const std::string&>();
      if (!is_header_name(name) || !is_header_value(text)) return "header '" + name + "' is not a valid header";
      request.headers.emplace_back(name, text);
    }
  }
  if (const auto body = args.find("body"); body != args.end() && !body->is_null()) {
    if (!body->is_string()) return "argument 'body' must be a string";
    request.body = body->get<std::string>();
    // has_body tells an empty body "" apart from no body at all.
    request.has_body = true;
  }
  return request;
}

}  // namespace fenruda::http
