/*
 * Builds the desktop notification call from a Notification and sorts the D-Bus errors that come
 * from sending it. The body is escaped because notification servers may read it as markup; the
 * title goes into the summary unchanged.
 */
#include "notify/notification.hpp"

#include <array>

#include "app/config.hpp"

namespace fenruda::notify {

std::string escape_body_markup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Only &, < and > are replaced; quotes pass through, since element text does not need them
    // escaped.
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

NotifyCall notify_call(const Notification& notification) {
  // The application id serves both as the icon name and as the desktop entry.
  return {.app_name = std::string(config::kWindowTitle),
          .app_icon = std::string(config::kAppId),
          .summary = notification.title,
          .body = escape_body_markup(notification.body),
          .desktop_entry = std::string(config::kAppId)};
}

// Missing-service and spawn errors mean no notification daemon is reachable, so they map to
// unavailable; any other error name, an empty one included, maps to failed.
FailureKind classify_dbus_error(std::string_view error_name) {
  static constexpr std::array<std::string_view, 2> kMissingService = {
      "org.freedesktop.DBus.Error.ServiceUnknown",
      "org.freedesktop.DBus.Error.NameHasNoOwner",
  };
  for (const auto name : kMissingService) {
    if (error_name == name) return FailureKind::unavailable;
  }
  // A notification daemon that could not be started by bus activation.
  if (error_name.starts_with("org.freedesktop.DBus.Error.Spawn.")) return FailureKind::unavailable;
  return FailureKind::failed;
}

}  // namespace fenruda::notify
