/*
 * Exercises the greet, store and link commands through a bridge Dispatcher as the page reaches
 * them. Each request is JSON text with an id, a command name and arguments, and its reply comes
 * back through a callback as JSON carrying the same id and either "ok" or "error" with a type and
 * message. The fixture opens a RecordStore in a fresh temporary folder and puts it in the
 * StoreSlot the store commands read. A test can empty that slot to act out a store that could not
 * be opened.
 */
#include "commands/commands.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "store_crash.hpp"
#include "temp_dir.hpp"

namespace fenruda::commands {
namespace {
using bridge::Json;

constexpr const char* kDoc = "fenruda://app/index.html";

class CommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto opened = store::RecordStore::open(temp.path() / "fenruda.db");
    ASSERT_TRUE(opened.ok());
    slot.store = std::make_unique<store::RecordStore>(std::move(opened).value());
    add_greet(dispatcher);
    add_store_commands(dispatcher, slot);
    // The link commands get this callback in place of the system opener, so each URL they hand out
    // is recorded in opened_urls, in order.
    add_link_commands(dispatcher, [this](const std::string& url) { opened_urls.push_back(url); });
  }

  // Ids count up from 1 within a test, so the n-th call carries id n; that is why replies compared
  // whole below hold id 2 or 3. Expecting exactly one reply also checks that each command here
  // answers before dispatch returns.
  Json call(const std::string& cmd, Json args) {
    std::vector<Json> replies;
    const Json request = {{"id", ++next_id}, {"cmd", cmd}, {"args", std::move(args)}};
    dispatcher.dispatch(request.dump(), kDoc, [&](const std::string& reply) { replies.push_back(Json::parse(reply)); });
    EXPECT_EQ(replies.size(), 1U);
    EXPECT_EQ(replies.at(0)["id"], next_id);
    return replies.at(0);
  }

  testing::TempDir temp;
  StoreSlot slot;
  bridge::Dispatcher dispatcher{"fenruda://app"};
  std::vector<std::string> opened_urls;
  int next_id = 0;
};

TEST_F(CommandsTest, Greet) {
  EXPECT_EQ(call("greet", {{"name", "Ada"}})["ok"], "Hello, Ada! You've been greeted from the native host.");
  // A missing name is a bad_request rather than a greeting.
  EXPECT_EQ(call("greet", Json::object())["error"]["type"], "bad_request");
}

TEST_F(CommandsTest, StoreCommandsRoundTrip) {
  // A fresh store loads with no entries and null recovery fields, and store.set answers ok null.
  EXPECT_EQ(call("store.load", Json::object())["ok"],
            Json::parse(R"({"entries": {}, "recoveredFile": null, "recoveredReason": null})"));
  EXPECT_EQ(call("store.set", {{"key", "logData"}, {"value", "e30="}}), Json::parse(R"({"id": 2, "ok": null})"));
  EXPECT_TRUE(call("store.set", {{"key", "goals"}, {"value", "x"}}).contains("ok"));
  EXPECT_TRUE(call("store.remove", {{"key", "goals"}}).contains("ok"));
  EXPECT_EQ(call("store.load", Json::object())["ok"]["entries"], Json::parse(R"({"logData": "e30="})"));
  EXPECT_TRUE(call("store.clear", Json::object()).contains("ok"));
  EXPECT_EQ(call("store.load", Json::object())["ok"]["entries"], Json::object());
}

