/*
 * Tests the `secret.get` and `secret.set` commands, and how `http.request` attaches a stored key.
 * `KeyCommandTest` registers both command sets on one dispatcher over a fake credential store, a
 * fake transport and a real record store. Credential store answers wait until `secrets.settle()`,
 * and outgoing requests wait in `client.pending` until a test answers them. A key is attached as
 * the request's `bound_header` only for its provider's origin, and the "aiEndpoints" record can
 * move that origin.
 */
#include <gtest/gtest.h>

#include "commands/commands.hpp"
#include "fake_http_client.hpp"
#include "fake_secret_store.hpp"
#include "http/http_policy.hpp"
#include "temp_dir.hpp"

namespace fenruda::commands {
namespace {

using bridge::Json;
using secrets::Provider;

// The bridge with the secret and http commands over a fake credential store,
// a recording transport and a real record store.
class KeyCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto opened = store::RecordStore::open(temp.path() / "fenruda.db");
    ASSERT_TRUE(opened.ok());
    records.store = std::make_unique<store::RecordStore>(std::move(opened).value());
    add_secret_commands(dispatcher, secrets);
    // The http commands get both the record slot and the credential store, so key binding can read
    // the endpoints record and the key.
    add_http_commands(dispatcher, client, {records, secrets});
  }

  // Sends one request; its reply lands in `replies` whenever it comes.
  void send(const std::string& cmd, Json args) {
    // Each request gets a new id, so replies from requests still pending stay apart.
    const Json request = {{"id", ++next_id}, {"cmd", cmd}, {"args", std::move(args)}};
    dispatcher.dispatch(request.dump(), "fenruda://app/index.html",
                        [this](const std::string& reply) { replies.push_back(Json::parse(reply)); });
  }

  // Sends, lets the credential store answer, and returns the one reply.
  Json call(const std::string& cmd, Json args) {
    replies.clear();
    send(cmd, std::move(args));
    // Secret replies arrive only when the fake store settles, so `call` settles before counting.
    secrets.settle();
    EXPECT_EQ(replies.size(), 1U) << cmd;
    return replies.empty() ? Json() : replies.back();
  }

  // Sends a keyed request and returns what reached the transport.
  http::Request sent(Json args) {
    // Pending requests are cleared first, so `back()` is the one this call sent.
    client.pending.clear();
    replies.clear();
    send("http.request", std::move(args));
    secrets.settle();
    EXPECT_EQ(client.pending.size(), 1U) << "the request must go out, with or without a key";
    // No reply yet, because the fake transport has not answered.
    EXPECT_TRUE(replies.empty()) << replies;
    return client.pending.empty() ? http::Request{} : client.pending.back().first;
  }

  static Json get(const char* url, Json provider) {
    // `withKeyOf` names the provider whose key should go with the request.
    return {{"method", "GET"}, {"url", url}, {"withKeyOf", std::move(provider)}};
  }

  // First, so it outlives the requests still pending when a test ends.
  std::vector<Json> replies;
  fenruda::testing::TempDir temp;
  StoreSlot records;
  fenruda::testing::FakeSecretStore secrets;
  fenruda::testing::FakeHttpClient client;
  bridge::Dispatcher dispatcher{"fenruda://app"};
  // Used by `send`, which increments it before each request.
  int next_id = 0;
};

TEST_F(KeyCommandTest, SecretsAreStoredReadAndRemovedPerProvider) {
  // A provider with nothing stored reads as an empty string, not as an error.
  EXPECT_EQ(call("secret.get", {{"provider", "gemini"}})["ok"], "");
  EXPECT_EQ(call("secret.set", {{"provider", "gemini"}, {"value", "AIza-ü-1"}})["ok"], nullptr);
  EXPECT_EQ(call("secret.get", {{"provider", "gemini"}})["ok"], "AIza-ü-1");
  EXPECT_EQ(call("secret.get", {{"provider", "chatgpt"}})["ok"], "");
  // Setting an empty value acts as a removal, and a later get again answers "".
  EXPECT_EQ(call("secret.set", {{"provider", "gemini"}, {"value", ""}})["ok"], nullptr);
  EXPECT_FALSE(secrets.keys.contains(Provider::gemini)) << "an empty value removes the secret";
  EXPECT_EQ(call("secret.get", {{"provider", "gemini"}})["ok"], "");
}

TEST_F(KeyCommandTest, AnswersOnlyOnceTheCredentialStoreHas) {
  send("secret.get", {{"provider", "chatgpt"}});
  send("secret.set", {{"provider", "chatgpt"}, {"value", "sk-1"}});
  // Neither command has replied, because both are still waiting on the credential store.
  EXPECT_TRUE(replies.empty());
  secrets.settle();
  EXPECT_EQ(replies.size(), 2U);
}

