/*
 * Tests the backup commands from request to reply: each test dispatches a JSON request and waits
 * for the answer that the disk queue posts back to a hand-driven event loop. TestLoop collects
 * tasks posted from the queue's worker and runs them on the test thread, so every reply arrives on
 * the thread that built the fixture, which send checks. The fixture registers the commands with a
 * backup folder, the shared queue and a folder-showing callback that records the path and answers
 * with open_result, which a test may set before calling. Members are destroyed in reverse order,
 * so the dispatcher and queue go before the loop and the reply maps. The last test checks that a
 * queue being destroyed still finishes work already added.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "commands/commands.hpp"
#include "temp_dir.hpp"

namespace fenruda::commands {
namespace {

namespace fs = std::filesystem;
using bridge::Json;
using namespace std::chrono_literals;

// The event loop as the queue sees it: tasks posted from the worker wait here
// until the test thread runs them.
class TestLoop {
 public:
  // The returned callback is what the DiskQueue calls from its worker thread. It captures this, so
  // the loop must outlive any queue holding it.
  PostToLoop poster() {
    return [this](std::function<void()> task) {
      {
        const std::scoped_lock lock(mutex_);
        tasks_.push_back(std::move(task));
      }
      // Notifying after the lock is released lets the waiting test thread take the mutex straight
      // away.
      posted_.notify_all();
    };
  }

  // Runs posted tasks on this thread until `done` holds; false after 10 s
  // without it, so a lost answer fails the test instead of hanging it.
  bool run_until(const std::function<bool()>& done) {
    while (!done()) {
      std::function<void()> task;
      {
        std::unique_lock lock(mutex_);
        // The predicate form handles spurious wakeups; false is returned only when 10 s pass with
        // the deque still empty.
        if (!posted_.wait_for(lock, 10s, [this] { return !tasks_.empty(); })) return false;
        task = std::move(tasks_.front());
        tasks_.pop_front();
      }
      // The task runs outside the lock, so the worker can keep posting while a reply is handled.
      task();
    }
    return true;
  }

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<std::function<void()>> tasks_;
};

class BackupCommandsTest : public ::testing::Test {
 protected:
  // Tests that need a different folder call register_with again, which replaces the dispatcher.
  void SetUp() override { register_with(folder); }

  void register_with(const backups::BackupFolder& backups) {
    // A new dispatcher each time, because adding the same command name twice to one dispatcher
    // throws.
    dispatcher = std::make_unique<bridge::Dispatcher>("fenruda://app");
    // open_result is read when the callback runs, not when it is registered, so a test can change
    // the answer between calls.
    add_backup_commands(*dispatcher, {backups, queue, [this](const fs::path& shown, const platform::FolderShown& done) {
                                        opened.push_back(shown);
                                        done(open_result);
                                      }});
  }

  // Ids count up from 1, so a test's first request has id 1. The reply callback records arrival
  // order in `order` and keeps the parsed reply by id.
  int send(const std::string& cmd, Json args) {
    const Json request = {{"id", ++next_id}, {"cmd", cmd}, {"args", std::move(args)}};
    dispatcher->dispatch(request.dump(), "fenruda://app/index.html", [this](const std::string& reply) {
      EXPECT_EQ(std::this_thread::get_id(), loop_thread) << "a reply must be sent from the event loop";
      const auto parsed = Json::parse(reply);
      order.push_back(parsed["id"].get<int>());
      replies[parsed["id"].get<int>()] = parsed;
    });
    return next_id;
  }

  // The reply to request `id`, once it has come back through the loop.
  Json reply_to(int id) {
    // On timeout the failure is recorded and replies[id] default-inserts a null Json, so the
    // caller gets null instead of hanging.
    EXPECT_TRUE(loop.run_until([&] { return replies.contains(id); })) << "no reply to request " << id;
    return replies[id];
  }

  Json call(const std::string& cmd, Json args) { return reply_to(send(cmd, std::move(args))); }

  fenruda::testing::TempDir temp;
  fs::path where = temp.path() / "backups";
  backups::BackupFolder folder{where};
  std::thread::id loop_thread = std::this_thread::get_id();
  std::map<int, Json> replies;
  std::vector<int> order;
  std::vector<fs::path> opened;
  Result<void> open_result;
  TestLoop loop;
  // After the loop and the replies it fills, so it is stopped before they go.
  DiskQueue queue{loop.poster()};
  std::unique_ptr<bridge::Dispatcher> dispatcher;
  int next_id = 0;
};

// The text mixes multi-byte characters, so "bytes" must equal text.size(), the UTF-8 byte count,
// not a character count.
TEST_F(BackupCommandsTest, WriteListReadAndRemoveAsThePageSeesThem) {
  const std::string text = R"({"version": "1.0.0", "journal": "Zoë 李 🍎"})";
  EXPECT_EQ(call("backup.write", {{"name", "auto-2025-03-05.json"}, {"text", text}}),
            Json::parse(R"({"id":1,"ok":null})"));

  const auto listed = call("backup.list", Json::object())["ok"]["files"];
  ASSERT_EQ(listed.size(), 1U) << listed;
  EXPECT_EQ(listed[0]["name"], "auto-2025-03-05.json");
  EXPECT_EQ(listed[0]["bytes"], text.size());
  const auto modified = std::chrono::milliseconds(listed[0]["modifiedAt"].get<std::int64_t>());
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // Seconds read as milliseconds would land decades before now and fail this 60 s window.
  EXPECT_LT(std::chrono::abs(now - modified), 60s) << "modifiedAt must be milliseconds since the epoch";

  EXPECT_EQ(call("backup.read", {{"name", "auto-2025-03-05.json"}})["ok"], Json({{"text", text}}));
  // Removing a name that does not exist still answers ok with null.
  EXPECT_EQ(call("backup.remove", {{"names", {"auto-2025-03-05.json", "never-there.json"}}})["ok"], nullptr);
  EXPECT_EQ(call("backup.list", Json::object())["ok"], Json({{"files", Json::array()}}));
}

// Answers come back in the order sent, and each sees the work sent before it.
TEST_F(BackupCommandsTest, RequestsRunInTheOrderSent) {
  // The first write is 4 MiB so it takes longest; if requests ran side by side, the small ones
  // after it could answer first and the read could miss the replacement.
  const int first =
      send("backup.write", {{"name", "a.json"}, {"text", std::string(std::size_t{4} * 1024 * 1024, 'x')}});
  const int replace = send("backup.write", {{"name", "a.json"}, {"text", "{}"}});
  const int read = send("backup.read", {{"name", "a.json"}});
  const int removed = send("backup.remove", {{"names", {"a.json"}}});
  const int listed = send("backup.list", Json::object());
  // Waiting for the last reply is enough, because the loop runs tasks in the order posted and
  // `order` records every reply before it.
  reply_to(listed);
  EXPECT_EQ(order, (std::vector<int>{first, replace, read, removed, listed}));
  EXPECT_EQ(replies[read]["ok"]["text"], "{}");
  EXPECT_EQ(replies[listed]["ok"]["files"], Json::array());
}

TEST_F(BackupCommandsTest, FailuresReachThePageWithTheirKindAndCause) {
  // This writer reports ENOSPC on every write without writing anything; register_with rebuilds the
  // dispatcher on it.
  const backups::BackupFolder full(where, [](int /*fd*/, std::string_view /*bytes*/) { return ENOSPC; });
  register_with(full);
  const struct {
    const char* cmd;
    Json args;
    Json error;
  } cases[] = {
      {"backup.write", {{"name", "auto.json"}, {"text", "{}"}}, {{"type", "store"}, {"message", "The disk is full."}}},
      {"backup.write",
       {{"name", "../evil.json"}, {"text", "{}"}},
       {{"type", "refused"}, {"message", "\"../evil.json\" is not a backup file name."}}},
      {"backup.read",
       {{"name", "missing.json"}},
       {{"type", "refused"}, {"message", "There is no backup named \"missing.json\"."}}},
      {"backup.remove",
       {{"names", {"ok.json", "a/b.json"}}},
       {{"type", "refused"}, {"message", "\"a/b.json\" is not a backup file name."}}},
      {"backup.remove",
       {{"names", {"ok.json", 7}}},
       {{"type", "bad_request"}, {"message", "every name must be a text"}}},
  };
  for (const auto& [cmd, args, error] : cases) EXPECT_EQ(call(cmd, args)["error"], error) << cmd << " " << args;
  // "../evil.json" would resolve to temp.path() / "evil.json", one level above the backups folder;
  // its absence shows the name was refused before any file was made.
  EXPECT_FALSE(fs::exists(temp.path() / "evil.json"));
}

