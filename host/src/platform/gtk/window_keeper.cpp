/*
 * Keeps the window's size, position, maximised state and page zoom in state_ and hands them to the
 * keep_state callback. restore() fits the remembered state to the monitors' work areas and applies
 * it. Configure and window-state events and zoom changes call changed(), which restarts a
 * kSettleMs timer. When the timer fires, read_geometry() reads the size and position, and keep()
 * passes state_ on only if it differs from kept_. A delete-event reads and keeps at once. A
 * destroy keeps what was last read, then drops the window and view pointers.
 */
#include "platform/gtk/window_keeper.hpp"

#include <gdk/gdkwayland.h>

#include <cmath>
#include <vector>

#include "util/log.hpp"

namespace fenruda::platform::gtk {
namespace {

// One rectangle per monitor, in the display's monitor order, using each monitor's work area rather
// than its full size.
std::vector<window::Rect> work_areas(GdkDisplay* display) {
  std::vector<window::Rect> areas;
  const int count = gdk_display_get_n_monitors(display);
  for (int i = 0; i < count; ++i) {
    GdkRectangle area{};
    gdk_monitor_get_workarea(gdk_display_get_monitor(display, i), &area);
    areas.push_back({area.x, area.y, area.width, area.height});
  }
  return areas;
}

// While either flag is set, the window's size is not its normal size.
constexpr auto kFullScreenOrMaximized =
    static_cast<GdkWindowState>(GDK_WINDOW_STATE_FULLSCREEN | GDK_WINDOW_STATE_MAXIMIZED);

}  // namespace

WindowKeeper::WindowKeeper(GtkWindow* window, const WindowOptions& options)
    : window_(window), keep_state_(options.keep_state), kept_(options.remembered) {
  // Wayland neither tells nor takes a window's position.
  positions_ = !GDK_IS_WAYLAND_DISPLAY(gtk_widget_get_display(GTK_WIDGET(window)));
  // positions_ must be set first, because restore() drops the position when it is false.
  restore(options);
  g_signal_connect(window_, "configure-event", G_CALLBACK(on_configure), this);
  g_signal_connect(window_, "window-state-event", G_CALLBACK(on_state), this);
  // Connected before the close flow, which stops the signal.
  g_signal_connect(window_, "delete-event", G_CALLBACK(on_delete), this);
  g_signal_connect(window_, "destroy", G_CALLBACK(on_destroy), this);
}

WindowKeeper::~WindowKeeper() {
  // A pending timer is removed, so on_settled never runs after this keeper is gone.
  if (settle_id_ != 0) g_source_remove(settle_id_);
  if (window_ != nullptr) g_signal_handlers_disconnect_by_data(window_, this);
}

void WindowKeeper::restore(const WindowOptions& options) {
  const auto areas = work_areas(gtk_widget_get_display(GTK_WIDGET(window_)));
  const window::Size first_start{options.width, options.height};
  // With nothing remembered, a default WindowState is fitted, and the size from the options is
  // passed as the first-start size.
  state_ = window::fit_to_screens(options.remembered.value_or(window::WindowState{}), areas, first_start);
  gtk_window_set_default_size(window_, state_.size.width, state_.size.height);
  // With no position, state_ stays without one, because read_geometry() does not read it either.
  if (!positions_) state_.position.reset();
  if (state_.position) gtk_window_move(window_, state_.position->x, state_.position->y);
  if (state_.maximized) gtk_window_maximize(window_);
}

void WindowKeeper::attach_view(WebKitWebView* view) {
  view_ = view;
  webkit_web_view_set_zoom_level(view_, state_.zoom);
}

void WindowKeeper::zoom_in() {
  set_zoom(window::zoom_in(state_.zoom));
}

void WindowKeeper::zoom_out() {
  set_zoom(window::zoom_out(state_.zoom));
}

void WindowKeeper::reset_zoom() {
  set_zoom(window::kDefaultZoom);
}

void WindowKeeper::set_zoom(double level) {
  // An unchanged level, such as a zoom step that returns the current level, neither logs nor
  // schedules a save.
  if (level == state_.zoom) return;
  state_.zoom = level;
  if (view_ != nullptr) webkit_web_view_set_zoom_level(view_, level);
  // Example: level 1.25 logs "page zoom 125 %".
  log::info("page zoom " + std::to_string(std::lround(level * 100)) + " %");
  changed();
}

void WindowKeeper::toggle_full_screen() {
  // The window manager carries it out; the state comes back in window-state-event.
  if (full_screen_) {
    log::info("F11: leaving full screen asked for");
    gtk_window_unfullscreen(window_);
  } else {
    log::info("F11: full screen asked for");
    gtk_window_fullscreen(window_);
  }
}

void WindowKeeper::changed() {
  unsaved_ = true;
  if (settle_id_ != 0) g_source_remove(settle_id_);
  // Each change restarts the timer. A drag that sends configure events every few milliseconds is
  // read and kept once, 500 ms after the last event.
  settle_id_ = g_timeout_add(kSettleMs, on_settled, this);
}

// Read once things have settled: while a window is being maximised its size
// changes before its state says so.
void WindowKeeper::read_geometry() {
  // An unrealized window has no GdkWindow to query, so the previous size stays.
  if (window_ == nullptr || !gtk_widget_get_realized(GTK_WIDGET(window_))) return;
  const auto flags = gdk_window_get_state(gtk_widget_get_window(GTK_WIDGET(window_)));
  // While maximised or full screen, the size is not read, so state_ keeps the normal size to
  // return to.
  if ((flags & kFullScreenOrMaximized) != 0) return;
  int width = 0;
  int height = 0;
  gtk_window_get_size(window_, &width, &height);
  state_.size = {width, height};
  if (positions_) {
    int x = 0;
    int y = 0;
    gtk_window_get_position(window_, &x, &y);
    state_.position = window::Point{x, y};
  }
}

void WindowKeeper::keep() {
  if (settle_id_ != 0) {
    g_source_remove(settle_id_);
    settle_id_ = 0;
  }
  // No change since the last keep means nothing is handed over.
  if (!unsaved_) return;
  unsaved_ = false;
  // kept_ starts as the remembered state. A window moved away and back to the same place is not
  // written again.
  if (kept_ == state_) return;
  kept_ = state_;
  // With no callback, kept_ still records the state, so later comparisons stay consistent.
  if (keep_state_) keep_state_(state_);
}

void WindowKeeper::keep_now() {
  // The geometry is read only while a change is pending; otherwise state_ already holds the last
  // reading.
  if (unsaved_) read_geometry();
  keep();
}

gboolean WindowKeeper::on_settled(gpointer self) {
  auto* keeper = static_cast<WindowKeeper*>(self);
  // The id is cleared first: the source ends when this returns G_SOURCE_REMOVE, so keep() must not
  // remove it too.
  keeper->settle_id_ = 0;
  keeper->read_geometry();
  keeper->keep();
  return G_SOURCE_REMOVE;
}

gboolean WindowKeeper::on_configure(GtkWidget* /*widget*/, GdkEvent* /*event*/, gpointer self) {
  static_cast<WindowKeeper*>(self)->changed();
  // Returning FALSE lets the event reach the window's other handlers.
  return FALSE;
}

gboolean WindowKeeper::on_state(GtkWidget* /*widget*/, GdkEventWindowState* event, gpointer self) {
  auto* keeper = static_cast<WindowKeeper*>(self);
  keeper->full_screen_ = (event->new_window_state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
  const bool maximized = (event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED) != 0;
  // Logged only when full screen or maximised actually changed, not on every state event.
  if ((event->changed_mask & (GDK_WINDOW_STATE_FULLSCREEN | GDK_WINDOW_STATE_MAXIMIZED)) != 0) {
    log::info(std::string("window state:") + (keeper->full_screen_ ? " full screen" : "") +
              (maximized ? " maximised" : "") + (keeper->full_screen_ || maximized ? "" : " normal"));
  }
  // Full screen hides whether the window was maximised before; that is what it returns to.
  if (!keeper->full_screen_ && maximized != keeper->state_.maximized) {
    keeper->state_.maximized = maximized;
    keeper->changed();
  }
  return FALSE;
}

gboolean WindowKeeper::on_delete(GtkWidget* /*widget*/, GdkEvent* /*event*/, gpointer self) {
  static_cast<WindowKeeper*>(self)->keep_now();
  // FALSE lets the close flow connected after this handler still run.
  return FALSE;
}

// Closed without asking (the page or a driver closed it): what was last read is kept.
void WindowKeeper::on_destroy(GtkWidget* /*widget*/, gpointer self) {
  auto* keeper = static_cast<WindowKeeper*>(self);
  keeper->keep();
  // Once disconnected and nulled, the destructor and later calls no longer touch the destroyed
  // window or reach the page.
  g_signal_handlers_disconnect_by_data(keeper->window_, keeper);
  keeper->window_ = nullptr;
  keeper->view_ = nullptr;
}

}  // namespace fenruda::platform::gtk
