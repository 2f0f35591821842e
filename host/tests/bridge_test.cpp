/*
 * Tests the dispatcher that turns a JSON request string from a page into a call of a registered
 * handler and a JSON reply that echoes the request id. The fixture registers an echo command that
 * takes one string argument, and call gathers every reply sent during dispatch so a test can check
 * that exactly one came back. The cases cover malformed requests, unknown commands, pages from
 * another origin, duplicate registration, exceptions in handlers, repeated or late answers,
 * handlers that never answer, and invalid UTF-8 in a reply.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "bridge/dispatcher.hpp"

namespace fenruda::bridge {
namespace {

constexpr const char* kDoc = "fenruda://app/index.html";

// Dispatches and returns every reply sent, parsed.
class DispatcherTest : public ::testing::Test {
 protected:
  DispatcherTest() {
    // "text" is declared as a string, so a missing, null or non-string text is refused as
    // bad_request before the handler runs.
    dispatcher.add("echo", {{"text", ArgType::string}},
                   [](const Json& args, const Responder& respond) { respond.ok(args["text"]); });
  }

  std::vector<Json> call(std::string_view request, std::string_view document = kDoc) {
    std::vector<Json> replies;
    // Only replies sent while dispatch is running land here; an answer sent later through a kept
    // Responder would not.
    dispatcher.dispatch(request, document, [&](const std::string& reply) { replies.push_back(Json::parse(reply)); });
    return replies;
  }

  Json call_once(std::string_view request, std::string_view document = kDoc) {
    auto replies = call(request, document);
    EXPECT_EQ(replies.size(), 1U) << request;
    // Returns null when nothing came back, so the calling test can go on and report more failures.
    return replies.empty() ? Json() : replies.front();
  }

  Dispatcher dispatcher{"fenruda://app"};
};

TEST_F(DispatcherTest, AnswersWithTheValueAndEchoesTheId) {
  const auto reply = call_once(R"({"id": 41, "cmd": "echo", "args": {"text": "hi"}})");
  EXPECT_EQ(reply, Json::parse(R"({"id": 41, "ok": "hi"})"));
}

TEST_F(DispatcherTest, MalformedRequestsAreBadRequests) {
  // The id is echoed as given, even the string "7"; when none can be read (not an object, or no
  // id) the reply's id is null.
  const std::pair<const char*, Json> cases[] = {
      {"not json", nullptr},
      {"[1, 2]", nullptr},
      {"42", nullptr},
      {"null", nullptr},
      {R"({"cmd": "echo", "args": {"text": "x"}})", nullptr},
      {R"({"id": "7", "cmd": "echo", "args": {"text": "x"}})", "7"},
      {R"({"id": 7, "args": {}})", 7},
      {R"({"id": 7, "cmd": 5, "args": {}})", 7},
      {R"({"id": 7, "cmd": "echo"})", 7},
      {R"({"id": 7, "cmd": "echo", "args": ["x"]})", 7},
      {R"({"id": 7, "cmd": "echo", "args": null})", 7},
      {R"({"id": 7, "cmd": "echo", "args": {}})", 7},
      {R"({"id": 7, "cmd": "echo", "args": {"text": 3}})", 7},
      {R"({"id": 7, "cmd": "echo", "args": {"text": null}})", 7},
  };
  for (const auto& [request, id] : cases) {
    const auto reply = call_once(request);
    // value() with a default gives "" when the reply has no error type, instead of throwing.
    EXPECT_EQ(reply.value("/error/type"_json_pointer, ""), "bad_request") << request;
    EXPECT_EQ(reply["id"], id) << request;
    EXPECT_FALSE(reply.contains("ok")) << request;
  }
}

TEST_F(DispatcherTest, UnknownCommand) {
  const auto reply = call_once(R"({"id": 1, "cmd": "fs.delete", "args": {}})");
  EXPECT_EQ(reply["error"]["type"], "unknown_command");
  EXPECT_EQ(reply["id"], 1);
}

TEST_F(DispatcherTest, PagesOutsideTheApplicationOriginAreRefused) {
  // Only pages under the origin the dispatcher was built with are served; another host on the same
  // scheme, about:blank and the empty string are all refused, with the id still echoed.
  for (const char* document : {"https://evil.example/", "fenruda://other/index.html", "about:blank", ""}) {
    const auto reply = call_once(R"({"id": 3, "cmd": "echo", "args": {"text": "x"}})", document);
    EXPECT_EQ(reply["error"]["type"], "refused") << document;
    EXPECT_EQ(reply["id"], 3) << document;
  }
}

TEST_F(DispatcherTest, DuplicateRegistrationThrows) {
  EXPECT_THROW(dispatcher.add("echo", {}, [](const Json&, const Responder&) {}), std::logic_error);
}

TEST_F(DispatcherTest, EscapingExceptionsBecomeInternalErrors) {
  dispatcher.add("throws", {}, [](const Json&, const Responder&) { throw std::runtime_error("disk on fire"); });
  // A thrown value that is not a std exception also becomes an internal error.
  dispatcher.add("throws.int", {}, [](const Json&, const Responder&) { throw 42; });
  auto reply = call_once(R"({"id": 1, "cmd": "throws", "args": {}})");
  EXPECT_EQ(reply["error"]["type"], "internal");
  EXPECT_EQ(reply["error"]["message"], "disk on fire");
  reply = call_once(R"({"id": 2, "cmd": "throws.int", "args": {}})");
  EXPECT_EQ(reply["error"]["type"], "internal");
  EXPECT_EQ(reply["id"], 2);
}

TEST_F(DispatcherTest, OnlyTheFirstAnswerIsSent) {
  // Only the first ok is sent; the second ok and the exception thrown after answering are both
  // dropped.
  dispatcher.add("twice", {}, [](const Json&, const Responder& respond) {
    respond.ok(1);
    respond.ok(2);
    throw std::runtime_error("late");
  });
  const auto reply = call_once(R"({"id": 1, "cmd": "twice", "args": {}})");
  EXPECT_EQ(reply["ok"], 1);
}

TEST_F(DispatcherTest, HandlersMayAnswerLater) {
  std::vector<Responder> pending;
  // Keeping a copy of the Responder holds the request open after the handler returns; nothing is
  // sent until ok is called on that copy.
  dispatcher.add("later", {}, [&](const Json&, const Responder& respond) { pending.push_back(respond); });
  std::vector<std::string> sent;
  dispatcher.dispatch(R"({"id": 9, "cmd": "later", "args": {}})", kDoc,
                      [&](std::string reply) { sent.push_back(std::move(reply)); });
  EXPECT_TRUE(sent.empty());
  ASSERT_EQ(pending.size(), 1U);
  pending.front().ok(Json{{"done", true}});
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_EQ(Json::parse(sent.front()), Json::parse(R"({"id": 9, "ok": {"done": true}})"));
}

TEST_F(DispatcherTest, AHandlerThatNeverAnswersStillSettlesTheRequest) {
  // The handler drops its responder without answering, and an internal error still reaches the
  // page within the same dispatch.
  dispatcher.add("forgets", {}, [](const Json&, const Responder&) {});
  const auto reply = call_once(R"({"id": 5, "cmd": "forgets", "args": {}})");
  EXPECT_EQ(reply["error"]["type"], "internal");
  EXPECT_EQ(reply["id"], 5);
}

TEST_F(DispatcherTest, LargeValuesPassUnchanged) {
  const std::string big(std::size_t{5} * 1024 * 1024, 'q');
  const Json request = {{"id", 1}, {"cmd", "echo"}, {"args", {{"text", big}}}};
  const auto reply = call_once(request.dump());
  // EXPECT_TRUE around == keeps a failure from printing both 5 MiB values.
  EXPECT_TRUE(reply["ok"] == big);
}

TEST(Responder, InvalidUtf8InAReplyIsReplacedNotThrown) {
  std::vector<std::string> sent;
  // The invalid byte is replaced in the serialized reply instead of making serialization throw.
  const Responder respond(1, [&](std::string reply) { sent.push_back(std::move(reply)); });
  respond.ok(std::string("bad \xff byte"));
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_EQ(Json::parse(sent.front())["ok"], "bad \xEF\xBF\xBD byte");
}

}  // namespace
}  // namespace fenruda::bridge
