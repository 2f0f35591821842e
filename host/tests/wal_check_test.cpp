/*
 * Checks inspect_wal against SQLite itself. SetUp writes kRows rows through write_then_crash and
 * keeps the bytes of the database and its -wal log. Each case writes the database and a changed
 * copy of the log into a fresh folder, asks inspect_wal for a verdict, then opens the pair with
 * SQLite and counts rows: a log is damaged exactly when fewer than kRows come back. Frames are
 * found by the WAL layout, a 32-byte header then frames of a 24-byte header plus one page.
 */
#include "store/wal_check.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>

#include "store/sqlite_handles.hpp"
#include "store_crash.hpp"
#include "temp_dir.hpp"

namespace fenruda::store {
namespace {
namespace fs = std::filesystem;
using testing::read_file;
using testing::TempDir;
using testing::write_file;

constexpr int kRows = 20;

// Reads four bytes at at as a big-endian unsigned word: bytes 00 00 10 00 give 4096.
std::uint32_t get32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

void put32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

std::string flipped(std::string wal, std::size_t at) {
  wal[at] = static_cast<char>(wal[at] ^ 0x40);
  return wal;
}

std::size_t frame_size(const std::string& wal) {
  // Page size is the header word at offset 8; with 4096-byte pages a frame is 4120 bytes.
  return 24 + get32(wal, 8);
}
std::size_t frame_at(const std::string& wal, std::size_t index) {
  // Frames follow the 32-byte header: with 4120-byte frames, frame 2 starts at 32 + 2 * 4120 =
  // 8272.
  return 32 + index * frame_size(wal);
}
std::size_t frame_count(const std::string& wal) {
  return (wal.size() - 32) / frame_size(wal);
}

// The log rewritten with checksums over big-endian words, as a big-endian
// machine writes it. SQLite reading it back shows the rewrite is right.
std::string with_big_endian_checksums(const std::string& original) {
  std::string wal = original;
  std::uint32_t first = 0;
  std::uint32_t second = 0;
  // Sums pairs of words, each added with the other running sum; first and second carry over
  // between calls, so checksums chain through the header and every frame. bytes must be a multiple
  // of 8.
  const auto add = [&](std::size_t from, std::size_t bytes) {
    for (std::size_t i = from; i < from + bytes; i += 8) {
      first += get32(wal, i) + second;
      second += get32(wal, i + 4) + first;
    }
  };
  // The WAL magic with its low bit set tells SQLite the checksums use big-endian words.
  put32(wal, 0, 0x377f0683);
  add(0, 24);
  put32(wal, 24, first);
  put32(wal, 28, second);
  for (std::size_t i = 0; i < frame_count(wal); ++i) {
    const std::size_t at = frame_at(wal, i);
    // A frame's checksum covers its page number and commit words, skips the salts and its own
    // checksum fields, then covers the page, continuing from the previous sums.
    add(at, 8);
    add(at + 24, frame_size(wal) - 24);
    put32(wal, at + 16, first);
    put32(wal, at + 20, second);
  }
  return wal;
}

// Rows SQLite finds when it opens the pair, replaying what it accepts of the log.
int rows_sqlite_replays(const fs::path& db) {
  // Opening read-write lets SQLite replay the log; a failure to prepare or step gives -1, which
  // counts as fewer than kRows.
  sqlite3* raw = nullptr;
  sqlite3_open_v2(db.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  const DbHandle handle(raw);
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(raw, "SELECT count(*) FROM records", -1, &statement, nullptr) != SQLITE_OK) return -1;
  const Statement owned(statement);
  return sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
}

class WalCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Entries rows;
    for (int i = 0; i < kRows; ++i) rows.emplace_back("row" + std::to_string(i), std::string(300, 'v'));
    testing::write_then_crash(source, rows);
    database = read_file(source);
    log = read_file(source.string() + "-wal");
    // At least kRows frames, so the first, middle and last frames picked below are not all the
    // same one.
    ASSERT_GT(frame_count(log), static_cast<std::size_t>(kRows) - 1) << "one frame or more per commit";
  }

  TempDir temp;
  fs::path source = temp.path() / "source.db";
  std::string database;
  std::string log;
};

