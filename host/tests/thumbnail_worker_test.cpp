/*
 * Tests that ThumbnailWorker makes thumbnails on its own thread: a put answers first, pictures
 * left without one are taken up at start, removed pictures are passed over, and stopping finishes
 * only the call in hand. GatedMaker holds and counts each maker call so a test can look at the
 * store mid-call. Results are read through the fixture's own store connection, polling while the
 * worker commits on its own.
 */
#include "commands/thumbnail_worker.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base64_text.hpp"
#include "commands/picture_serving.hpp"
#include "temp_dir.hpp"

namespace fenruda::commands {
namespace {
using bridge::Json;
using namespace std::string_view_literals;
using namespace std::chrono_literals;

constexpr std::string_view kPng = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR png body"sv;
constexpr std::string_view kOtherPng = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR another"sv;
constexpr std::string_view kGif = "GIF89a small"sv;
constexpr std::string_view kThumb = "\xFF\xD8\xFF thumbnail"sv;

// A thumbnail maker that holds every call until the test opens it (or 5 s have
// passed, so that a put waiting for it fails rather than hangs), and counts them.
class GatedMaker {
 public:
  // The callback captures this, so the gate must outlive every worker using it; workers are test
  // locals, destroyed before the fixture's members.
  MakeThumbnail maker() {
    return [this](std::string_view picture, int /*max_side*/) -> std::optional<std::string> {
      std::unique_lock lock(mutex_);
      // Counted and announced before waiting, so wait_entered sees a call that has begun even
      // while it is still held.
      ++entered_;
      changed_.notify_all();
      changed_.wait_for(lock, 5s, [this] { return open_; });
      if (picture == kGif) return std::nullopt;
      return std::string(kThumb);
    };
  }
  void open() {
    const std::scoped_lock lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  bool wait_entered(int count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, 5s, [&] { return entered_ >= count; });
  }
  int entered() {
    const std::scoped_lock lock(mutex_);
    return entered_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
  int entered_ = 0;
};

class ThumbnailWorkerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto opened = store::RecordStore::open(temp.path() / "fenruda.db");
    ASSERT_TRUE(opened.ok());
    slot.store = std::make_unique<store::RecordStore>(std::move(opened).value());
  }

  std::unique_ptr<ThumbnailWorker> start_worker() {
    auto worker = ThumbnailWorker::start(slot.store->file(), gate.maker());
    EXPECT_TRUE(worker.ok());
    return std::move(worker).value();
  }

  // nullopt means no thumbnail yet; an empty string marks a picture whose thumbnail could not be
  // made.
  [[nodiscard]] std::optional<std::string> thumbnail(const std::string& hash) const {
    return slot.store->pictures().thumbnail(hash).value();
  }