TEST_F(KeyCommandTest, SecretArgumentsAreChecked) {
  // Provider names must match exactly: "Gemini", "openai", a trailing space, an empty string and a
  // number are all refused. Values must be strings without NUL or line breaks.
  const std::pair<const char*, Json> cases[] = {
      {"secret.get", Json::object()},
      {"secret.get", {{"provider", "Gemini"}}},
      {"secret.get", {{"provider", "openai"}}},
      {"secret.get", {{"provider", ""}}},
      {"secret.get", {{"provider", 1}}},
      {"secret.set", {{"provider", "gemini"}}},
      {"secret.set", {{"provider", "gemini"}, {"value", nullptr}}},
      {"secret.set", {{"provider", "gemini"}, {"value", 5}}},
      {"secret.set", {{"provider", "gemini "}, {"value", "k"}}},
      {"secret.set", {{"provider", "gemini"}, {"value", std::string("ab\0c", 4)}}},
      {"secret.set", {{"provider", "gemini"}, {"value", "AIza-1\r\nX-Injected: 1"}}},
  };
  for (const auto& [cmd, args] : cases) EXPECT_EQ(call(cmd, args)["error"]["type"], "bad_request") << cmd << args;
  EXPECT_TRUE(secrets.keys.empty());
  // No read was made, so the arguments are checked before the credential store is used.
  EXPECT_EQ(secrets.reads, 0);
}

TEST_F(KeyCommandTest, StoreFailuresAreUnavailableOrInternal) {
  // An unavailable store is reported as "unavailable" and any other failure as "internal". Either
  // way the store's message is passed through unchanged.
  const std::pair<ErrorCode, const char*> cases[] = {{ErrorCode::unavailable, "unavailable"},
                                                     {ErrorCode::failed, "internal"}};
  for (const auto& [code, type] : cases) {
    secrets.failure = Error{code, "no Secret Service"};
    for (const auto& [cmd, args] : {std::pair<const char*, Json>{"secret.get", {{"provider", "gemini"}}},
                                    {"secret.set", {{"provider", "gemini"}, {"value", "k"}}},
                                    {"secret.set", {{"provider", "gemini"}, {"value", ""}}}}) {
      const auto reply = call(cmd, args);
      EXPECT_EQ(reply["error"]["type"], type) << cmd << args;
      EXPECT_EQ(reply["error"]["message"], "no Secret Service");
    }
  }
}

TEST_F(KeyCommandTest, TheKeyGoesOnlyToItsProvidersOrigin) {
  secrets.keys = {{Provider::gemini, "AIza-1"}, {Provider::chatgpt, "sk-1"}};
  struct Case {
    const char* url = nullptr;
    const char* provider = nullptr;
    std::optional<std::pair<std::string, std::string>> header;
  };
  // A key is sent only to its own provider's origin. A host that merely starts with the provider's
  // name, or an unrelated host, gets nothing.
  const Case cases[] = {
      {"https://generativelanguage.googleapis.com/v1beta/models/m:generateContent", "gemini",
       std::pair<std::string, std::string>{"x-goog-api-key", "AIza-1"}},
      {"https://api.openai.com/v1/chat/completions", "chatgpt",
       std::pair<std::string, std::string>{"Authorization", "Bearer sk-1"}},
      {"https://api.openai.com/v1/chat/completions", "gemini", std::nullopt},
      {"https://generativelanguage.googleapis.com/v1beta", "chatgpt", std::nullopt},
      {"https://generativelanguage.googleapis.com.evil.test/v1beta", "gemini", std::nullopt},
      {"https://world.openfoodfacts.org/api/v0/product/1.json", "gemini", std::nullopt},
  };
  for (const auto& [url, provider, header] : cases) {
    const int reads_before = secrets.reads;
    const auto request = sent(get(url, provider));
    ASSERT_EQ(request.bound_header.has_value(), header.has_value()) << url << " " << provider;
    if (header) {
      EXPECT_EQ(request.bound_header->name, header->first);
      EXPECT_EQ(request.bound_header->value, header->second);
      // The bound header carries the origin of the URL, which ties the key to that origin.
      EXPECT_EQ(request.bound_header->origin, http::web_origin(url));
    } else {
      EXPECT_EQ(secrets.reads, reads_before) << "the key is not even read for another origin: " << url;
    }
    // The key never goes into the ordinary headers.
    EXPECT_TRUE(request.headers.empty()) << url;
  }
}

