/*
 * Tests the libsoup-based HTTP client against an in-process loopback server whose fixed routes
 * serve fixed bodies, echo what they received or redirect. Each fixture run starts that server on
 * a free IPv4 port. fetch sends one request, then runs the default GLib main context until the
 * completion callback fires, and fails the test if that callback ran inside send(). The Outcome
 * variant separates the two kinds of result: an HTTP error status is still a Response, while
 * refused targets and transport problems are Failure kinds. The keyed fixture adds the command
 * dispatcher, a record store and a fake credential store, so a stored key can travel to the wire.
 */
#include "platform/soup/soup_http_client.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "commands/commands.hpp"
#include "fake_secret_store.hpp"
#include "temp_dir.hpp"

namespace fenruda::platform::soup {
namespace {

using http::Failure;
using http::Outcome;
using http::Request;
using http::Response;

// Copies the body into the message, so the caller's string may go away as soon as this returns.
void reply(SoupServerMessage* message, guint status, const std::string& body) {
  soup_server_message_set_status(message, status, nullptr);
  soup_server_message_set_response(message, "text/plain", SOUP_MEMORY_COPY, body.data(), body.size());
}

// Redirects to the same server, also under the name "localhost": another origin.
// False when `route` is not one of them.
bool redirect(SoupServerMessage* message, const std::string& route) {
  // The port is read from the incoming request's URI, so every Location points back at this same
  // listening server.
  const std::string port = std::to_string(g_uri_get_port(soup_server_message_get_uri(message)));
  const std::string localhost = "http://localhost:" + port;
  const std::string loopback = "http://127.0.0.1:" + port;
  // Relative targets stay on 127.0.0.1. The localhost and loopback entries change the host name
  // but keep the port, which the client must treat as a different origin. /away leaves for an
  // outside host, and /loop points at itself.
  const std::pair<const char*, std::pair<guint, std::string>> redirects[] = {
      {"/to-text", {302, "/text"}},
      {"/see-other", {303, "/echo"}},
      {"/keep-method", {307, "/echo"}},
      {"/away", {302, "http://example.com/"}},
      {"/loop", {302, "/loop"}},
      {"/to-key", {307, "/key"}},
      {"/to-localhost-key", {307, localhost + "/key"}},
      {"/to-localhost-and-back", {307, localhost + "/back-to-key"}},
      {"/back-to-key", {307, loopback + "/key"}},
  };
  const auto* found = std::ranges::find_if(redirects, [&](const auto& redirect) { return route == redirect.first; });
  // Unknown routes go back to the caller, which answers 500.
  if (found == std::end(redirects)) return false;
  const auto& [status, location] = found->second;
  // Replacing rather than appending keeps exactly one Location header.
  soup_message_headers_replace(soup_server_message_get_response_headers(message), "Location", location.c_str());
  reply(message, status, "");
  return true;
}

// A loopback server with a few fixed routes.
void serve(SoupServer* /*server*/, SoupServerMessage* message, const char* path, GHashTable* /*query*/,
           gpointer /*data*/) {
  const std::string route = path;
  if (route == "/text") {
    // Two values under one name let the tests check how the client joins repeated headers.
    auto* headers = soup_server_message_get_response_headers(message);
    soup_message_headers_append(headers, "X-Twice", "a");
    soup_message_headers_append(headers, "X-Twice", "b");
    return reply(message, 200, "h\xc3\xa9llo");
  }
  // Built with an explicit length, so the body is exactly those six bytes and is not cut short at
  // a terminator.
  if (route == "/binary") return reply(message, 200, std::string("\x89PNG\x00\xff", 6));
  if (route == "/echo") {
    auto* body = soup_server_message_get_request_body(message);
    // The reply joins the method, the User-Agent (or "-") and the raw body with spaces, so one
    // string shows what the server actually received after any redirect.
    const char* agent = soup_message_headers_get_one(soup_server_message_get_request_headers(message), "User-Agent");
    return reply(message, 200,
                 std::string(soup_server_message_get_method(message)) + " " + (agent != nullptr ? agent : "-") + " " +
                     std::string(body->data != nullptr ? body->data : "", static_cast<size_t>(body->length)));
  }
  if (route == "/missing") return reply(message, 404, "{\"status\":0}");
  if (route == "/key") {
    auto* request_headers = soup_server_message_get_request_headers(message);
    // get_list yields every value of the header. A missing header shows as "-", so a body of "- -"
    // means neither key header arrived.
    const char* gemini = soup_message_headers_get_list(request_headers, "x-goog-api-key");
    const char* openai = soup_message_headers_get_list(request_headers, "Authorization");
    return reply(message, 200,
                 std::string(gemini != nullptr ? gemini : "-") + " " + (openai != nullptr ? openai : "-"));
  }
  // redirect() answers any route it knows; only the rest get the 500.
  if (!redirect(message, route)) reply(message, 500, "no route");
}

class SoupHttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = SOUP_SERVER(g_object_new(SOUP_TYPE_SERVER, nullptr));
    soup_server_add_handler(server, nullptr, serve, nullptr, nullptr);
    g_autoptr(GError) error = nullptr;
    ASSERT_TRUE(soup_server_listen_local(server, 0, SOUP_SERVER_LISTEN_IPV4_ONLY, &error)) << error->message;
    GSList* uris = soup_server_get_uris(server);
    base = "http://127.0.0.1:" + std::to_string(g_uri_get_port(static_cast<GUri*>(uris->data)));
    // The list and its URIs belong to the caller, so both are released here.
    g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
  }
  void TearDown() override { g_object_unref(server); }

