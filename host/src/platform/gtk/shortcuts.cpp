/*
 * Maps a key press to one of the window's shortcuts. Modifiers are masked to GTK's default
 * accelerator mask, so lock keys do not count. If the key as typed matches nothing, the same
 * physical key is read again in the first keyboard layout.
 */
#include "platform/gtk/shortcuts.hpp"

namespace fenruda::platform::gtk {
namespace {

Shortcut with_control(guint keyval, bool shift) {
  switch (keyval) {
    case GDK_KEY_q:
    // Ctrl+Shift+Q is not quit.
    case GDK_KEY_Q: return shift ? Shortcut::none : Shortcut::quit;
    // Plus needs Shift on many layouts; "=" shares its key.
    case GDK_KEY_plus:
    case GDK_KEY_equal:
    // Plus is accepted with or without Shift, since typing it may need Shift.
    case GDK_KEY_KP_Add: return Shortcut::zoom_in;
    case GDK_KEY_minus:
    case GDK_KEY_KP_Subtract: return shift ? Shortcut::none : Shortcut::zoom_out;
    case GDK_KEY_0:
    case GDK_KEY_KP_0: return shift ? Shortcut::none : Shortcut::zoom_reset;
    default: return Shortcut::none;
  }
}

Shortcut for_keyval(guint keyval, GdkModifierType modifiers) {
  const auto held = static_cast<GdkModifierType>(modifiers & gtk_accelerator_get_default_mod_mask());
  const bool shift = (held & GDK_SHIFT_MASK) != 0;
  // F11 works only with no modifier held.
  if (held == 0 && keyval == GDK_KEY_F11) return Shortcut::full_screen;
  // Only Ctrl alone or Ctrl+Shift reach the table; Ctrl+Alt+Q, for example, gives none.
  if ((held & ~GDK_SHIFT_MASK) == GDK_CONTROL_MASK) return with_control(keyval, shift);
  return Shortcut::none;
}

}  // namespace

Shortcut shortcut_of(const GdkEventKey& event) {
  const auto modifiers = static_cast<GdkModifierType>(event.state);
  if (const auto found = for_keyval(event.keyval, modifiers); found != Shortcut::none) return found;
  // With a non-Latin layout active, the same keys of the first layout still work.
  guint first_layout = 0;
  // Group 0 is the first layout: with a Cyrillic layout active, Ctrl+й gives q here and so quits.
  if (gdk_keymap_translate_keyboard_state(gdk_keymap_get_for_display(gdk_display_get_default()), event.hardware_keycode,
                                          modifiers, 0, &first_layout, nullptr, nullptr, nullptr) == FALSE) {
    return Shortcut::none;
  }
  // An identical keyval was already checked above, so it is not looked up twice.
  return first_layout == event.keyval ? Shortcut::none : for_keyval(first_layout, modifiers);
}

}  // namespace fenruda::platform::gtk
