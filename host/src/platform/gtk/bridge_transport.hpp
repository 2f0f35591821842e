#pragma once

#include <webkit2/webkit2.h>

#include <string>
#include <string_view>

#include "bridge/message_limits.hpp"
#include "platform/app_backend.hpp"

namespace fenruda::platform::gtk {

// The page's window.webkit.messageHandlers.<name>, registered with replies:
// each message goes to the handler as a JSON value, each reply comes back as a
// value in the sender's JavaScript context. A message over the limits is
// answered with an error at once and never reaches the handler.
class BridgeTransport {
 public:
  BridgeTransport(WebKitUserContentManager* content, WebKitWebView* view, std::string_view name,
                  MessageHandler handler);
  BridgeTransport(const BridgeTransport&) = delete;
  BridgeTransport& operator=(const BridgeTransport&) = delete;
  ~BridgeTransport();

 private:
  static gboolean on_message(WebKitUserContentManager* content, JSCValue* value, WebKitScriptMessageReply* reply,
                             gpointer self);

  WebKitUserContentManager* content_;
  WebKitWebView* view_;
  std::string name_;
  MessageHandler handler_;
  bridge::MessageLimits limits_;
  gulong signal_id_ = 0;
};

}  // namespace fenruda::platform::gtk