  // A path starting with "http" is used as a full URL, and anything else is appended to base.
  // Every request carries the same User-Agent, which /echo reflects.
  Outcome fetch(std::string method, const std::string& path, std::string body = {}, bool has_body = false) {
    return fetch(Request{std::move(method),
                         path.starts_with("http") ? path : base + path,
                         {{"User-Agent", "Fenruda/test"}},
                         std::move(body),
                         has_body,
                         std::nullopt});
  }

  // Sends and runs the default main context until the answer arrives.
  Outcome fetch(Request request) {
    std::optional<Outcome> outcome;
    // Set right after send(): it is true only if the callback already ran synchronously, which the
    // expectation below rejects.
    bool answered_at_once = true;
    client.send(std::move(request), [&](Outcome result) { outcome = std::move(result); });
    answered_at_once = outcome.has_value();
    // Waits at most ten seconds of monotonic time. Each iteration blocks until some source is
    // ready.
    const gint64 deadline = g_get_monotonic_time() + gint64{10} * G_USEC_PER_SEC;
    while (!outcome && g_get_monotonic_time() < deadline) g_main_context_iteration(nullptr, TRUE);
    EXPECT_FALSE(answered_at_once) << "the answer must come from the event loop, not from send()";
    // A timeout is reported as a network Failure, so callers take their normal failure path.
    if (!outcome) return Failure{Failure::Kind::network, "test timed out"};
    return std::move(*outcome);
  }

  // Returns the Response. For a Failure, it records a test failure and returns a static empty
  // Response, so chained checks still run against a valid reference.
  static const Response& response(const Outcome& outcome) {
    if (const auto* failure = std::get_if<Failure>(&outcome)) ADD_FAILURE() << "failed: " << failure->message;
    static const Response none;
    const auto* found = std::get_if<Response>(&outcome);
    return found != nullptr ? *found : none;
  }

  SoupServer* server = nullptr;
  std::string base;
  SoupHttpClient client{120};
};

TEST_F(SoupHttpClientTest, ReturnsStatusHeadersAndBodyBytes) {
  const auto text = fetch("GET", "/text");
  EXPECT_EQ(response(text).status, 200);
  EXPECT_EQ(response(text).body, "h\xc3\xa9llo");
  // Header names come back in lower case, and the two X-Twice values are joined with ", ".
  EXPECT_EQ(response(text).headers.at("x-twice"), "a, b");
  EXPECT_EQ(response(text).headers.at("content-type"), "text/plain");
  EXPECT_EQ(response(fetch("GET", "/binary")).body, std::string("\x89PNG\x00\xff", 6));
  const auto missing = fetch("GET", "/missing");
  EXPECT_EQ(response(missing).status, 404) << "an HTTP error is a reply, not a failure";
  EXPECT_EQ(response(missing).body, "{\"status\":0}");
}

