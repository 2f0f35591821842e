#pragma once

#include <string_view>

namespace fenruda::app {

// Start-up failures have no recovery: say why on stderr and stop.
[[noreturn]] void fatal(std::string_view message);

}  // namespace fenruda::app
