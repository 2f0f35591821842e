/*
 * Converts between providers and their stored names; matching is exact and case-sensitive, and
 * name_of calls every provider other than gemini "chatgpt".
 */
#include "secrets/provider.hpp"

namespace fenruda::secrets {

std::optional<Provider> provider_named(std::string_view name) {
  if (name == "gemini") return Provider::gemini;
  if (name == "chatgpt") return Provider::chatgpt;
  return std::nullopt;
}

std::string_view name_of(Provider provider) {
  return provider == Provider::gemini ? "gemini" : "chatgpt";
}

}  // namespace fenruda::secrets