// The window's size and zoom live in the same file, out of the page's reach.
TEST_F(CommandsTest, HostValuesStayOutOfThePagesRecords) {
  // A host value under the same key as a page record is kept apart from it: the page sees only its
  // own "window" record, and store.clear leaves the host value in place.
  ASSERT_TRUE(slot.store->set_host_value("window", R"({"width":900})").ok());
  EXPECT_TRUE(call("store.set", {{"key", "window"}, {"value", "page's own"}}).contains("ok"));
  EXPECT_EQ(call("store.load", Json::object())["ok"]["entries"], Json::parse(R"({"window": "page's own"})"));
  EXPECT_TRUE(call("store.clear", Json::object()).contains("ok"));
  EXPECT_EQ(call("store.load", Json::object())["ok"]["entries"], Json::object());
  const auto kept = slot.store->host_value("window");
  ASSERT_TRUE(kept.ok());
  EXPECT_EQ(kept.value(), std::optional<std::string>(R"({"width":900})"));
}

TEST_F(CommandsTest, StoreArgumentsAreChecked) {
  const std::pair<const char*, Json> cases[] = {
      {"store.set", {{"key", "k"}}},
      {"store.set", {{"key", "k"}, {"value", 5}}},
      {"store.set", {{"key", nullptr}, {"value", "v"}}},
      {"store.remove", Json::object()},
  };
  // The cases lack the value, give a number for it, give a null key, or lack the key; the final
  // load shows that none of them wrote anything.
  for (const auto& [cmd, args] : cases) EXPECT_EQ(call(cmd, args)["error"]["type"], "bad_request") << args;
  EXPECT_EQ(call("store.load", Json::object())["ok"]["entries"], Json::object());
}

TEST_F(CommandsTest, StoreCommitSetsAndRemovesInOneRequest) {
  ASSERT_TRUE(call("store.set", {{"key", "profile"}, {"value", "old"}}).contains("ok"));
  ASSERT_TRUE(call("store.set", {{"key", "logData/2025-03-04"}, {"value", "day4"}}).contains("ok"));
  // The two writes and two removals land together, and removing a key that was never set is no
  // error. The reply's id is 3 because two calls came first.
  const auto reply = call("store.commit", Json::parse(R"({"set": {"logData/2025-03-05": "day5", "profile": "new"},
                                                          "remove": ["logData/2025-03-04", "never-set"]})"));
  EXPECT_EQ(reply, Json::parse(R"({"id": 3, "ok": null})"));
  // An empty commit is valid and answers ok null.
  EXPECT_EQ(call("store.commit", Json::parse(R"({"set": {}, "remove": []})"))["ok"], nullptr);
  EXPECT_EQ(call("store.load", Json::object())["ok"]["entries"],
            Json::parse(R"({"logData/2025-03-05": "day5", "profile": "new"})"));
}

// A request that is wrong anywhere writes nothing, also the parts that were right.
TEST_F(CommandsTest, AMalformedCommitIsRefusedWhole) {
  ASSERT_TRUE(call("store.set", {{"key", "kept"}, {"value", "1"}}).contains("ok"));
  // Every case here carries "a": "1", and the final load must not hold it. The cases need set to
  // be an object of strings and remove an array of strings, both present; a key named in both
  // lists is refused too.
  const char* cases[] = {
      R"({"remove": []})",
      R"({"set": {}})",
      R"({"set": [], "remove": []})",
      R"({"set": {}, "remove": {}})",
      R"({"set": {"a": "1"}, "remove": "kept"})",
      R"({"set": {"a": "1", "b": 2}, "remove": []})",
      R"({"set": {"a": "1", "b": null}, "remove": []})",
      R"({"set": {"a": "1", "b": {"nested": "x"}}, "remove": []})",
      R"({"set": {"a": "1"}, "remove": ["kept", 3]})",
      R"({"set": {"a": "1"}, "remove": [null]})",
      R"({"set": {"a": "1", "kept": "2"}, "remove": ["kept"]})",
  };
  for (const char* args : cases) {
    EXPECT_EQ(call("store.commit", Json::parse(args))["error"]["type"], "bad_request") << args;
  }
  EXPECT_EQ(call("store.load", Json::object())["ok"]["entries"], Json::parse(R"({"kept": "1"})"));
}

TEST_F(CommandsTest, FiveMegabyteValuesPassBothWays) {
  // 5 MiB of ASCII with a two-byte character at the end, so the value is both large and not plain
  // ASCII. Comparing with == inside EXPECT_TRUE keeps a failure from printing the whole value.
  const std::string big = std::string(std::size_t{5} * 1024 * 1024, 'a') + "ü";
  EXPECT_TRUE(call("store.set", {{"key", "photo"}, {"value", big}}).contains("ok"));
  EXPECT_TRUE(call("store.load", Json::object())["ok"]["entries"]["photo"] == big);
}

// "unavailable" tells the page the message is the reason to show instead of its own.
TEST_F(CommandsTest, WithoutAStoreEveryStoreCommandReportsWhy) {
  // An empty slot with open_error set stands for a store that could not open; load and clear pass
  // that text through unchanged as the error message.
  slot.store.reset();
  slot.open_error = "Fenruda cannot write to its data folder /nowhere: permission denied.";
  for (const char* cmd : {"store.load", "store.clear"}) {
    const auto reply = call(cmd, Json::object());
    EXPECT_EQ(reply["error"]["type"], "unavailable") << cmd;
    EXPECT_EQ(reply["error"]["message"], slot.open_error) << cmd;
  }
  EXPECT_EQ(call("store.set", {{"key", "k"}, {"value", "v"}})["error"]["type"], "unavailable");
  EXPECT_EQ(call("store.commit", {{"set", {{"k", "v"}}}, {"remove", Json::array()}})["error"]["type"], "unavailable");
}

// What the store kept aside at start reaches the page with the reason, which picks the notice.
TEST(StoreLoad, NamesWhatWasKeptAsideAndWhy) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> damage;
    Json reason;
  };
  // Three start states: an untouched database, a file that is not a database, and a write-ahead
  // log left by an interrupted write whose first byte is then altered. Opening succeeds in each,
  // and store.load names a kept-aside file exactly when it gives a reason.
  const Case cases[] = {
      {"nothing wrong", [](const std::filesystem::path&) {}, nullptr},
      {"unreadable database", [](const std::filesystem::path& db) { testing::write_file(db, "not a database"); },
       "unreadable"},
      {"damaged log",
       [](const std::filesystem::path& db) {
         testing::write_then_crash(db, {{"k", "v"}});
         std::string wal = testing::read_file(db.string() + "-wal");
         wal[0] = static_cast<char>(wal[0] ^ 0x55);
         testing::write_file(db.string() + "-wal", wal);
       },
       "damagedLog"},
  };
  // Each case gets its own folder, slot and dispatcher, so damage from one case cannot reach the
  // next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const testing::TempDir dir;
    const auto db = dir.path() / "fenruda.db";
    c.damage(db);
    StoreSlot slot;
    auto opened = store::RecordStore::open(db);
    ASSERT_TRUE(opened.ok()) << opened.error().message;
    slot.store = std::make_unique<store::RecordStore>(std::move(opened).value());
    bridge::Dispatcher dispatcher{"fenruda://app"};
    add_store_commands(dispatcher, slot);
    Json reply;
    dispatcher.dispatch(R"({"id": 1, "cmd": "store.load", "args": {}})", kDoc,
                        [&](const std::string& text) { reply = Json::parse(text); });
    EXPECT_EQ(reply["ok"]["recoveredReason"], c.reason);
    EXPECT_EQ(reply["ok"]["recoveredFile"].is_string(), !c.reason.is_null());
  }
}

TEST_F(CommandsTest, LinkOpenHandsOnlyOutsideProtocolsToTheSystem) {
  // Of these, http, https, mailto and tel reach the opener unchanged and in the order asked.
  // Script, file, the app's own scheme, an empty URL and other schemes are refused without calling
  // the opener.
  for (const char* url :
       {"https://aistudio.google.com/app/apikey", "http://example.com", "mailto:a@example.com", "tel:+331234"}) {
    EXPECT_EQ(call("link.open", {{"url", url}})["ok"], nullptr) << url;
  }
  for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "fenruda://app/index.html", "", "smb://x/y"}) {
    EXPECT_EQ(call("link.open", {{"url", url}})["error"]["type"], "refused") << url;
  }
  EXPECT_EQ(opened_urls, (std::vector<std::string>{"https://aistudio.google.com/app/apikey", "http://example.com",
                                                   "mailto:a@example.com", "tel:+331234"}));
}

}  // namespace
}  // namespace fenruda::commands