TEST_F(SoupHttpClientTest, SendsMethodHeadersAndBody) {
  EXPECT_EQ(response(fetch("POST", "/echo", "{\"q\":1}", true)).body, "POST Fenruda/test {\"q\":1}");
}

TEST_F(SoupHttpClientTest, FollowsRedirectsOnlyToAllowedTargets) {
  EXPECT_EQ(response(fetch("GET", "/to-text")).body, "h\xc3\xa9llo");
  // A 303 turns the POST into a GET without a body, so /echo shows an empty body after the agent.
  // The 307 below keeps both method and body.
  EXPECT_EQ(response(fetch("POST", "/see-other", "x", true)).body, "GET Fenruda/test ");
  EXPECT_EQ(response(fetch("POST", "/keep-method", "x", true)).body, "POST Fenruda/test x");
  // Leaving for an outside host is refused rather than followed.
  const auto away = fetch("GET", "/away");
  ASSERT_TRUE(std::holds_alternative<Failure>(away));
  EXPECT_EQ(std::get<Failure>(away).kind, Failure::Kind::refused);
  // A route that redirects to itself ends as a network Failure instead of looping.
  const auto loop = fetch("GET", "/loop");
  ASSERT_TRUE(std::holds_alternative<Failure>(loop));
  EXPECT_EQ(std::get<Failure>(loop).kind, Failure::Kind::network);
}

TEST_F(SoupHttpClientTest, ABoundHeaderNeverLeavesItsOrigin) {
  // The same port as base but under the name localhost, which is a different origin.
  const std::string localhost = "http://localhost:" + base.substr(base.rfind(':') + 1);
  struct Case {
    std::string url;
    std::string origin;
    const char* received;
  };
  // Each row gives the URL, the origin the header is bound to, and what /key saw. The header
  // arrives directly or after a same-origin redirect. It is dropped on a redirect to localhost,
  // and when the request's origin differs from the bound one, even on the same server.
  const Case cases[] = {
      {base + "/key", base, "K -"},
      {base + "/to-key", base, "K -"},
      {base + "/to-localhost-key", base, "- -"},
      {base + "/to-localhost-and-back", base, "- -"},  // once dropped, it stays dropped
      {base + "/key", localhost, "- -"},
      {localhost + "/key", localhost, "K -"},
  };
  for (const auto& [url, origin, received] : cases) {
    // The request carries no ordinary headers here, so only the bound header can produce the "K".
    const auto outcome =
        fetch(Request{"GET", url, {}, {}, false, http::OriginBoundHeader{"x-goog-api-key", "K", origin}});
    EXPECT_EQ(response(outcome).body, received) << url << " bound to " << origin;
  }
  // The page's own Authorization header is sent together with a bound header of the same name.
  const auto replaced = fetch(Request{"GET",
                                      base + "/key",
                                      {{"Authorization", "Bearer page"}},
                                      {},
                                      false,
                                      http::OriginBoundHeader{"Authorization", "Bearer K", base}});
  EXPECT_EQ(response(replaced).body, "- Bearer K") << "the bound header replaces one of the same name";
}

TEST_F(SoupHttpClientTest, ReportsRefusedTargetsAndDeadPortsLater) {
  // An outside host asked for directly is refused too, not only after a redirect.
  const auto refused = fetch("GET", "http://example.com/");
  ASSERT_TRUE(std::holds_alternative<Failure>(refused));
  EXPECT_EQ(std::get<Failure>(refused).kind, Failure::Kind::refused);
  // The replacement server never listens, so base now names a dead port. TearDown releases the
  // replacement, and the failure still arrives through the event loop, as fetch checks.
  g_object_unref(server);
  server = SOUP_SERVER(g_object_new(SOUP_TYPE_SERVER, nullptr));
  const auto dead = fetch("GET", "/text");
  ASSERT_TRUE(std::holds_alternative<Failure>(dead));
  EXPECT_EQ(std::get<Failure>(dead).kind, Failure::Kind::network);
}

