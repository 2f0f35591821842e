#pragma once

#include <gtk/gtk.h>

#include <string>

#include "platform/gtk/gobject_ptr.hpp"

namespace fenruda::platform::gtk {

struct Claim {
  // Registered and started; null when there is no session bus or it refused even
  // a copy of its own (the window then runs without one).
  GObjectPtr<GtkApplication> app;
  // A copy of this profile already runs on the session bus and was raised.
  bool handed_over = false;
};

// Registers the GtkApplication `app_id` on the session bus. When the copy that
// owns the name runs the same `profile`, it is asked to raise its window.
// When it runs another profile (several test profiles share one bus), or the
// name cannot be had, or there is no bus at all, this copy runs on its own.
Claim claim_instance(const std::string& app_id, const std::string& profile);

}  // namespace fenruda::platform::gtk
