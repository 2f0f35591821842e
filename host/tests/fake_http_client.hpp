#pragma once

#include <deque>
#include <utility>

#include "http/http_client.hpp"

namespace fenruda::testing {

// Keeps requests until the test answers them, as a transport on an event loop would.
class FakeHttpClient final : public http::HttpClient {
 public:
  void send(http::Request request, http::Done done) override {
    pending.emplace_back(std::move(request), std::move(done));
  }
  std::deque<std::pair<http::Request, http::Done>> pending;
};

}  // namespace fenruda::testing
