#include "platform/event_loop.hpp"

#include <glib.h>

#include <memory>

namespace fenruda::platform {

void post_to_event_loop(std::function<void()> task) {
  auto held = std::make_unique<std::function<void()>>(std::move(task));
  // The default context wakes when a source is added from another thread.
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      held.release(), [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

}  // namespace fenruda::platform
