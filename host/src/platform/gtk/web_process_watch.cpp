/*
 * Watches the web view's web process and reacts when it ends. A stop asked for through the API is
 * only logged. A crash or memory-limit stop is reloaded while the restart budget allows it;
 * otherwise a modal message offers a reload or closing the window. The window, view and dialog
 * fields are GObject weak pointers that become null when their object is finalized, and every
 * callback and the destructor test them before use.
 */
#include "platform/gtk/web_process_watch.hpp"

#include <string>

#include "app/config.hpp"
#include "util/log.hpp"

namespace fenruda::platform::gtk {
namespace {

constexpr gint kReloadResponse = 1;

// The field itself is passed by reference, so GLib nulls this exact member when the object is
// finalized. It must be untracked before the member's storage goes away.
template <typename T>
void track(T*& pointer) {
  g_object_add_weak_pointer(G_OBJECT(pointer), reinterpret_cast<gpointer*>(&pointer));
}

template <typename T>
void untrack(T*& pointer) {
  // A finalized object has already dropped its weak pointer, so a null field is skipped.
  if (pointer != nullptr) g_object_remove_weak_pointer(G_OBJECT(pointer), reinterpret_cast<gpointer*>(&pointer));
}

}  // namespace

WebProcessWatch::WebProcessWatch(GtkWidget* window, WebKitWebView* view) : window_(window), view_(view) {
  track(window_);
  track(view_);
  // The watch is the handler's data; the destructor disconnects its handlers by that same data.
  g_signal_connect(view_, "web-process-terminated", G_CALLBACK(on_terminated), this);
}

WebProcessWatch::~WebProcessWatch() {
  if (dialog_ != nullptr) {
    // Disconnected first, so no response reaches a watch that is being torn down.
    g_signal_handlers_disconnect_by_data(dialog_, this);
    GtkWidget* dialog = dialog_;
    // The weak pointer is removed before the destroy call, so a later finalization cannot write
    // into freed memory.
    untrack(dialog_);
    gtk_widget_destroy(dialog);
  }
  if (view_ != nullptr) g_signal_handlers_disconnect_by_data(view_, this);
  untrack(view_);
  untrack(window_);
}

void WebProcessWatch::on_terminated(WebKitWebView* /*view*/, WebKitWebProcessTerminationReason reason, gpointer self) {
  auto* watch = static_cast<WebProcessWatch*>(self);
  if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) {
    log::info("the page's web process was ended on request");
    return;
  }
  // Any reason other than the memory limit is treated as a crash.
  const auto why = reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? PageStop::out_of_memory : PageStop::crashed;
  // Remembered, so a later Reload from the dialog passes on the latest reason.
  watch->last_stop_ = why;
  if (watch->budget_.may_reload(RestartBudget::Clock::now())) {
    log::warn("The page stopped (" + std::string(stop_reason(why)) + "); reloading it");
    return watch->reload(why);
  }
  log::warn("The page stopped again within a minute (" + std::string(stop_reason(why)) + "); not reloading it");
  watch->ask(why);
}

void WebProcessWatch::reload(PageStop why) {
  if (view_ == nullptr) return;
  // A null view_ means the view is already finalized, so there is nothing to reload.
  webkit_web_view_load_uri(view_, restarted_url(config::kStartUrl, why).c_str());
}

void WebProcessWatch::ask(PageStop why) {
  // Only one dialog at a time. A stop while it is open only updates last_stop_.
  if (dialog_ != nullptr) return;
  auto* parent = window_ != nullptr ? GTK_WINDOW(window_) : nullptr;
  dialog_ =
      gtk_message_dialog_new(parent, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                             GTK_MESSAGE_ERROR, GTK_BUTTONS_NONE, "%s", stopped_twice_title(why).c_str());
  gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog_), "%s", std::string(kStoppedTwiceDetail).c_str());
  gtk_dialog_add_buttons(GTK_DIALOG(dialog_), "_Close Fenruda", GTK_RESPONSE_CLOSE, "_Reload", kReloadResponse,
                         nullptr);
  // Reload is the default response, so Enter reloads.
  gtk_dialog_set_default_response(GTK_DIALOG(dialog_), kReloadResponse);
  gtk_window_set_title(GTK_WINDOW(dialog_), "Fenruda's page stopped");
  // Tracking nulls dialog_ once the dialog is gone, which lets ask() open a new one after a later
  // stop.
  track(dialog_);
  g_signal_connect(dialog_, "response", G_CALLBACK(on_response), this);
  gtk_widget_show(dialog_);
}

// Dismissing the message closes Fenruda as well: a window without its page
// can do nothing, and opening Fenruda again starts the page afresh.
void WebProcessWatch::on_response(GtkDialog* dialog, gint response, gpointer self) {
  auto* watch = static_cast<WebProcessWatch*>(self);
  g_signal_handlers_disconnect_by_data(dialog, self);
  gtk_widget_destroy(GTK_WIDGET(dialog));
  if (response == kReloadResponse) {
    log::info("reloading the page as the person asked");
    return watch->reload(watch->last_stop_);
  }
  // Every response other than Reload ends here, including the close button and the dialog being
  // closed.
  if (watch->window_ != nullptr) gtk_widget_destroy(watch->window_);
}

}  // namespace fenruda::platform::gtk
