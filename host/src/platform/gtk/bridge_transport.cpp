/*
 * Turns each reply-expecting script message on the named handler into a JSON request for the
 * MessageHandler, together with the view's current URI and a send function; a request over the
 * message limits is answered right away with a bad_request error holding the refusal and the
 * request id.
 */
#include "platform/gtk/bridge_transport.hpp"

#include <memory>

#include "platform/gtk/gobject_ptr.hpp"
#include "platform/jsc/js_value_json.hpp"
#include "util/log.hpp"

namespace fenruda::platform::gtk {
namespace {

// Keeps what an asynchronous answer needs alive until it is sent.
struct ReplyChannel {
  WebKitScriptMessageReply* reply;
  GObjectPtr<JSCContext> context;

  // Takes its own reference to both, since the signal only lends them; the destructor drops the
  // reply reference and GObjectPtr drops the context's.
  ReplyChannel(WebKitScriptMessageReply* r, JSCContext* c)
      : reply(webkit_script_message_reply_ref(r)), context(retain(c)) {}
  ReplyChannel(const ReplyChannel&) = delete;
  ReplyChannel& operator=(const ReplyChannel&) = delete;
  ~ReplyChannel() { webkit_script_message_reply_unref(reply); }

  void send(const std::string& json) const {
    GObjectPtr<JSCValue> value(jsc_value_new_from_json(context.get(), json.c_str()));
    // jsc_value_new_from_json gives null for text that is not valid JSON; the page then gets an
    // error message instead of a value.
    if (value) return webkit_script_message_reply_return_value(reply, value.get());
    log::warn("Failed to convert a bridge reply for the page");
    webkit_script_message_reply_return_error_message(reply, "reply could not be converted");
  }
};

}  // namespace

BridgeTransport::BridgeTransport(WebKitUserContentManager* content, WebKitWebView* view, std::string_view name,
                                 MessageHandler handler)
    : content_(content), view_(view), name_(name), handler_(std::move(handler)) {
  g_object_add_weak_pointer(G_OBJECT(view_), reinterpret_cast<gpointer*>(&view_));
  const std::string signal = "script-message-with-reply-received::" + name_;
  // The signal is detailed with the handler name, so only messages for this name reach on_message.
  signal_id_ = g_signal_connect(content_, signal.c_str(), G_CALLBACK(on_message), this);
  if (!webkit_user_content_manager_register_script_message_handler_with_reply(content_, name_.c_str(), nullptr)) {
    log::warn("Failed to register the script message handler " + name_);
  }
}

BridgeTransport::~BridgeTransport() {
  if (view_ != nullptr) g_object_remove_weak_pointer(G_OBJECT(view_), reinterpret_cast<gpointer*>(&view_));
  g_signal_handler_disconnect(content_, signal_id_);
  webkit_user_content_manager_unregister_script_message_handler(content_, name_.c_str());
}

gboolean BridgeTransport::on_message(WebKitUserContentManager* /*content*/, JSCValue* value,
                                     WebKitScriptMessageReply* reply, gpointer self) {
  auto* transport = static_cast<BridgeTransport*>(self);
  // Shared so the send closure can outlive this call; the reply is released when the last copy of
  // that closure is gone.
  auto channel = std::make_shared<ReplyChannel>(reply, jsc_value_get_context(value));
  auto reading = jsc::read_json(value, transport->limits_);
  // Answered here with the reason: no command sees a request over the limits.
  if (!reading.refusal.empty()) {
    log::warn("Refused a bridge request: " + reading.refusal);
    channel->send(bridge::error_reply(jsc::request_id_of(value), bridge::ErrorType::bad_request, reading.refusal));
    return TRUE;
  }
  // An empty string stands for a view already finalized or one without a URI.
  const char* document = transport->view_ != nullptr ? webkit_web_view_get_uri(transport->view_) : nullptr;
  transport->handler_(reading.value, document != nullptr ? document : "",
                      [channel](const std::string& text) { channel->send(text); });
  return TRUE;
}

}  // namespace fenruda::platform::gtk
