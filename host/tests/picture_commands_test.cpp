/*
 * Tests the picture commands served over the bridge, and the serving of picture URLs.
 * `PictureCommandsTest` opens a real record store in a fresh temporary folder, puts it in a
 * `StoreSlot` and registers the commands on a dispatcher. `call` then sends one JSON request and
 * expects exactly one reply. Other tests check how `picture_request` parses URIs.
 * `PictureServingTest` drives `serve_picture` with a fake thumbnail maker that counts its calls,
 * so a test can see when a stored thumbnail is reused.
 */
#include <gtest/gtest.h>

#include <string>

#include "base64_text.hpp"
#include "commands/commands.hpp"
#include "commands/picture_serving.hpp"
#include "store/record_codec.hpp"
#include "store/sha256.hpp"
#include "temp_dir.hpp"

namespace fenruda::commands {
namespace {
using bridge::Json;
using namespace std::string_view_literals;

constexpr const char* kDoc = "fenruda://app/index.html";
constexpr std::string_view kOrigin = "fenruda://app";
constexpr std::string_view kPng = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR png body"sv;
constexpr std::string_view kGif = "GIF89a small"sv;

using testing::base64;

class PictureCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets its own database file, so pictures never carry over between tests.
    auto opened = store::RecordStore::open(temp.path() / "fenruda.db");
    ASSERT_TRUE(opened.ok());
    slot.store = std::make_unique<store::RecordStore>(std::move(opened).value());
    // The commands read `slot` each time they run. This is why clearing `slot.store` later in a
    // test changes what they answer.
    add_picture_commands(dispatcher, slot);
  }

  Json call(const std::string& cmd, Json args) {
    std::vector<Json> replies;
    const Json request = {{"id", 1}, {"cmd", cmd}, {"args", std::move(args)}};
    // The reply callback runs before `dispatch` returns. `replies.at(0)` throws rather than
    // reading past the end when no reply came.
    dispatcher.dispatch(request.dump(), kDoc, [&](const std::string& reply) { replies.push_back(Json::parse(reply)); });
    EXPECT_EQ(replies.size(), 1U);
    return replies.at(0);
  }

  // The hashes sit under the reply's "ok" object; the other tests compare them to `sha256_hex` of
  // the bytes that were put.
  Json listed() { return call("pictures.list", Json::object())["ok"]["hashes"]; }

  // Members are destroyed in reverse order, so the store in `slot` closes before the temporary
  // folder holding its file is removed.
  testing::TempDir temp;
  StoreSlot slot;
  bridge::Dispatcher dispatcher{"fenruda://app"};
};

TEST_F(PictureCommandsTest, PutListRemove) {
  const auto reply = call("pictures.put", {{"mime", "image/png"}, {"base64", base64(kPng)}});
  const auto hash = store::sha256_hex(kPng);
  // The reply's hash is the SHA-256 hex of the decoded bytes, which makes putting the same picture
  // twice land on one name.
  EXPECT_EQ(reply["ok"], Json({{"hash", hash}}));
  // The declared type is not trusted: these bytes are a GIF.
  EXPECT_EQ(call("pictures.put", {{"mime", "image/jpeg"}, {"base64", base64(kGif)}})["ok"]["hash"],
            store::sha256_hex(kGif));
  // The stored type is `image/gif`, found from the bytes, even though the request said
  // `image/jpeg`.
  EXPECT_EQ(slot.store->pictures().get(store::sha256_hex(kGif)).value()->mime, "image/gif");
  EXPECT_EQ(listed().size(), 2U);
  // `hashes` is an array, so one call can remove several pictures.
  EXPECT_TRUE(call("pictures.remove", {{"hashes", {hash}}}).contains("ok"));
  EXPECT_EQ(listed(), Json::array({store::sha256_hex(kGif)}));
}

TEST_F(PictureCommandsTest, RefusalsWriteNothing) {
  // The first case is "refused" because the bytes are not a picture. A non-image mime is
  // "bad_request" even when the bytes are a valid PNG. Remove refuses a path-like name, a number
  // and a non-array.
  const std::tuple<const char*, Json, const char*> cases[] = {
      {"pictures.put", {{"mime", "image/png"}, {"base64", base64("%PDF-1.7 not a picture")}}, "refused"},
      {"pictures.put", {{"mime", "text/plain"}, {"base64", base64(kPng)}}, "bad_request"},
      {"pictures.put", {{"mime", "image/png"}, {"base64", "***"}}, "bad_request"},
      {"pictures.put", {{"mime", "image/png"}}, "bad_request"},
      {"pictures.remove", {{"hashes", {"../../etc/passwd"}}}, "bad_request"},
      {"pictures.remove", {{"hashes", {5}}}, "bad_request"},
      {"pictures.remove", {{"hashes", "abc"}}, "bad_request"},
  };
  for (const auto& [cmd, args, type] : cases) EXPECT_EQ(call(cmd, args)["error"]["type"], type) << cmd << " " << args;
  // The list is still empty after all the cases, so no refused put stored anything.
  EXPECT_EQ(listed(), Json::array());
}

TEST_F(PictureCommandsTest, WithoutAStoreEveryCommandSaysWhy) {
  slot.store.reset();
  slot.open_error = "cannot open the database";
  const auto reply = call("pictures.list", Json::object());
  EXPECT_EQ(reply["error"]["type"], "store");
  EXPECT_EQ(reply["error"]["message"], "cannot open the database");
}

