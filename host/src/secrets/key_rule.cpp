/*
 * Decides which origin a provider's API key may be sent to and which header carries it. key_origin
 * takes the origin of the provider's baseUrl from the stored endpoints record when each step of
 * that lookup succeeds, and the built-in default otherwise. key_header then attaches the key only
 * to a request whose URL has exactly that origin.
 */
#include "secrets/key_rule.hpp"

#include "http/http_policy.hpp"
#include "store/record_codec.hpp"

namespace fenruda::secrets {

std::string_view default_key_origin(Provider provider) {
  return provider == Provider::gemini ? "https://generativelanguage.googleapis.com" : "https://api.openai.com";
}

std::string key_origin(Provider provider, const std::optional<std::string>& stored_endpoints) {
  // A record that does not decode counts as absent.
  const auto endpoints = stored_endpoints ? store::decode_record(*stored_endpoints) : std::nullopt;
  if (endpoints && endpoints->is_object()) {
    const auto entry = endpoints->find(name_of(provider));
    if (entry != endpoints->end() && entry->is_object()) {
      const auto base_url = entry->find("baseUrl");
      if (base_url != entry->end() && base_url->is_string()) {
        // Only the origin of baseUrl is kept; a baseUrl from which web_origin yields nothing falls
        // through to the default.
        if (auto origin = http::web_origin(base_url->get_ref<const std::string&>())) return *origin;
      }
    }
  }
  return std::string(default_key_origin(provider));
}

bool is_key_origin(std::string_view url, std::string_view origin) {
  const auto target = http::web_origin(url);
  // Exact comparison: scheme, host and port must all match as web_origin writes them, and a URL
  // without an origin never matches.
  return target && *target == origin;
}

std::optional<std::pair<std::string, std::string>> key_header(Provider provider, std::string_view url,
                                                              std::string_view origin, std::string_view key) {
  // A key with a line break (pasted, or stored by another tool) must not write headers of its own.
  if (key.empty() || !http::is_header_value(key) || !is_key_origin(url, origin)) return std::nullopt;
  // Gemini takes the key as it is in its own header; the other provider gets an Authorization
  // bearer value.
  if (provider == Provider::gemini) return std::pair<std::string, std::string>("x-goog-api-key", key);
  return std::pair<std::string, std::string>("Authorization", "Bearer " + std::string(key));
}

}  // namespace fenruda::secrets
