/*
 * Sends HTTP requests through libsoup on the GLib main loop and follows redirects itself. send
 * checks the URL and builds an Exchange that owns the request, the callback and the current
 * message; start hands ownership of that Exchange to libsoup as callback data. on_done takes it
 * back, then either finishes with a failure or a response, or builds the next hop's message and
 * calls start again. Each hop is parsed relative to the previous URL, checked by the same target
 * rule, counted against kMaxRedirects, and may lose the bound header for good. done runs from the
 * main loop, never inside send.
 */
#include "platform/soup/soup_http_client.hpp"

#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "http/http_policy.hpp"
#include "platform/http_backend.hpp"

namespace fenruda::platform {

std::unique_ptr<http::HttpClient> make_http_client() {
  return std::make_unique<soup::SoupHttpClient>(http::kTransportTimeoutSeconds);
}

}  // namespace fenruda::platform

namespace fenruda::platform::soup {
namespace {

using gtk::GObjectPtr;

struct UriUnref {
  void operator()(GUri* uri) const noexcept {
    if (uri != nullptr) g_uri_unref(uri);
  }
};
using UriPtr = std::unique_ptr<GUri, UriUnref>;

constexpr auto kUriFlags = static_cast<GUriFlags>(SOUP_HTTP_URI_FLAGS);

// One request from first send to answer, across redirects.
struct Exchange {
  GObjectPtr<SoupSession> session;
  http::Request request;
  http::Done done;
  GObjectPtr<SoupMessage> message;
  // Hops followed so far, checked against kMaxRedirects after each increment.
  int redirects = 0;

