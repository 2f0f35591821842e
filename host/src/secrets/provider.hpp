#pragma once

#include <optional>
#include <string_view>

namespace fenruda::secrets {

// The AI providers whose API keys the credential store keeps, one each.
enum class Provider { gemini, chatgpt };

// "gemini" or "chatgpt" exactly; nothing for any other text.
std::optional<Provider> provider_named(std::string_view name);
std::string_view name_of(Provider provider);

}  // namespace fenruda::secrets
