#pragma once

#include <libsoup/soup.h>

#include "http/http_client.hpp"
#include "platform/gtk/gobject_ptr.hpp"

namespace fenruda::platform::soup {

// libsoup 3 on the thread-default GLib main context. Redirects are followed
// here rather than by libsoup, so every hop is checked against the same
// target rule as the first request.
class SoupHttpClient final : public http::HttpClient {
 public:
  explicit SoupHttpClient(unsigned timeout_seconds);
  void send(http::Request request, http::Done done) override;

 private:
  gtk::GObjectPtr<SoupSession> session_;
};

}  // namespace fenruda::platform::soup
