#pragma once

#include <string_view>

namespace fenruda::log {

// One line on stderr, prefixed with the product name. Thread-safe.
void info(std::string_view message);
void warn(std::string_view message);

}  // namespace fenruda::log
