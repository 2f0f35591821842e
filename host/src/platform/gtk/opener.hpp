#pragma once

#include <string>

namespace fenruda::platform::gtk {

// Opens the URL with the desktop's default handler through GIO (no shell).
void open_with_default_handler(const std::string& url);

}  // namespace fenruda::platform::gtk
