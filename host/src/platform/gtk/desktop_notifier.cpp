/*
 * Shows a notification in two asynchronous steps: g_bus_get fetches the session bus, on_bus sends
 * Notify with a reply timeout, and on_notified reports the result. A heap Pending carries the
 * notification and its done callback through both steps; each callback takes ownership of it, and
 * on_bus hands it on with release().
 */
#include "platform/gtk/desktop_notifier.hpp"

#include <gio/gio.h>

#include <memory>
#include <string>

#include "util/log.hpp"

namespace fenruda::platform::gtk {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
// Notify is given up on after 10 seconds without a reply; that error carries no remote name, so it
// counts as failed.
constexpr int kCallTimeoutMs = 10'000;

struct Pending {
  notify::Notification notification;
  notify::Done done;
};

void finish(Pending& pending, notify::FailureKind kind, const std::string& message) {
  log::warn("Failed to show a desktop notification: " + message);
  pending.done(notify::Failure{kind, message});
}

// GVariant strings must be valid UTF-8; anything else would be dropped with a critical warning.
std::string valid_utf8(const std::string& text) {
  g_autofree char* valid = g_utf8_make_valid(text.c_str(), -1);
  return valid;
}

void on_notified(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
  g_autoptr(GError) error = nullptr;
  g_autoptr(GVariant) reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
  if (reply != nullptr) return pending->done(std::nullopt);
  // A remote error name exists only for errors the service itself replied with; stripping it from
  // the message leaves readable text for the log and for done.
  g_autofree char* remote_name = g_dbus_error_get_remote_error(error);
  g_dbus_error_strip_remote_error(error);
  const auto kind = remote_name != nullptr ? notify::classify_dbus_error(remote_name) : notify::FailureKind::failed;
  finish(*pending, kind, error->message);
}

void on_bus(GObject* /*source*/, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
  g_autoptr(GError) error = nullptr;
  g_autoptr(GDBusConnection) bus = g_bus_get_finish(result, &error);
  if (bus == nullptr) {
    return finish(*pending, notify::FailureKind::unavailable, std::string("no session bus: ") + error->message);
  }
  // Title and body are made valid UTF-8 before notify_call builds the call, so the GVariant
  // strings are accepted.
  const auto call =
      notify::notify_call({valid_utf8(pending->notification.title), valid_utf8(pending->notification.body)});
  GVariantBuilder actions;
  g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
  GVariantBuilder hints;
  g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
  // desktop-entry is the only hint; actions stay an empty array.
  g_variant_builder_add(&hints, "{sv}", "desktop-entry", g_variant_new_string(call.desktop_entry.c_str()));
  // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout (-1: the server decides)
  GVariant* parameters = g_variant_new("(susssasa{sv}i)", call.app_name.c_str(), 0U, call.app_icon.c_str(),
                                       call.summary.c_str(), call.body.c_str(), &actions, &hints, -1);
  g_dbus_connection_call(bus, kService, kPath, kService, "Notify", parameters, G_VARIANT_TYPE("(u)"),
                         G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, on_notified, pending.release());
}

}  // namespace

void show_desktop_notification(notify::Notification notification, notify::Done done) {
  // Owned by the callbacks from here on: every path through on_bus and on_notified ends by calling
  // done once and deleting it.
  auto* pending = new Pending{std::move(notification), std::move(done)};
  g_bus_get(G_BUS_TYPE_SESSION, nullptr, on_bus, pending);
}

}  // namespace fenruda::platform::gtk