TEST_F(KeyCommandTest, TheEndpointsRecordMovesTheKeyOrigin) {
  secrets.keys = {{Provider::gemini, "AIza-1"}};
  const char* forms[] = {
      R"({"gemini":{"baseUrl":"http://127.0.0.1:8080/v1beta"}})",
      "eyJnZW1pbmkiOnsiYmFzZVVybCI6Imh0dHA6Ly8xMjcuMC4wLjE6ODA4MC92MWJldGEifX0=",
  };
  // Both stored forms of the record must move the key to the local origin, and away from the
  // default one.
  for (const char* stored : forms) {
    ASSERT_TRUE(records.store->set("aiEndpoints", stored).ok());
    EXPECT_TRUE(sent(get("http://127.0.0.1:8080/v1beta/models/m:generateContent", "gemini")).bound_header) << stored;
    EXPECT_FALSE(sent(get("http://localhost:8080/v1beta", "gemini")).bound_header) << stored;
    EXPECT_FALSE(sent(get("https://generativelanguage.googleapis.com/v1beta", "gemini")).bound_header)
        << "the default origin no longer gets the key once another is configured";
  }
  // An endpoints record that cannot be parsed leaves the default origin in force.
  ASSERT_TRUE(records.store->set("aiEndpoints", "{broken").ok());
  EXPECT_TRUE(sent(get("https://generativelanguage.googleapis.com/v1beta", "gemini")).bound_header);
  records.store.reset();
  records.open_error = "cannot open";
  EXPECT_TRUE(sent(get("https://generativelanguage.googleapis.com/v1beta", "gemini")).bound_header)
      << "without a record store the defaults hold";
}

TEST_F(KeyCommandTest, TheKeyReplacesThePagesHeaderOfThatName) {
  secrets.keys = {{Provider::chatgpt, "sk-1"}};
  auto args = get("https://api.openai.com/v1/chat/completions", "chatgpt");
  // The lowercase "authorization" header is dropped in favour of the key's "Authorization", so
  // header names match regardless of case. "Content-Type" is kept.
  args["headers"] = {{"authorization", "Bearer page"}, {"Content-Type", "application/json"}};
  const auto request = sent(args);
  ASSERT_TRUE(request.bound_header);
  EXPECT_EQ(request.bound_header->value, "Bearer sk-1");
  EXPECT_EQ(request.headers, (std::vector<std::pair<std::string, std::string>>{{"Content-Type", "application/json"}}));
  args["url"] = "https://example.com/";
  EXPECT_EQ(sent(args).headers.size(), 2U) << "without a key the page's headers go as they are";
}

TEST_F(KeyCommandTest, WithoutAKeyTheRequestGoesOutBare) {
  const auto* const url = "https://generativelanguage.googleapis.com/v1beta";
  EXPECT_FALSE(sent(get(url, "gemini")).bound_header) << "nothing stored";
  secrets.keys = {{Provider::gemini, "AIza-1"}};
  secrets.failure = Error{ErrorCode::unavailable, "no Secret Service"};
  EXPECT_FALSE(sent(get(url, "gemini")).bound_header) << "store unavailable";
  // When the transport answers, the page gets the status under "ok", even for a 401.
  client.pending.back().second(http::Response{401, {}, "{}"});
  ASSERT_EQ(replies.size(), 1U);
  EXPECT_EQ(replies[0]["ok"]["status"], 401);
}

TEST_F(KeyCommandTest, WithKeyOfIsChecked) {
  // A bad `withKeyOf` is refused at once, before any settle, and no request reaches the transport.
  for (const Json& provider : {Json("openai"), Json(""), Json("Gemini"), Json(1), Json::object()}) {
    replies.clear();
    send("http.request", get("https://generativelanguage.googleapis.com/", provider));
    ASSERT_EQ(replies.size(), 1U) << provider;
    EXPECT_EQ(replies[0]["error"]["type"], "bad_request") << provider;
  }
  EXPECT_TRUE(client.pending.empty());
  secrets.keys = {{Provider::gemini, "AIza-1"}};
  // A null `withKeyOf` sends the request without a key, even though a key is stored.
  EXPECT_FALSE(sent(get("https://generativelanguage.googleapis.com/", nullptr)).bound_header)
      << "null is the same as absent";
}

TEST_F(KeyCommandTest, TheKeyIsNeverLogged) {
  secrets.keys = {{Provider::gemini, "AIza-secret-in-logs"}};
  // The broken endpoints record, the network failure and the store failure below cover the error
  // paths that might log.
  ASSERT_TRUE(records.store->set("aiEndpoints", "{broken").ok());
  ::testing::internal::CaptureStderr();
  call("secret.get", {{"provider", "gemini"}});
  sent(get("https://generativelanguage.googleapis.com/v1beta", "gemini"));
  client.pending.back().second(http::Failure{http::Failure::Kind::network, "TLS handshake failed"});
  secrets.failure = Error{ErrorCode::unavailable, "no Secret Service"};
  sent(get("https://generativelanguage.googleapis.com/v1beta", "gemini"));
  const auto log = ::testing::internal::GetCapturedStderr();
  // The key must not appear anywhere in stderr along any of these paths.
  EXPECT_EQ(log.find("AIza-secret-in-logs"), std::string::npos) << log;
}

}  // namespace
}  // namespace fenruda::commands
