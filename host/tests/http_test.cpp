/*
 * Checks which URLs the http.request command may reach and how its arguments become a Request. It
 * also checks how the command answers through a fake transport that holds each request until the
 * test completes or drops it. A last test covers the permission rule for geolocation.
 */
#include <gtest/gtest.h>

#include "commands/commands.hpp"
#include "fake_http_client.hpp"
#include "http/http_policy.hpp"
#include "permissions/permission_policy.hpp"

namespace fenruda::http {
namespace {

using bridge::Json;

TEST(HttpPolicy, AllowsHttpsAnywhereAndPlainHttpOnlyOnLoopback) {
  // https is allowed to any host, in any letter case and with user info or a port. Plain http is
  // allowed only to localhost or 127.0.0.1. With user info the host is what follows the @, so the
  // last case counts as loopback.
  const char* allowed[] = {
      "https://world.openfoodfacts.org/api/v0/product/1.json",
      "HTTPS://API.open-meteo.com/v1/forecast?x=1",
      "https://user:pw@example.com:8443/",
      "http://127.0.0.1:8080/api",
      "http://localhost/",
      "http://LOCALHOST:3000",
      "http://evil.example@127.0.0.1/",
  };
  for (const char* url : allowed) EXPECT_EQ(refusal(url), std::nullopt) << url;
  const char* refused[] = {
      "http://example.com/",
      "http://127.0.0.1@evil.example/",  // user info, the host is evil.example
      "http://localhost.evil.example/",
      "http://127.0.0.1.nip.io/",
      "http://127.0.0.2/",
      "http://[::1]/",
      "http://evil.example\\@127.0.0.1/",  // read differently by browsers and RFC 3986
      "http://127.0.0.1:80x/",
      "https:///path",
      "https:/example.com",
      "https://",
      "https://exa mple.com/",
      "ftp://example.com/",
      "file:///etc/passwd",
      "fenruda://app/index.html",
      "javascript:alert(1)",
      "/relative",
      "",
  };
  for (const char* url : refused) EXPECT_NE(refusal(url), std::nullopt) << url;
}

TEST(HttpPolicy, TargetRuleOnParsedParts) {
  EXPECT_TRUE(is_allowed_target("https", "example.com"));
  EXPECT_TRUE(is_allowed_target("http", "127.0.0.1"));
  EXPECT_FALSE(is_allowed_target("http", "example.com"));
  EXPECT_FALSE(is_allowed_target("https", ""));
  EXPECT_FALSE(is_allowed_target("ws", "localhost"));
}

TEST(HttpPolicy, ReadsRequestArguments) {
  // Headers come back as ordered name and value pairs, and a null body gives a Request with
  // has_body false.
  const auto parsed = request_from_args(Json::parse(
      R"({"method": "POST", "url": "https://x.org/", "headers": {"Content-Type": "application/json"}, "body": "{}"})"));
  ASSERT_TRUE(std::holds_alternative<Request>(parsed));
  const auto& request = std::get<Request>(parsed);
  EXPECT_EQ(request.headers, (std::vector<std::pair<std::string, std::string>>{{"Content-Type", "application/json"}}));
  EXPECT_TRUE(request.has_body);
  EXPECT_EQ(request.body, "{}");
  const auto bare = request_from_args(Json::parse(R"({"method": "GET", "url": "https://x.org/", "body": null})"));
  ASSERT_TRUE(std::holds_alternative<Request>(bare));
  EXPECT_FALSE(std::get<Request>(bare).has_body);
}

TEST(HttpPolicy, RejectsMalformedArguments) {
  // Errors come back as a string in place of a Request. The method must be upper case and not
  // CONNECT; headers must be an object of string values, with no space in a name and no line break
  // in a value; an object body is refused.
  const char* cases[] = {
      R"({"method": "get", "url": "https://x.org/"})",
      R"({"method": "CONNECT", "url": "https://x.org/"})",
      R"({"method": "GET", "url": "https://x.org/", "headers": []})",
      R"({"method": "GET", "url": "https://x.org/", "headers": {"X-A": 1}})",
      R"({"method": "GET", "url": "https://x.org/", "headers": {"X-A": "a\r\nX-Injected: 1"}})",
      R"({"method": "GET", "url": "https://x.org/", "headers": {"Bad Name": "v"}})",
      R"({"method": "POST", "url": "https://x.org/", "body": {"a": 1}})",
  };
  for (const char* args : cases)
    EXPECT_TRUE(std::holds_alternative<std::string>(request_from_args(Json::parse(args)))) << args;
}

// A credential store that is never reached: these requests carry no key.
class UnusedSecrets final : public secrets::SecretStore {
 public:
  void read(secrets::Provider /*provider*/, secrets::ReadDone /*done*/) override {
    ADD_FAILURE() << "the credential store was asked";
  }
  void write(secrets::Provider /*provider*/, std::string /*value*/, secrets::WriteDone /*done*/) override {
    ADD_FAILURE() << "the credential store was asked";
  }
};

class HttpCommandTest : public ::testing::Test {
 protected:
  // The records slot stays empty, and the credential store fails the test if touched.
  void SetUp() override { commands::add_http_commands(dispatcher, client, {records, secrets}); }

  void send(Json args) {
    const Json request = {{"id", ++next_id}, {"cmd", "http.request"}, {"args", std::move(args)}};
    dispatcher.dispatch(request.dump(), "fenruda://app/index.html",
                        [this](const std::string& reply) { replies.push_back(Json::parse(reply)); });
  }

  testing::FakeHttpClient client;
  commands::StoreSlot records;
  UnusedSecrets secrets;
  bridge::Dispatcher dispatcher{"fenruda://app"};
  std::vector<Json> replies;
  int next_id = 0;
};

TEST_F(HttpCommandTest, AnswersWhenTheTransportIsDone) {
  // The reply waits for the transport's callback. A 404 still comes back as ok with status,
  // headers and body, because only transport failures become errors.
  send({{"method", "GET"}, {"url", "https://x.org/a"}, {"headers", {{"User-Agent", "Fenruda/3.0.0"}}}});
  ASSERT_EQ(client.pending.size(), 1U);
  EXPECT_TRUE(replies.empty()) << "no answer before the transport finishes";
  EXPECT_EQ(client.pending[0].first.headers.at(0).second, "Fenruda/3.0.0");
  Response response{404, {{"content-type", "application/json"}}, std::string("{\"a\":\"\xff\"}")};
  client.pending[0].second(response);
  ASSERT_EQ(replies.size(), 1U);
  EXPECT_EQ(replies[0]["id"], 1);
  EXPECT_EQ(replies[0]["ok"]["status"], 404);
  EXPECT_EQ(replies[0]["ok"]["headers"]["content-type"], "application/json");
  EXPECT_EQ(replies[0]["ok"]["body"], "{\"a\":\"\xef\xbf\xbd\"}") << "bytes that are not UTF-8 become U+FFFD";
}

TEST_F(HttpCommandTest, MapsTransportFailures) {
  // Each transport failure kind maps to a reply type, with invalid becoming bad_request, and the
  // failure's message passes through unchanged.
  const std::pair<Failure::Kind, const char*> cases[] = {{Failure::Kind::network, "network"},
                                                         {Failure::Kind::refused, "refused"},
                                                         {Failure::Kind::invalid, "bad_request"}};
  for (const auto& [kind, type] : cases) {
    send({{"method", "GET"}, {"url", "https://x.org/"}});
    client.pending.back().second(Failure{kind, "why"});
    EXPECT_EQ(replies.back()["error"]["type"], type);
    EXPECT_EQ(replies.back()["error"]["message"], "why");
  }
}

TEST_F(HttpCommandTest, RefusesOtherTargetsWithoutSending) {
  // A plain-http remote host is refused, while a non-string url and an unknown method are bad
  // requests. All three answer at once, and nothing reaches the transport.
  send({{"method", "GET"}, {"url", "http://example.com/"}});
  send({{"method", "GET"}, {"url", 5}});
  send({{"method", "TRACE"}, {"url", "https://x.org/"}});
  EXPECT_TRUE(client.pending.empty());
  ASSERT_EQ(replies.size(), 3U);
  EXPECT_EQ(replies[0]["error"]["type"], "refused");
  EXPECT_EQ(replies[1]["error"]["type"], "bad_request");
  EXPECT_EQ(replies[2]["error"]["type"], "bad_request");
}

TEST_F(HttpCommandTest, ATransportThatDropsTheRequestStillAnswers) {
  send({{"method", "GET"}, {"url", "https://x.org/"}});
  // Clearing pending destroys the callback uncalled, yet the request still gets exactly one reply,
  // of type internal.
  client.pending.clear();
  ASSERT_EQ(replies.size(), 1U);
  EXPECT_EQ(replies[0]["error"]["type"], "internal");
}

TEST(PermissionPolicy, GeolocationOnlyForTheApplicationOrigin) {
  using permissions::Kind;
  // Geolocation is allowed only when the requesting page lies under the application origin; the
  // other kind is refused even there.
  EXPECT_TRUE(permissions::allows(Kind::geolocation, "fenruda://app/index.html", "fenruda://app"));
  EXPECT_FALSE(permissions::allows(Kind::geolocation, "https://example.com/", "fenruda://app"));
  EXPECT_FALSE(permissions::allows(Kind::geolocation, "", "fenruda://app"));
  EXPECT_FALSE(permissions::allows(Kind::other, "fenruda://app/index.html", "fenruda://app"));
}

}  // namespace
}  // namespace fenruda::http
