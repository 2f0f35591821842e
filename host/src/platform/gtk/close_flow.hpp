#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>

#include "platform/gtk/gobject_ptr.hpp"

namespace fenruda::platform::gtk {

// Closing the window: the page first gets to finish its pending writes
// (window.__fenrudaFlush(), at most kFlushTimeoutMs), then the window is
// destroyed, which ends the event loop. When the page answers that changes
// could not be stored, the window stays open. A close asked by the page or by
// a WebDriver session skips the flush.
class CloseFlow {
 public:
  static constexpr guint kFlushTimeoutMs = 2000;

  CloseFlow(GtkWidget* window, WebKitWebView* view);
  CloseFlow(const CloseFlow&) = delete;
  CloseFlow& operator=(const CloseFlow&) = delete;
  ~CloseFlow();

  // Closes as the window's close button does; for the desktop session ending
  // or the process being asked to stop.
  void begin();

 private:
  struct Token {
    CloseFlow* flow;
  };

  static gboolean on_delete_event(GtkWidget* window, GdkEvent* event, gpointer self);
  static void on_view_close(WebKitWebView* view, gpointer self);
  static void on_flushed(GObject* view, GAsyncResult* result, gpointer token);
  static gboolean on_timeout(gpointer self);

  void stay_open();
  void finish();

  GtkWidget* window_;
  WebKitWebView* view_;
  GObjectPtr<GCancellable> cancellable_;
  std::shared_ptr<Token> token_;
  guint timeout_id_ = 0;
  bool closing_ = false;
};

}  // namespace fenruda::platform::gtk
