#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace fenruda::app {

enum class ThreadOutcome { finished, not_started, failed };

// Runs `work` on a new thread called `name` with a stack of `stack_bytes`
// and waits for it. An exception leaving `work` is reported as `failed`.
ThreadOutcome run_on_joined_thread(const std::string& name, std::size_t stack_bytes, const std::function<void()>& work);

}  // namespace fenruda::app