TEST_F(BackupCommandsTest, OpenFolderMakesThePrivateFolderAndShowsIt) {
  EXPECT_EQ(call("backup.openFolder", Json::object())["ok"], nullptr);
  EXPECT_EQ(opened, std::vector<fs::path>{where});
  // Showing the folder first creates it with owner-only rwx (0700).
  EXPECT_EQ(fs::status(where).permissions(), fs::perms::owner_all);

  // From here the callback answers with this error, and the command passes its code and message to
  // the page as type "unavailable".
  open_result = Error{ErrorCode::unavailable, "The folder could not be shown: no file manager"};
  EXPECT_EQ(call("backup.openFolder", Json::object())["error"],
            Json({{"type", "unavailable"}, {"message", "The folder could not be shown: no file manager"}}));
}

// A backup asked for just before the window closes is still written.
TEST(DiskQueue, FinishesTheWorkGivenBeforeItGoes) {
  const fenruda::testing::TempDir temp;
  const backups::BackupFolder folder(temp.path());
  std::vector<std::function<void()>> posted;
  std::mutex posted_mutex;
  {
    // This poster only stores tasks and never runs them, so the answers are posted but never
    // delivered.
    DiskQueue queue([&](std::function<void()> task) {
      const std::scoped_lock lock(posted_mutex);
      posted.push_back(std::move(task));
    });
    for (const char* name : {"a.json", "b.json", "c.json"}) {
      // Each item gets a Responder with id 1 and a sink that drops the reply; the work returns an
      // Answer that is later called with that responder.
      queue.add(bridge::Responder(1, [](const std::string&) {}), [&folder, name] {
        EXPECT_TRUE(folder.write(name, "{}").ok());
        return DiskQueue::Answer([](const bridge::Responder& respond) { respond.ok(); });
      });
    }
  }
  // The queue is gone by now, so reading `posted` needs no lock; three entries mean every item was
  // answered after its write.
  EXPECT_EQ(posted.size(), 3U);
  for (const char* name : {"a.json", "b.json", "c.json"}) EXPECT_TRUE(fs::exists(temp.path() / name)) << name;
}

}  // namespace
}  // namespace fenruda::commands
