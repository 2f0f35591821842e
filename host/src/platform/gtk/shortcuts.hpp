#pragma once

#include <gtk/gtk.h>

namespace fenruda::platform::gtk {

enum class Shortcut { none, quit, full_screen, zoom_in, zoom_out, zoom_reset };

// The window's own keys, taken before the page sees them: Ctrl+Q, F11,
// Ctrl+plus (also Ctrl+= and keypad +), Ctrl+minus and Ctrl+0. Escape stays
// with the page, which closes its dialogs with it.
Shortcut shortcut_of(const GdkEventKey& event);

}  // namespace fenruda::platform::gtk
