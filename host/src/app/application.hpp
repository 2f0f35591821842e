#pragma once

#include "app/command_line.hpp"

namespace fenruda::app {

// The start routine: builds the context, wires the window and returns the
// process exit status once the window has closed.
int run_application(const Options& options);

}  // namespace fenruda::app
