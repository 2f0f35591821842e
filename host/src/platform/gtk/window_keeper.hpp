#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <optional>

#include "platform/app_backend.hpp"

namespace fenruda::platform::gtk {

// The window's size, position, maximised state and page zoom: restored before
// the window is shown, fitted to the monitors there are now, and handed to
// WindowOptions::keep_state once a change has settled and when the window
// closes. Full screen is not kept: a start in full screen surprises.
class WindowKeeper {
 public:
  static constexpr guint kSettleMs = 500;

  WindowKeeper(GtkWindow* window, const WindowOptions& options);
  WindowKeeper(const WindowKeeper&) = delete;
  WindowKeeper& operator=(const WindowKeeper&) = delete;
  ~WindowKeeper();

  // Applies the remembered zoom to the page.
  void attach_view(WebKitWebView* view);
  void zoom_in();
  void zoom_out();
  void reset_zoom();
  void toggle_full_screen();
  // Hands the state over now, e.g. as the window starts to close.
  void keep_now();

 private:
  static gboolean on_configure(GtkWidget* widget, GdkEvent* event, gpointer self);
  static gboolean on_state(GtkWidget* widget, GdkEventWindowState* event, gpointer self);
  static gboolean on_delete(GtkWidget* widget, GdkEvent* event, gpointer self);
  static void on_destroy(GtkWidget* widget, gpointer self);
  static gboolean on_settled(gpointer self);

  void restore(const WindowOptions& options);
  void set_zoom(double level);
  void changed();
  void read_geometry();
  void keep();

  GtkWindow* window_;
  WebKitWebView* view_ = nullptr;
  KeepWindowState keep_state_;
  window::WindowState state_;
  std::optional<window::WindowState> kept_;  // what the store holds
  bool positions_ = true;                    // false where the desktop places windows itself (Wayland)
  bool full_screen_ = false;
  bool unsaved_ = false;
  guint settle_id_ = 0;
};

}  // namespace fenruda::platform::gtk
