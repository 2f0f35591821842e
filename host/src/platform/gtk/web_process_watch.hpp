#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "platform/gtk/page_restarts.hpp"

namespace fenruda::platform::gtk {

// Brings the page back when its web process crashes or runs out of memory:
// the records are safe in the store and the page reads them again at start,
// so a reload loses nothing. The reloaded page finds why in its address and
// tells the person. A second stop within a minute is not reloaded; a native
// message names the reason and lets the person reload or close.
class WebProcessWatch {
 public:
  WebProcessWatch(GtkWidget* window, WebKitWebView* view);
  WebProcessWatch(const WebProcessWatch&) = delete;
  WebProcessWatch& operator=(const WebProcessWatch&) = delete;
  ~WebProcessWatch();

 private:
  static void on_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer self);
  static void on_response(GtkDialog* dialog, gint response, gpointer self);

  void reload(PageStop why);
  void ask(PageStop why);

  GtkWidget* window_;
  WebKitWebView* view_;
  GtkWidget* dialog_ = nullptr;
  PageStop last_stop_ = PageStop::crashed;
  RestartBudget budget_;
};

}  // namespace fenruda::platform::gtk
