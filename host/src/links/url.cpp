#include "links/url.hpp"

#include <algorithm>
#include <cctype>

namespace fenruda::links {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool is_scheme_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
}

std::string_view default_port(std::string_view scheme) {
  // Only these four schemes have a default port to drop; any other keeps whatever port it names.
  if (scheme == "http" || scheme == "ws") return "80";
  if (scheme == "https" || scheme == "wss") return "443";
  return {};
}

// host[:port] of an authority, without user info.
std::string host_and_port(std::string_view authority, std::string_view scheme) {
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
    authority.remove_prefix(at + 1);
  }
  const auto bracket = authority.rfind(']');
  const auto colon = authority.rfind(':');
  // A last colon that comes before the last ']' lies inside an IPv6 literal: "[::1]" has no port,
  // while in "[::1]:8080" the colon follows the bracket and "8080" is split off.
  if (colon == std::string_view::npos || (bracket != std::string_view::npos && colon < bracket)) {
    return lower(authority);
  }
  const auto port = authority.substr(colon + 1);
  auto host = lower(authority.substr(0, colon));
  // An empty or default port is dropped, so under https both "Example.com:443" and "example.com:"
  // give "example.com".
  if (port.empty() || port == default_port(scheme)) return host;
  return host + ":" + std::string(port);
}

}  // namespace

std::optional<std::string> scheme_of(std::string_view url) {
  const auto colon = url.find(':');
  // A leading colon or no colon at all means no scheme; the first character must be a letter, so
  // "1http:" fails.
  if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
  const auto scheme = url.substr(0, colon);
  if (std::isalpha(static_cast<unsigned char>(scheme.front())) == 0) return std::nullopt;
  if (!std::all_of(scheme.begin(), scheme.end(), is_scheme_char)) return std::nullopt;
  return lower(scheme);
}

std::optional<std::string> origin_of(std::string_view url) {
  const auto scheme = scheme_of(url);
  // file: URLs count as opaque even with "//", so they match no origin, not even their own.
  if (!scheme || *scheme == "file") return std::nullopt;
  auto rest = url.substr(scheme->size() + 1);
  if (rest.substr(0, 2) != "//") return std::nullopt;
  rest.remove_prefix(2);
  const auto authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.empty()) return std::nullopt;
  return *scheme + "://" + host_and_port(authority, *scheme);
}

bool same_origin(std::string_view a, std::string_view b) {
  const auto origin_a = origin_of(a);
  const auto origin_b = origin_of(b);
  return origin_a && origin_b && *origin_a == *origin_b;
}

}  // namespace fenruda::links
