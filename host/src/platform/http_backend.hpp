#pragma once

#include <memory>

#include "http/http_client.hpp"

namespace fenruda::platform {

// The HTTP transport compiled into this build. Asynchronous on the event
// loop of the thread that sends; must outlive every request it was given.
std::unique_ptr<http::HttpClient> make_http_client();

}  // namespace fenruda::platform
