#include "platform/gtk/single_instance.hpp"

#include <algorithm>
#include <optional>

#include "util/log.hpp"

namespace fenruda::platform::gtk {
namespace {

// A stateful action whose state names the profile: a second start reads it
// from the copy that owns the name before deciding to hand over.
constexpr const char* kProfileAction = "profile";

#if GLIB_CHECK_VERSION(2, 74, 0)
constexpr auto kUnique = G_APPLICATION_DEFAULT_FLAGS;
#else
constexpr auto kUnique = G_APPLICATION_FLAGS_NONE;
#endif

GObjectPtr<GtkApplication> make_application(const std::string& app_id, const std::string& profile,
                                            GApplicationFlags flags) {
  GObjectPtr<GtkApplication> app(gtk_application_new(app_id.c_str(), flags));
  // Lets the session manager ask before the session ends (query-end).
  g_object_set(app.get(), "register-session", TRUE, nullptr);
  GObjectPtr<GSimpleAction> action(
      g_simple_action_new_stateful(kProfileAction, nullptr, g_variant_new_string(profile.c_str())));
  g_simple_action_set_enabled(action.get(), FALSE);
  g_action_map_add_action(G_ACTION_MAP(app.get()), G_ACTION(action.get()));
  return app;
}

bool registered(GtkApplication* app) {
  g_autoptr(GError) error = nullptr;
  if (g_application_register(G_APPLICATION(app), nullptr, &error) != FALSE) return true;
  log::warn(std::string("Failed to register on the session bus: ") + error->message);
  return false;
}

// GApplication's object path for an id such as ours (no digits after a dot).
std::string object_path(const std::string& app_id) {
  std::string path = "/" + app_id;
  std::ranges::replace(path, '.', '/');
  std::ranges::replace(path, '-', '_');
  return path;
}

std::optional<std::string> profile_state(GVariant* state) {
  if (state == nullptr || !g_variant_is_of_type(state, G_VARIANT_TYPE_STRING)) return std::nullopt;
  return std::string(g_variant_get_string(state, nullptr));
}

// The profile of the copy that owns `app_id` on the session bus: nothing when
// there is no such copy, an empty text when the owner does not say.
std::optional<std::string> owner_profile(GDBusConnection* bus, const std::string& app_id) {
  g_autoptr(GError) error = nullptr;
  g_autoptr(GVariant) reply =
      g_dbus_connection_call_sync(bus, app_id.c_str(), object_path(app_id).c_str(), "org.gtk.Actions", "Describe",
                                  g_variant_new("(s)", kProfileAction), G_VARIANT_TYPE("((bgav))"),
                                  G_DBUS_CALL_FLAGS_NO_AUTO_START, -1, nullptr, &error);
  if (reply == nullptr) {
    const bool no_owner = g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN) ||
                          g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NAME_HAS_NO_OWNER);
    return no_owner ? std::nullopt : std::optional<std::string>("");
  }
  g_autoptr(GVariant) states = nullptr;
  g_variant_get(reply, "((bg@av))", nullptr, nullptr, &states);
  if (g_variant_n_children(states) != 1) return "";
  g_autoptr(GVariant) boxed = g_variant_get_child_value(states, 0);
  g_autoptr(GVariant) state = g_variant_get_variant(boxed);
  return profile_state(state).value_or("");
}

bool runs_profile(GtkApplication* remote, const std::string& profile) {
  g_autoptr(GVariant) state = g_action_group_get_action_state(G_ACTION_GROUP(remote), kProfileAction);
  return profile_state(state) == profile;
}

Claim alone(const std::string& app_id, const std::string& profile) {
  auto app = make_application(app_id, profile, G_APPLICATION_NON_UNIQUE);
  if (registered(app.get())) return {std::move(app), false};
  return {};
}

}  // namespace

Claim claim_instance(const std::string& app_id, const std::string& profile) {
  // Without a bus there is nobody to hand over to, and registering would only look
  // for one again (an X11 autolaunch that costs tens of milliseconds).
  const GObjectPtr<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
  if (!bus) {
    log::info("no session bus: this copy runs on its own");
    return {};
  }
  // Asked first, so that a copy of another profile owning the name is left alone.
  if (const auto owner = owner_profile(bus.get(), app_id); owner && *owner != profile) {
    log::info("the copy of Fenruda on this session bus runs another profile; this one runs on its own");
    return alone(app_id, profile);
  }
  auto unique = make_application(app_id, profile, kUnique);
  if (!registered(unique.get())) return alone(app_id, profile);
  if (!g_application_get_is_remote(G_APPLICATION(unique.get()))) return {std::move(unique), false};
  if (runs_profile(unique.get(), profile)) {
    // Activates the copy that owns the name (it raises its window) and waits
    // until the bus has the request.
    g_application_run(G_APPLICATION(unique.get()), 0, nullptr);
    return {nullptr, true};
  }
  log::info("a copy of Fenruda of another profile took the name meanwhile; this one runs on its own");
  return alone(app_id, profile);
}

}  // namespace fenruda::platform::gtk