TEST_F(WalCheckTest, DamageIsACommitSqliteWouldNotReplay) {
  struct Case {
    const char* name;
    std::function<std::string(const std::string&)> change;
    bool damaged;
  };
  const auto flip = [](std::size_t at) { return [at](const std::string& wal) { return flipped(wal, at); }; };
  const auto last = [](const std::string& wal) { return frame_count(wal) - 1; };
  // Offsets follow the WAL layout: 3 falls in the magic, 10 in the page size, 20 in the second
  // salt, 28 in the second header checksum; in a frame, +9 is in the first salt and +24 starts the
  // page.
  const Case cases[] = {
      {"as SQLite left it", [](const std::string& wal) { return wal; }, false},
      {"header overwritten with random bytes",
       [](std::string wal) {   // NOLINT(performance-unnecessary-value-param): changed and returned
         std::mt19937 gen(7);  // NOLINT(cert-msc51-cpp): replayable
         for (int i = 0; i < 32; ++i) wal[i] = static_cast<char>(gen());
         return wal;
       },
       true},
      {"magic changed", flip(3), true},
      {"page size changed", flip(10), true},
      {"a salt in the header changed", flip(20), true},
      {"header checksum changed", flip(28), true},
      {"page of the first frame changed",
       [](const std::string& wal) { return flipped(wal, frame_at(wal, 0) + 24 + 100); }, true},
      {"salt of a middle frame changed",
       [&](const std::string& wal) { return flipped(wal, frame_at(wal, last(wal) / 2) + 9); }, true},
      {"page number of the first frame zeroed",
       [](const std::string& wal) {
         std::string changed = wal;
         put32(changed, frame_at(wal, 0), 0);
         return changed;
       },
       true},
      {"page of the last commit changed",
       [&](const std::string& wal) { return flipped(wal, frame_at(wal, last(wal)) + 24 + 5); }, true},
      {"an unfinished transaction after the last commit",
       [](const std::string& wal) {
         std::string frame = wal.substr(frame_at(wal, 0), frame_size(wal));
         put32(frame, 4, 0);  // no commit mark; its checksum does not chain on
         // SQLite stops at the first of these frames, so every committed row still replays.
         return wal + frame + frame;
       },
       false},
      {"stale frames of an earlier generation",
       [](const std::string& wal) {
         std::string frame = wal.substr(frame_at(wal, 0), frame_size(wal));
         put32(frame, 4, 3);  // a commit, but of a log since restarted
         // Lowering the first salt by one makes the frame's salt differ from the header's, which
         // marks it as left over from an earlier log.
         put32(frame, 8, get32(frame, 8) - 1);
         return wal + frame;
       },
       false},
      {"a torn frame at the end", [](const std::string& wal) { return wal + wal.substr(frame_at(wal, 0), 100); },
       false},
      {"big-endian checksums", with_big_endian_checksums, false},
      {"big-endian checksums with a changed page",
       [](const std::string& wal) {
         // Valid checksums for the big-endian magic followed by a page change show the check
         // follows the byte order the magic names.
         const std::string big = with_big_endian_checksums(wal);
         return flipped(big, frame_at(big, 0) + 24 + 100);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh folder per case, since SQLite opening the pair read-write may change the files.
    const TempDir dir;
    const fs::path db = dir.path() / "fenruda.db";
    write_file(db, database);
    write_file(db.string() + "-wal", c.change(log));
    const auto report = inspect_wal(db.string() + "-wal");
    ASSERT_TRUE(report.ok()) << report.error().message;
    EXPECT_EQ(report.value().damaged, c.damaged) << report.value().detail;
    EXPECT_EQ(report.value().detail.empty(), !c.damaged);
    // The check agrees with SQLite: damage is exactly when committed rows are dropped.
    EXPECT_EQ(rows_sqlite_replays(db) < kRows, c.damaged);
  }
}

TEST_F(WalCheckTest, LogsWithNoFrameAreNotDamaged) {
  // 32 + 24 + 511 is one byte short of a frame even at 512-byte pages, the smallest SQLite allows.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"no log", std::nullopt},
      {"empty log", ""},
      {"a header alone", log.substr(0, 32)},
      {"part of a header", log.substr(0, 20)},
      {"a garbled header alone", std::string(32, '\x7f')},
      {"a garbled header and less than a frame", std::string(32 + 24 + 511, '\x7f')},
  };
  for (const auto& [name, content] : cases) {
    SCOPED_TRACE(name);
    const TempDir dir;
    const fs::path wal = dir.path() / "fenruda.db-wal";
    if (content) write_file(wal, *content);
    const auto report = inspect_wal(wal);
    ASSERT_TRUE(report.ok()) << report.error().message;
    EXPECT_FALSE(report.value().damaged);
  }
}

TEST_F(WalCheckTest, AnUnreadableLogIsAnError) {
  // A folder where the log should be cannot be read as one.
  const fs::path wal = temp.path() / "folder.db-wal";
  fs::create_directories(wal / "inside");
  EXPECT_FALSE(inspect_wal(wal).ok());
}

}  // namespace
}  // namespace fenruda::store