// The thumbnail is asked for after the put, and only for bytes already stored.
TEST_F(PictureCommandsTest, APutQueuesItsThumbnailOnceTheBytesAreStored) {
  // A separate dispatcher carries the queuing callback. It shares `slot` with the fixture's
  // dispatcher, so the check inside the callback can read the same store.
  bridge::Dispatcher queuing{"fenruda://app"};
  std::vector<std::string> queued;
  add_picture_commands(queuing, slot, [&](std::string hash) {
    EXPECT_TRUE(slot.store->pictures().get(hash).value().has_value()) << "queued before it was stored";
    queued.push_back(std::move(hash));
  });
  const auto put = [&](std::string_view mime, std::string_view bytes) {
    const Json request = {{"id", 1}, {"cmd", "pictures.put"}, {"args", {{"mime", mime}, {"base64", base64(bytes)}}}};
    Json reply;
    queuing.dispatch(request.dump(), kDoc, [&](const std::string& text) { reply = Json::parse(text); });
    return reply;
  };
  EXPECT_TRUE(put("image/png", kPng).contains("ok"));
  EXPECT_TRUE(put("image/png", "%PDF-1.7 not a picture").contains("error"));
  EXPECT_TRUE(put("text/plain", kGif).contains("error"));
  // Only the put that succeeded was queued, and it was queued once. Neither the put refused for
  // its bytes nor the one refused for its mime reached the callback.
  EXPECT_EQ(queued, std::vector<std::string>{store::sha256_hex(kPng)});
  // Queuing a hash does not make a thumbnail, so none is stored yet.
  EXPECT_FALSE(slot.store->pictures().thumbnail(queued.at(0)).value().has_value());
}

// `picture_request` answers nothing for a URI outside the pictures path on the app origin. It
// answers an error for a pictures path that names no valid hash.
TEST(PictureRequest, ReadsOnlyPicturePathsOnTheAppOrigin) {
  const std::string hash(64, 'a');
  struct Case {
    std::string uri;
    bool is_picture_path;
    bool valid;
    bool thumbnail;
  };
  const Case cases[] = {
      {"fenruda://app/pictures/" + hash, true, true, false},
      {"fenruda://app/pictures/" + hash + "?size=thumb", true, true, true},
      {"fenruda://app/pictures/" + hash + "?size=full", true, true, false},
      {"fenruda://app/pictures/" + hash + "#x", true, true, false},
      {"fenruda://app/pictures/" + hash + "/more", true, false, false},
      {"fenruda://app/pictures/..%2Ffenruda.db", true, false, false},
      {"fenruda://app/pictures/", true, false, false},
      {"fenruda://app/index.html", false, false, false},
      {"fenruda://app/assets/pictures/" + hash, false, false, false},
      {"fenruda://apple/pictures/" + hash, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.uri);
    const auto request = picture_request(kOrigin, c.uri);
    ASSERT_EQ(request.has_value(), c.is_picture_path);
    if (!request) continue;
    ASSERT_EQ(request->ok(), c.valid);
    if (!c.valid) continue;
    EXPECT_EQ(request->value().hash, hash);
    EXPECT_EQ(request->value().thumbnail, c.thumbnail);
  }
}

class PictureServingTest : public PictureCommandsTest {
 protected:
  Result<assets::ServedAsset> serve(const std::string& hash, bool thumbnail) {
    return serve_picture(slot, {hash, thumbnail}, [this](std::string_view picture, int max_side) {
      ++thumbnails_made;
      EXPECT_EQ(max_side, kThumbnailSide);
      return picture == kPng ? std::optional<std::string>(kGif) : std::nullopt;
    });
  }
  int thumbnails_made = 0;
};

TEST_F(PictureServingTest, ServesTheBytesWithTheirType) {
  const auto hash = slot.store->pictures().put(kPng).value();
  const auto served = serve(hash, false);
  ASSERT_TRUE(served.ok());
  EXPECT_EQ(served.value().body, kPng);
  EXPECT_EQ(served.value().content_type, "image/png");
  EXPECT_EQ(thumbnails_made, 0);
  // A well-formed hash with no stored picture is an error, not an empty body.
  EXPECT_FALSE(serve(std::string(64, 'b'), false).ok());
}

TEST_F(PictureServingTest, AThumbnailIsMadeOnceAndKept) {
  const auto hash = slot.store->pictures().put(kPng).value();
  for (int round = 0; round < 2; ++round) {
    const auto served = serve(hash, true);
    ASSERT_TRUE(served.ok());
    EXPECT_EQ(served.value().body, kGif);
    EXPECT_EQ(served.value().content_type, "image/gif");
  }
  // The second round is served from the stored thumbnail, so the maker ran only once.
  EXPECT_EQ(thumbnails_made, 1);
  EXPECT_EQ(*slot.store->pictures().thumbnail(hash).value(), kGif);
}

TEST_F(PictureServingTest, WithoutAThumbnailTheFullPictureStandsInAndNoSecondTryIsMade) {
  // For `kGif` the maker returns nothing. Both rounds then serve the full bytes, and the count of
  // one shows that the failed attempt is remembered.
  const auto hash = slot.store->pictures().put(kGif).value();
  for (int round = 0; round < 2; ++round) {
    const auto served = serve(hash, true);
    ASSERT_TRUE(served.ok());
    EXPECT_EQ(served.value().body, kGif);
  }
  EXPECT_EQ(thumbnails_made, 1);
}

}  // namespace
}  // namespace fenruda::commands
