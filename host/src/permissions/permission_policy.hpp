#pragma once

#include <string_view>

namespace fenruda::permissions {

enum class Kind { geolocation, other };

// Whether the web view may grant `kind` to the page at `document_url`.
// Geolocation serves the weather card, so only the application's own
// documents get it; everything else keeps WebKit's default (denied).
bool allows(Kind kind, std::string_view document_url, std::string_view app_origin);

}  // namespace fenruda::permissions
