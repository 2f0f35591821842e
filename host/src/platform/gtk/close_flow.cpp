#include "platform/gtk/close_flow.hpp"

#include "util/log.hpp"

namespace fenruda::platform::gtk {
namespace {

// Runs in the page; resolves once every bridge request in flight is answered, to
// false when some change could not be stored (the page then asks the person).
constexpr const char* kFlushScript =
    "if (typeof window.__fenrudaFlush === 'function') { return (await window.__fenrudaFlush('close')) !== false; }\n"
    "return true;";

void track(GtkWidget*& pointer) {
  g_object_add_weak_pointer(G_OBJECT(pointer), reinterpret_cast<gpointer*>(&pointer));
}

}  // namespace

CloseFlow::CloseFlow(GtkWidget* window, WebKitWebView* view)
    : window_(window), view_(view), token_(std::make_shared<Token>(Token{this})) {
  track(window_);
  g_object_add_weak_pointer(G_OBJECT(view_), reinterpret_cast<gpointer*>(&view_));
  g_signal_connect(window_, "delete-event", G_CALLBACK(on_delete_event), this);
  g_signal_connect(view_, "close", G_CALLBACK(on_view_close), this);
}

CloseFlow::~CloseFlow() {
  token_->flow = nullptr;
  if (timeout_id_ != 0) g_source_remove(timeout_id_);
  if (cancellable_) g_cancellable_cancel(cancellable_.get());
  if (view_ != nullptr) {
    g_signal_handlers_disconnect_by_data(view_, this);
    g_object_remove_weak_pointer(G_OBJECT(view_), reinterpret_cast<gpointer*>(&view_));
  }
  if (window_ != nullptr) {
    g_signal_handlers_disconnect_by_data(window_, this);
    g_object_remove_weak_pointer(G_OBJECT(window_), reinterpret_cast<gpointer*>(&window_));
  }
}

gboolean CloseFlow::on_delete_event(GtkWidget* /*window*/, GdkEvent* /*event*/, gpointer self) {
  static_cast<CloseFlow*>(self)->begin();
  return TRUE;  // the window goes when the flush is over
}

// The page itself (window.close()) or a WebDriver session asks to close:
// the page needs no flush, and a driver expects the view gone right away.
void CloseFlow::on_view_close(WebKitWebView* /*view*/, gpointer self) {
  auto* flow = static_cast<CloseFlow*>(self);
  flow->closing_ = true;
  flow->finish();
}

void CloseFlow::begin() {
  if (closing_) return;
  closing_ = true;
  if (view_ == nullptr) return finish();
  cancellable_ = GObjectPtr<GCancellable>(g_cancellable_new());
  timeout_id_ = g_timeout_add(kFlushTimeoutMs, on_timeout, this);
  webkit_web_view_call_async_javascript_function(view_, kFlushScript, -1, nullptr, nullptr, nullptr, cancellable_.get(),
                                                 on_flushed, new std::weak_ptr<Token>(token_));
}

void CloseFlow::on_flushed(GObject* view, GAsyncResult* result, gpointer token) {
  const std::unique_ptr<std::weak_ptr<Token>> weak(static_cast<std::weak_ptr<Token>*>(token));
  g_autoptr(GError) error = nullptr;
  GObjectPtr<JSCValue> value(
      webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error));
  const auto alive = weak->lock();
  if (!alive || alive->flow == nullptr) return;
  if (error != nullptr && !g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
    log::warn(std::string("Failed to flush the page before closing: ") + error->message);
  }
  const bool held_back = value && jsc_value_is_boolean(value.get()) && !jsc_value_to_boolean(value.get());
  if (held_back) return alive->flow->stay_open();
  alive->flow->finish();
}

// Unsaved changes: the page shows why and offers to close anyway (window.close()).
void CloseFlow::stay_open() {
  log::warn("changes could not be stored; the window stays open");
  if (timeout_id_ != 0) {
    g_source_remove(timeout_id_);
    timeout_id_ = 0;
  }
  closing_ = false;
  if (window_ != nullptr) gtk_window_present(GTK_WINDOW(window_));
}

gboolean CloseFlow::on_timeout(gpointer self) {
  auto* flow = static_cast<CloseFlow*>(self);
  flow->timeout_id_ = 0;
  log::warn("the page did not finish its writes within 2 seconds; closing anyway");
  flow->finish();
  return G_SOURCE_REMOVE;
}

void CloseFlow::finish() {
  if (timeout_id_ != 0) {
    g_source_remove(timeout_id_);
    timeout_id_ = 0;
  }
  if (cancellable_) g_cancellable_cancel(cancellable_.get());
  token_->flow = nullptr;
  if (window_ != nullptr) gtk_widget_destroy(window_);
}

}  // namespace fenruda::platform::gtk
