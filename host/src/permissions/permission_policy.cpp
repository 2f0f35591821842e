/*
 * Grants only geolocation, and only when origin_of yields an origin equal to the application's
 * origin; with no origin the answer is false.
 */
#include "permissions/permission_policy.hpp"

#include "links/url.hpp"

namespace fenruda::permissions {

bool allows(Kind kind, std::string_view document_url, std::string_view app_origin) {
  if (kind != Kind::geolocation) return false;
  const auto origin = links::origin_of(document_url);
  return origin && *origin == app_origin;
}

}  // namespace fenruda::permissions