// http.request from the bridge through the real transport, with keys from a
// fake credential store and the endpoints record pointing at the loopback server.
class KeyedRequestTest : public SoupHttpClientTest {
 protected:
  // Opens a store in a temporary folder and writes an aiEndpoints record whose base URLs point at
  // the loopback server. It then loads one fake key per provider and registers the HTTP commands
  // against this fixture's client.
  void SetUp() override {
    SoupHttpClientTest::SetUp();
    auto opened = store::RecordStore::open(temp.path() / "fenruda.db");
    ASSERT_TRUE(opened.ok());
    records.store = std::make_unique<store::RecordStore>(std::move(opened).value());
    // One provider's base carries a /v1beta path and the other is the bare server address. The
    // test below shows that both keys still reach /key.
    const bridge::Json endpoints = {{"gemini", {{"baseUrl", base + "/v1beta"}}}, {"chatgpt", {{"baseUrl", base}}}};
    ASSERT_TRUE(records.store->set("aiEndpoints", endpoints.dump()).ok());
    secrets.keys = {{secrets::Provider::gemini, "AIza-1"}, {secrets::Provider::chatgpt, "sk-1"}};
    commands::add_http_commands(dispatcher, client, {records, secrets});
  }

  // The body the server answered with, or the error type.
  std::string request(const std::string& url, const char* provider) {
    // The request carries no key itself: withKeyOf names the provider whose stored key is to be
    // attached.
    const bridge::Json args = {{"method", "GET"}, {"url", url}, {"withKeyOf", provider}};
    std::optional<bridge::Json> reply;
    // Sent as if from a page under the dispatcher's app origin.
    dispatcher.dispatch(bridge::Json{{"id", 1}, {"cmd", "http.request"}, {"args", args}}.dump(),
                        "fenruda://app/index.html",
                        [&](const std::string& text) { reply = bridge::Json::parse(text); });
    secrets.settle();
    const gint64 deadline = g_get_monotonic_time() + gint64{10} * G_USEC_PER_SEC;
    while (!reply && g_get_monotonic_time() < deadline) g_main_context_iteration(nullptr, TRUE);
    if (!reply) return "no reply";
    // A success carries the server's body under ok.body, and a failure yields only error.type, so
    // tests compare a single string either way.
    return reply->contains("ok") ? (*reply)["ok"]["body"].get<std::string>()
                                 : (*reply)["error"]["type"].get<std::string>();
  }

  fenruda::testing::TempDir temp;
  commands::StoreSlot records;
  fenruda::testing::FakeSecretStore secrets;
  bridge::Dispatcher dispatcher{"fenruda://app"};
};

TEST_F(KeyedRequestTest, TheKeyReachesOnlyTheConfiguredOrigin) {
  const std::string localhost = "http://localhost:" + base.substr(base.rfind(':') + 1);
  // Each provider's key goes in its own header; the second provider's key is sent as a Bearer
  // Authorization value.
  EXPECT_EQ(request(base + "/key", "gemini"), "AIza-1 -");
  EXPECT_EQ(request(base + "/key", "chatgpt"), "- Bearer sk-1");
  EXPECT_EQ(request(base + "/to-key", "gemini"), "AIza-1 -");
  EXPECT_EQ(request(localhost + "/key", "gemini"), "- -");
  EXPECT_EQ(request(base + "/to-localhost-key", "gemini"), "- -");
  EXPECT_EQ(request(base + "/to-localhost-and-back", "chatgpt"), "- -");
  secrets.failure = Error{ErrorCode::unavailable, "no Secret Service"};
  EXPECT_EQ(request(base + "/key", "gemini"), "- -") << "without a credential store the request goes bare";
}

}  // namespace
}  // namespace fenruda::platform::soup
