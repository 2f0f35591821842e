#pragma once

#include <functional>

namespace fenruda::platform {

// Runs `task` later on the event loop's thread. Callable from any thread; the
// task is moved there whole, so nothing it holds is freed on the caller's
// thread. Defined by the backend compiled into this build.
void post_to_event_loop(std::function<void()> task);

}  // namespace fenruda::platform
