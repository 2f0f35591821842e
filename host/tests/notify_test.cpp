#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "commands/commands.hpp"
#include "notify/notification.hpp"

namespace fenruda::notify {
namespace {
using bridge::Json;

TEST(NotifyRules, BodyMarkupIsEscaped) {
  const std::pair<const char*, const char*> cases[] = {
      {"Stretch", "Stretch"},
      {"Fish & chips", "Fish &amp; chips"},
      {"<b>bold</b>", "&lt;b&gt;bold&lt;/b&gt;"},
      {"&amp;", "&amp;amp;"},
      {"Wasser trinken 💧 \"now\"", "Wasser trinken 💧 \"now\""},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(escape_body_markup(text), expected) << text;
}

TEST(NotifyRules, MissingServiceMeansUnavailable) {
  const std::pair<const char*, FailureKind> cases[] = {
      {"org.freedesktop.DBus.Error.ServiceUnknown", FailureKind::unavailable},
      {"org.freedesktop.DBus.Error.NameHasNoOwner", FailureKind::unavailable},
      {"org.freedesktop.DBus.Error.Spawn.ChildExited", FailureKind::unavailable},
      {"org.freedesktop.DBus.Error.NoReply", FailureKind::failed},
      {"org.freedesktop.DBus.Error.AccessDenied", FailureKind::failed},
      {"org.freedesktop.Notifications.Error.Whatever", FailureKind::failed},
  };
  for (const auto& [name, kind] : cases) EXPECT_EQ(classify_dbus_error(name), kind) << name;
}

TEST(NotifyRules, TheCallNamesTheAppSoTheDesktopGroupsItsNotifications) {
  const auto call = notify_call({"Drink <water>", "Fish & chips"});
  EXPECT_EQ(call.app_name, "Fenruda");
  EXPECT_EQ(call.app_icon, "io.fenruda.Fenruda");
  EXPECT_EQ(call.desktop_entry, "io.fenruda.Fenruda");
  // The summary is plain text to every server; only the body may be read as markup.
  EXPECT_EQ(call.summary, "Drink <water>");
  EXPECT_EQ(call.body, "Fish &amp; chips");
}

// The command with a recording notifier whose answer the test gives later.
class NotifyCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    commands::add_notify_commands(dispatcher, [this](Notification notification, Done done) {
      shown.push_back(std::move(notification));
      pending = std::move(done);
    });
  }

  void send(Json args) {
    const Json request = {{"id", 7}, {"cmd", "notify.show"}, {"args", std::move(args)}};
    dispatcher.dispatch(request.dump(), "fenruda://app/index.html",
                        [this](const std::string& reply) { replies.push_back(Json::parse(reply)); });
  }

  bridge::Dispatcher dispatcher{"fenruda://app"};
  std::vector<Notification> shown;
  std::vector<Json> replies;
  Done pending;
};

TEST_F(NotifyCommandTest, AnswersOnlyOnceTheNotifierHasReplied) {
  send({{"title", "Fenruda Reminder"}, {"body", "Stretch"}});
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown[0].title, "Fenruda Reminder");
  EXPECT_EQ(shown[0].body, "Stretch");
  EXPECT_TRUE(replies.empty());
  pending(std::nullopt);
  ASSERT_EQ(replies.size(), 1U);
  EXPECT_EQ(replies[0], Json::parse(R"({"id": 7, "ok": null})"));
}

TEST_F(NotifyCommandTest, FailuresBecomeErrorReplies) {
  const std::pair<FailureKind, const char*> cases[] = {
      {FailureKind::unavailable, "refused"},
      {FailureKind::failed, "internal"},
  };
  for (const auto& [kind, type] : cases) {
    replies.clear();
    send({{"title", "t"}, {"body", "b"}});
    pending(Failure{kind, "no session bus"});
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_EQ(replies[0]["error"]["type"], type);
    EXPECT_EQ(replies[0]["error"]["message"], "no session bus");
  }
}

TEST_F(NotifyCommandTest, ArgumentsAreChecked) {
  const Json cases[] = {
      Json::object(),
      {{"title", "t"}},
      {{"body", "b"}},
      {{"title", 1}, {"body", "b"}},
      {{"title", "t"}, {"body", nullptr}},
  };
  for (const auto& args : cases) {
    replies.clear();
    send(args);
    ASSERT_EQ(replies.size(), 1U) << args;
    EXPECT_EQ(replies[0]["error"]["type"], "bad_request") << args;
  }
  EXPECT_TRUE(shown.empty());
}

TEST_F(NotifyCommandTest, ANotifierThatNeverAnswersStillSettlesThePromise) {
  send({{"title", "t"}, {"body", "b"}});
  pending = nullptr;
  ASSERT_EQ(replies.size(), 1U);
  EXPECT_EQ(replies[0]["error"]["type"], "internal");
}

}  // namespace
}  // namespace fenruda::notify
