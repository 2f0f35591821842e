#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fenruda::notify {

// A desktop notification as the page asks for it: plain texts.
struct Notification {
  std::string title;
  std::string body;
};

enum class FailureKind {
  unavailable,  // no session bus, or nothing there shows notifications
  failed,       // the notification service was reached but did not show it
};

struct Failure {
  FailureKind kind;
  std::string message;
};

// Runs once, later, with nothing when the notification was shown.
using Done = std::function<void(std::optional<Failure>)>;
using Show = std::function<void(Notification notification, Done done)>;

// Notification servers may read the body as markup; user text must stay text.
std::string escape_body_markup(std::string_view text);

// What org.freedesktop.Notifications.Notify is sent for a notification. The
// icon and the desktop-entry hint name the application, so the desktop shows
// its icon and groups the notification under it.
struct NotifyCall {
  std::string app_name;
  std::string app_icon;
  std::string summary;
  std::string body;  // markup escaped
  std::string desktop_entry;
};

NotifyCall notify_call(const Notification& notification);

// Sorts a D-Bus error name: the ones meaning "no such service here" make the
// notification unavailable rather than failed.
FailureKind classify_dbus_error(std::string_view error_name);

}  // namespace fenruda::notify