  // The worker writes on its own connection: this one sees it once committed.
  [[nodiscard]] bool thumbnail_appears(const std::string& hash) const {
    for (auto waited = 0ms; waited < 5s; waited += 10ms) {
      if (thumbnail(hash)) return true;
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }

  testing::TempDir temp;
  StoreSlot slot;
  GatedMaker gate;
};

TEST_F(ThumbnailWorkerTest, APutAnswersBeforeTheThumbnailIsMadeAndItAppearsLater) {
  const auto worker = start_worker();
  bridge::Dispatcher dispatcher{"fenruda://app"};
  add_picture_commands(dispatcher, slot, [&worker](std::string hash) { worker->add(std::move(hash)); });
  const Json request = {
      {"id", 1}, {"cmd", "pictures.put"}, {"args", {{"mime", "image/png"}, {"base64", testing::base64(kPng)}}}};
  Json reply;
  dispatcher.dispatch(request.dump(), "fenruda://app/index.html",
                      [&](const std::string& text) { reply = Json::parse(text); });
  // Read right after dispatch returns, so this relies on the reply callback having run during
  // dispatch.
  const std::string hash = reply["ok"]["hash"];
  // Answered while the maker is still held.
  ASSERT_TRUE(gate.wait_entered(1));
  // The maker has been entered but is held, so no thumbnail row exists yet although the put has
  // already answered.
  EXPECT_FALSE(thumbnail(hash).has_value());
  gate.open();
  ASSERT_TRUE(thumbnail_appears(hash));
  EXPECT_EQ(*thumbnail(hash), kThumb);
}

TEST_F(ThumbnailWorkerTest, ServingBeforeTheWorkerIsDoneMakesTheThumbnailThen) {
  const auto hash = slot.store->pictures().put(kPng).value();
  auto worker = start_worker();
  ASSERT_TRUE(gate.wait_entered(1));
  // The serving path gets its own maker rather than the gate, so it produces the thumbnail while
  // the worker's call is still held.
  const auto served = serve_picture(slot, {hash, true}, [](std::string_view, int) { return std::string(kThumb); });
  ASSERT_TRUE(served.ok()) << served.error().message;
  EXPECT_EQ(served.value().body, kThumb);
  EXPECT_EQ(served.value().content_type, "image/jpeg");
  // The worker's late copy lands on the same row without harm.
  gate.open();
  // Destroying the worker after opening the gate lets the held call finish and write before the
  // checks below.
  worker.reset();
  EXPECT_EQ(*thumbnail(hash), kThumb);
  EXPECT_EQ(gate.entered(), 1);
}

TEST_F(ThumbnailWorkerTest, PicturesLeftWithoutAThumbnailGetOneAtTheNextStart) {
  auto& pictures = slot.store->pictures();
  const auto png = pictures.put(kPng).value();
  const auto gif = pictures.put(kGif).value();
  const auto done_before = pictures.put(kOtherPng).value();
  // An empty thumbnail marks a picture already tried, so the start-up pass must leave this one
  // alone.
  ASSERT_TRUE(pictures.set_thumbnail(done_before, "").ok());
  gate.open();
  const auto worker = start_worker();
  ASSERT_TRUE(thumbnail_appears(png));
  ASSERT_TRUE(thumbnail_appears(gif));
  EXPECT_EQ(*thumbnail(png), kThumb);
  EXPECT_EQ(*thumbnail(gif), "") << "one that cannot be made is marked so";
  EXPECT_EQ(*thumbnail(done_before), "");
  EXPECT_EQ(gate.entered(), 2) << "a picture already tried is not tried again";
}

TEST_F(ThumbnailWorkerTest, APictureRemovedBeforeItsTurnIsPassedOver) {
  auto& pictures = slot.store->pictures();
  const auto removed = pictures.put(kOtherPng).value();
  ASSERT_TRUE(pictures.remove({removed}).ok());
  const auto kept = pictures.put(kPng).value();
  gate.open();
  const auto worker = start_worker();
  // The removed hash is queued first, so once the kept picture's thumbnail appears the removed one
  // has had its turn; a single maker call then shows it was skipped.
  worker->add(removed);
  worker->add(kept);
  ASSERT_TRUE(thumbnail_appears(kept));
  EXPECT_EQ(gate.entered(), 1);
  EXPECT_EQ(pictures.list().value(), std::vector<std::string>{kept});
}

TEST_F(ThumbnailWorkerTest, StoppingWaitsOnlyForThePictureInHand) {
  auto& pictures = slot.store->pictures();
  const std::vector<std::string> hashes = {pictures.put(kPng).value(), pictures.put(kOtherPng).value()};
  auto worker = start_worker();
  ASSERT_TRUE(gate.wait_entered(1));
  worker->add(hashes[0]);
  worker->add(hashes[1]);
  // Opens from another thread after 50 ms so that reset below is already stopping the worker when
  // the held call is let go.
  std::thread opener([this] {
    std::this_thread::sleep_for(50ms);
    gate.open();
  });
  worker.reset();
  opener.join();
  // Neither the rest of the start-up pass nor the two queued hashes reached the maker, and exactly
  // one thumbnail was written.
  EXPECT_EQ(gate.entered(), 1);
  const int made = (thumbnail(hashes[0]) ? 1 : 0) + (thumbnail(hashes[1]) ? 1 : 0);
  EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace fenruda::commands
