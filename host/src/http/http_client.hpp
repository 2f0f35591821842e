#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace fenruda::http {

// A header only one origin may receive, such as an API key. It goes with the
// first hop and with redirects while they stay on `origin`; from the first hop
// elsewhere on it is left off for good.
struct OriginBoundHeader {
  std::string name;
  std::string value;
  std::string origin;  // as web_origin() writes it
};

struct Request {
  std::string method;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  bool has_body = false;
  std::optional<OriginBoundHeader> bound_header;
};

struct Response {
  int status = 0;
  // Lower-case names; repeated headers joined with ", ".
  std::map<std::string, std::string> headers;
  // The bytes as received; the bridge passes them on as UTF-8 text.
  std::string body;
};

struct Failure {
  enum class Kind {
    refused,  // the target (or a redirect) is not an allowed service address
    invalid,  // the request could not be built
    network,  // the transport failed: no connection, TLS, time-out
  };
  Kind kind;
  std::string message;
};

using Outcome = std::variant<Response, Failure>;
using Done = std::function<void(Outcome)>;

// Performs one request without blocking the caller's event loop; `done` is
// called exactly once, later, on the thread that called send.
class HttpClient {
 public:
  HttpClient() = default;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  virtual ~HttpClient() = default;

  virtual void send(Request request, Done done) = 0;
};

}  // namespace fenruda::http
