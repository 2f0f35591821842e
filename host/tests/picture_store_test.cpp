/*
 * Tests the picture side of `RecordStore` and its helpers: `sha256_hex`, `sniff_image_type` and
 * `is_picture_hash`. A picture is stored under the SHA-256 hex of its bytes, with a type judged
 * from its first bytes, and an optional thumbnail is kept beside it. `PictureStoreTest::open` can
 * be called again on the same file, so tests can close and reopen the store. Pictures share that
 * file with the key/value records but are listed and loaded apart from them. `clear` drops both,
 * and opening a database that lacks the pictures table adds it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/picture_sniff.hpp"
#include "store/record_store.hpp"
#include "store/sha256.hpp"
#include "temp_dir.hpp"

namespace fenruda::store {
namespace {
namespace fs = std::filesystem;
using namespace std::string_literals;
using namespace std::string_view_literals;

// Only the first bytes decide the type; the rest stands for any content.
constexpr std::string_view kPng = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR png body"sv;
// It ends with the JPEG end marker, but only the leading marker decides the type.
constexpr std::string_view kJpeg = "\xFF\xD8\xFF\xE0jpeg body\xFF\xD9"sv;

TEST(Sha256, MatchesKnownDigests) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      // 56 bytes: the padding needs a second block.
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      // A million bytes: many blocks, a length above 2^16 bits.
      {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  // Failures print the size rather than the input, which for the last case is a million
  // characters.
  for (const auto& [input, digest] : cases) EXPECT_EQ(sha256_hex(input), digest) << input.size() << " bytes";
}

TEST(PictureSniff, JudgesByTheFirstBytes) {
  const std::pair<std::string, const char*> cases[] = {
      {std::string(kJpeg), "image/jpeg"},
      {std::string(kPng), "image/png"},
      {"GIF87a....", "image/gif"},
      {"GIF89a....", "image/gif"},
      {"RIFF\x10\0\0\0WEBPVP8 "s, "image/webp"},
      {"BM" + std::string(40, '\0'), "image/bmp"},
      {"RIFF\x10\0\0\0WAVEfmt "s, nullptr},  // a sound file shares WebP's container
      {"BM short", nullptr},                 // too short for any BMP header
      {"\xFF\xD8", nullptr},                 // cut before the JPEG marker's third byte
      {"\x89PNG", nullptr},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\"/>", nullptr},
      {"plain text named photo.jpg", nullptr},
      {"", nullptr},
  };
  // A null mime means no type must be found. `value_or("none")` makes a miss show as a readable
  // mismatch instead of throwing.
  for (const auto& [bytes, mime] : cases) {
    const auto found = sniff_image_type(bytes);
    if (mime == nullptr) {
      EXPECT_FALSE(found.has_value()) << bytes;
    } else {
      EXPECT_EQ(found.value_or("none"), mime) << bytes;
    }
  }
}

TEST(PictureSniff, OnlySixtyFourLowerHexDigitsAreAHash) {
  const std::string good(64, 'a');
  // The refused names cover length 63 and 65, uppercase, a stray `g`, and two 64-character strings
  // that carry a path or a quote. Length alone is not enough.
  const std::pair<std::string, bool> cases[] = {
      {good, true},
      {"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef", true},
      {std::string(63, 'a'), false},
      {std::string(65, 'a'), false},
      {std::string(64, 'A'), false},
      {std::string(63, 'a') + "g", false},
      {"../../" + std::string(58, 'a'), false},
      {std::string(60, 'a') + "' --", false},
      {"", false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(is_picture_hash(text), expected) << text;
}

class PictureStoreTest : public ::testing::Test {
 protected:
  RecordStore open() {
    auto opened = RecordStore::open(file);
    // A failed open is reported with its message before `value()` is reached.
    if (!opened) ADD_FAILURE() << opened.error().message;
    return std::move(opened).value();
  }

  static std::vector<std::string> hashes(RecordStore& store) {
    auto listed = store.pictures().list();
    EXPECT_TRUE(listed.ok());
    // On a failed list this returns empty, so the caller's comparison fails instead of the test
    // crashing.
    return listed.ok() ? listed.value() : std::vector<std::string>{};
  }

  testing::TempDir temp;
  fs::path file = temp.path() / "fenruda.db";
};

TEST_F(PictureStoreTest, PutAnswersTheHashAndGetGivesTheBytesBack) {
  auto store = open();
  auto hash = store.pictures().put(kPng);
  ASSERT_TRUE(hash.ok()) << hash.error().message;
  EXPECT_EQ(hash.value(), sha256_hex(kPng));
  auto found = store.pictures().get(hash.value());
  ASSERT_TRUE(found.ok() && found.value().has_value());
  EXPECT_EQ(found.value()->bytes, kPng);
  EXPECT_EQ(found.value()->mime, "image/png");
}

TEST_F(PictureStoreTest, PuttingTheSameBytesAgainKeepsOneRowAndItsThumbnail) {
  auto store = open();
  const auto first = store.pictures().put(kJpeg);
  ASSERT_TRUE(first.ok());
  // The thumbnail bytes are arbitrary; the test only checks that the same bytes come back after
  // the second put.
  ASSERT_TRUE(store.pictures().set_thumbnail(first.value(), kPng).ok());
  const auto second = store.pictures().put(kJpeg);
  ASSERT_TRUE(second.ok());
  EXPECT_EQ(first.value(), second.value());
  EXPECT_EQ(hashes(store), std::vector<std::string>{first.value()});
  const auto thumbnail = store.pictures().thumbnail(first.value());
  ASSERT_TRUE(thumbnail.ok() && thumbnail.value().has_value());
  EXPECT_EQ(*thumbnail.value(), kPng);
}

TEST_F(PictureStoreTest, RefusesBytesThatAreNotAPicture) {
  auto store = open();
  // "GIF8" is cut short of a full GIF signature. Every case must fail with `ErrorCode::invalid`
  // and store nothing.
  for (const std::string bytes : {"GIF8", "%PDF-1.7", ""}) {
    const auto put = store.pictures().put(bytes);
    ASSERT_FALSE(put.ok()) << bytes;
    EXPECT_EQ(put.error().code, ErrorCode::invalid);
  }
  EXPECT_TRUE(hashes(store).empty());
}

TEST_F(PictureStoreTest, ANameThatIsNotAHashIsRefusedEverywhere) {
  auto store = open();
  ASSERT_TRUE(store.pictures().put(kPng).ok());
  // The third name has the right length but uses uppercase non-hex letters. Every picture method
  // must refuse each name, and the store keeps its one picture.
  for (const std::string& name : {"x' OR '1'='1"s, "../fenruda.db"s, std::string(64, 'G')}) {
    SCOPED_TRACE(name);
    const auto got = store.pictures().get(name);
    ASSERT_FALSE(got.ok());
    EXPECT_EQ(got.error().code, ErrorCode::invalid);
    EXPECT_FALSE(store.pictures().thumbnail(name).ok());
    EXPECT_FALSE(store.pictures().set_thumbnail(name, kPng).ok());
    EXPECT_FALSE(store.pictures().remove({name}).ok());
  }
  EXPECT_EQ(hashes(store).size(), 1U);
}

TEST_F(PictureStoreTest, RemoveDropsOnlyTheNamedPictures) {
  auto store = open();
  const auto png = store.pictures().put(kPng).value();
  const auto jpeg = store.pictures().put(kJpeg).value();
  // The all-zero hash is well formed but was never stored. Naming it is not an error, and the
  // other picture is still removed.
  ASSERT_TRUE(store.pictures().remove({png, std::string(64, '0')}).ok());
  EXPECT_EQ(hashes(store), std::vector<std::string>{jpeg});
  const auto gone = store.pictures().get(png);
  ASSERT_TRUE(gone.ok());
  EXPECT_FALSE(gone.value().has_value());
}

// One bad name refuses the whole request: nothing is half removed.
TEST_F(PictureStoreTest, ARemovalWithABadNameRemovesNothing) {
  auto store = open();
  const auto png = store.pictures().put(kPng).value();
  // "not-a-hash" fails the whole call, so `png` is still listed afterwards.
  EXPECT_FALSE(store.pictures().remove({png, "not-a-hash"}).ok());
  EXPECT_EQ(hashes(store), std::vector<std::string>{png});
}

TEST_F(PictureStoreTest, ThumbnailIsAbsentUntilSetAndEmptyMeansNoneCanBeMade) {
  auto store = open();
  const auto hash = store.pictures().put(kJpeg).value();
  auto before = store.pictures().thumbnail(hash);
  ASSERT_TRUE(before.ok());
  EXPECT_FALSE(before.value().has_value());
  // An empty thumbnail is a stored value, distinct from having none at all: `thumbnail` then
  // answers a present but empty string.
  ASSERT_TRUE(store.pictures().set_thumbnail(hash, "").ok());
  auto after = store.pictures().thumbnail(hash);
  ASSERT_TRUE(after.ok() && after.value().has_value());
  EXPECT_EQ(*after.value(), "");
}

TEST_F(PictureStoreTest, PicturesSurviveReopeningAndRecordsStayApart) {
  std::string hash;
  {
    // The store is closed at the end of this block, so the second `open` reads what was written to
    // the file.
    auto store = open();
    hash = store.pictures().put(kPng).value();
    ASSERT_TRUE(store.set("progressPhotos", "[]").ok());
  }
  auto store = open();
  EXPECT_EQ(hashes(store), std::vector<std::string>{hash});
  // `load_all` returns only the records, so the picture does not show up among them.
  EXPECT_EQ(store.load_all().value(), (Entries{{"progressPhotos", "[]"}}));
}

TEST_F(PictureStoreTest, ClearingTheStoreDropsPicturesToo) {
  auto store = open();
  ASSERT_TRUE(store.pictures().put(kPng).ok());
  ASSERT_TRUE(store.set("profile", "x").ok());
  // One clear empties both the records and the pictures.
  ASSERT_TRUE(store.clear().ok());
  EXPECT_TRUE(hashes(store).empty());
  EXPECT_TRUE(store.load_all().value().empty());
}

// A database from before pictures were kept apart gains the table on open.
TEST_F(PictureStoreTest, AnOlderDatabaseWithoutThePictureTableIsUpgraded) {
  {
    auto store = open();
    ASSERT_TRUE(store.set("kept", "1").ok());
  }
  {
    // The store is closed by now, so the table is dropped through a separate raw connection to the
    // same file.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    const DbHandle db(raw);
    ASSERT_EQ(sqlite3_exec(raw, "DROP TABLE pictures", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  auto store = open();
  // The reopened store reports no recovered file, keeps the old record and accepts a new picture.
  EXPECT_FALSE(store.recovered_file().has_value());
  EXPECT_EQ(store.load_all().value(), (Entries{{"kept", "1"}}));
  EXPECT_TRUE(store.pictures().put(kPng).ok());
}

}  // namespace
}  // namespace fenruda::store
