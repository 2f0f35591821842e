#pragma once

#include "notify/notification.hpp"

namespace fenruda::platform::gtk {

// Sends org.freedesktop.Notifications.Notify over the session bus, without
// blocking the window; `done` runs on the main loop once the bus has answered.
void show_desktop_notification(notify::Notification notification, notify::Done done);

}  // namespace fenruda::platform::gtk