  void finish(http::Outcome outcome) const { done(std::move(outcome)); }
};

http::Failure failure(http::Failure::Kind kind, std::string message) {
  return {kind, std::move(message)};
}

// The parsed target, or why it may not be requested.
std::variant<UriPtr, http::Failure> checked_uri(GUri* base, const std::string& url) {
  g_autoptr(GError) error = nullptr;
  // With a base, a relative Location such as a bare path resolves against the URL just requested.
  UriPtr uri(base != nullptr ? g_uri_parse_relative(base, url.c_str(), kUriFlags, &error)
                             : g_uri_parse(url.c_str(), kUriFlags, &error));
  if (!uri) return failure(http::Failure::Kind::invalid, std::string("URL could not be parsed: ") + error->message);
  const char* host = g_uri_get_host(uri.get());
  // A URI without a host is checked with an empty host rather than a null pointer.
  if (!http::is_allowed_target(g_uri_get_scheme(uri.get()), host != nullptr ? host : "")) {
    return failure(http::Failure::Kind::refused, "refused to request " + url);
  }
  return uri;
}

// The origin libsoup will connect to for `uri`, written as web_origin() writes it.
std::optional<std::string> origin_of(GUri* uri) {
  const char* host = g_uri_get_host(uri);
  if (host == nullptr) return std::nullopt;
  const bool ipv6 = std::strchr(host, ':') != nullptr;
  std::string url = g_uri_get_scheme(uri);
  url.append("://").append(ipv6 ? "[" : "").append(host).append(ipv6 ? "]" : "");
  if (const int port = g_uri_get_port(uri); port > 0) url.append(":").append(std::to_string(port));
  return http::web_origin(url.append("/"));
}

// A hop off the bound header's origin loses it, for the rest of the exchange too.
void drop_bound_header_unless_on(GUri* uri, http::Request& request) {
  if (request.bound_header && origin_of(uri) != request.bound_header->origin) request.bound_header.reset();
}

GObjectPtr<SoupMessage> make_message(const std::string& method, GUri* uri, const http::Request& request,
                                     bool with_body) {
  GObjectPtr<SoupMessage> message(soup_message_new_from_uri(method.c_str(), uri));
  // libsoup then hands 3xx replies back to on_done, which decides whether to follow them.
  soup_message_add_flags(message.get(), SOUP_MESSAGE_NO_REDIRECT);
  auto* headers = soup_message_get_request_headers(message.get());
  for (const auto& [name, value] : request.headers) soup_message_headers_append(headers, name.c_str(), value.c_str());
  if (const auto& bound = request.bound_header) {
    // Replace, not append, so the bound header wins over a plain header of the same name.
    soup_message_headers_replace(headers, bound->name.c_str(), bound->value.c_str());
  }
  // with_body is false for a hop turned into a GET, which then goes without a body even when the
  // request has one.
  if (with_body && request.has_body) {
    g_autoptr(GBytes) body = g_bytes_new(request.body.data(), request.body.size());
    soup_message_set_request_body_from_bytes(message.get(), nullptr, body);
  }
  return message;
}

void collect_header(const char* name, const char* value, gpointer data) {
  auto& headers = *static_cast<std::map<std::string, std::string>*>(data);
  std::string key = name;
  // Names are lowercased so that differently cased copies of one header share an entry; a repeat
  // is joined with a comma, so "Vary: a" and "vary: b" give vary = "a, b".
  for (auto& c : key) c = static_cast<char>(g_ascii_tolower(c));
  auto [it, added] = headers.emplace(std::move(key), value);
  if (!added) it->second += std::string(", ") + value;
}

bool is_followed_redirect(guint status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

void start(std::unique_ptr<Exchange> exchange);

void on_done(GObject* source, GAsyncResult* result, gpointer data) {
  // Takes back the ownership released in start; the Exchange is freed on return unless it is
  // passed on to start.
  std::unique_ptr<Exchange> exchange(static_cast<Exchange*>(data));
  g_autoptr(GError) error = nullptr;
  g_autoptr(GBytes) body = soup_session_send_and_read_finish(SOUP_SESSION(source), result, &error);
  // A null body means no reply arrived; a reply with any status, error statuses included,
  // continues below.
  if (body == nullptr) {
    return exchange->finish(failure(http::Failure::Kind::network, error != nullptr ? error->message : "no reply"));
  }
  auto* message = exchange->message.get();
  const guint status = soup_message_get_status(message);
  auto* response_headers = soup_message_get_response_headers(message);
  const char* location = soup_message_headers_get_one(response_headers, "Location");
  // A redirect status without Location, and any other 3xx such as 300 or 304, reaches the caller
  // as an ordinary response.
  if (is_followed_redirect(status) && location != nullptr) {
    if (++exchange->redirects > http::kMaxRedirects) {
      return exchange->finish(failure(http::Failure::Kind::network, "too many redirects"));
    }
    auto next = checked_uri(soup_message_get_uri(message), location);
    if (auto* refused = std::get_if<http::Failure>(&next)) return exchange->finish(std::move(*refused));
    // As browsers do: 303, and 301/302 after a POST, continue as a GET without a body.
    const bool as_get = status == 303 || ((status == 301 || status == 302) && exchange->request.method == "POST");
    const std::string method = as_get ? "GET" : exchange->request.method;
    // Checked before the new message is built, so that message never carries the header to another
    // origin.
    drop_bound_header_unless_on(std::get<UriPtr>(next).get(), exchange->request);
    exchange->message = make_message(method, std::get<UriPtr>(next).get(), exchange->request, !as_get);
    // start releases the Exchange again, so nothing is freed here.
    return start(std::move(exchange));
  }
  http::Response response;
  response.status = static_cast<int>(status);
  soup_message_headers_foreach(response_headers, collect_header, &response.headers);
  gsize size = 0;
  const auto* bytes = static_cast<const char*>(g_bytes_get_data(body, &size));
  // An empty body can come back as a null data pointer, hence the empty string.
  response.body.assign(bytes != nullptr ? bytes : "", size);
  exchange->finish(std::move(response));
}

void start(std::unique_ptr<Exchange> exchange) {
  auto* session = exchange->session.get();
  auto* message = exchange->message.get();
  // No cancellable is passed, so the exchange runs until libsoup answers, fails or times out.
  soup_session_send_and_read_async(session, message, G_PRIORITY_DEFAULT, nullptr, on_done, exchange.release());
}

}  // namespace

SoupHttpClient::SoupHttpClient(unsigned timeout_seconds)
    : session_(soup_session_new_with_options("timeout", timeout_seconds, "idle-timeout", timeout_seconds, nullptr)) {}

void SoupHttpClient::send(http::Request request, http::Done done) {
  auto target = checked_uri(nullptr, request.url);
  if (auto* refused = std::get_if<http::Failure>(&target)) {
    // Still answered later, like every other outcome.
    auto later = std::make_unique<std::pair<http::Done, http::Failure>>(std::move(done), std::move(*refused));
    // The pair is released to GLib and taken back by the idle callback, which frees it after
    // calling done once.
    g_idle_add_once(
        [](gpointer data) {
          std::unique_ptr<std::pair<http::Done, http::Failure>> pending(
              static_cast<std::pair<http::Done, http::Failure>*>(data));
          pending->first(std::move(pending->second));
        },
        later.release());
    return;
  }
  auto exchange = std::make_unique<Exchange>();
  exchange->session = gtk::retain(session_.get());
  // Dropped before make_message reads request, so the first message already lacks a bound header
  // meant for another origin.
  drop_bound_header_unless_on(std::get<UriPtr>(target).get(), request);
  exchange->message = make_message(request.method, std::get<UriPtr>(target).get(), request, true);
  // Moved only after make_message has read its headers and body.
  exchange->request = std::move(request);
  exchange->done = std::move(done);
  start(std::move(exchange));
}

}  // namespace fenruda::platform::soup
