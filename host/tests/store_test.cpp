/*
 * Exercises the SQLite-backed record store: ordinary reads and writes, host values kept apart from
 * page records, exact storage of awkward text, and how open deals with files it cannot use.
 * Unreadable or emptied databases are moved aside byte for byte, together with their write-ahead
 * log, under a unique name, and an empty store starts. A damaged log is copied aside once. A
 * folder or file that cannot be written makes open fail with a message and leaves every file in
 * place. Several tests fork a child that writes and then kills itself with SIGKILL, so durability
 * is checked against a real crash, and triggers added over a second connection make chosen writes
 * fail mid-commit.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <regex>

#include "store/location.hpp"
#include "store/record_store.hpp"
#include "store/set_aside.hpp"
#include "store_crash.hpp"
#include "temp_dir.hpp"

namespace fenruda::store {
namespace {
namespace fs = std::filesystem;
using testing::read_file;
using testing::TempDir;
using testing::write_file;

// A fixed clock value passed to open, so the names of set-aside files repeat across runs.
constexpr std::time_t kNow = 1'700'000'000;

// Records an open failure as a test failure instead of stopping the test.
RecordStore open_ok(const fs::path& file, std::time_t now = kNow) {
  auto opened = RecordStore::open(file, now);
  if (!opened) ADD_FAILURE() << opened.error().message;
  return std::move(opened).value();
}

// An error from load_all becomes a failed expectation and an empty list.
Entries load(RecordStore& store) {
  auto entries = store.load_all();
  EXPECT_TRUE(entries.ok());
  return entries.ok() ? entries.value() : Entries{};
}

// Collects the files the store set aside (names containing ".unreadable-") and sorts them, so two
// listings can be compared for equality.
std::vector<fs::path> set_aside_files(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& item : fs::directory_iterator(folder)) {
    if (item.path().filename().string().find(".unreadable-") != std::string::npos) found.push_back(item.path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

class StoreTest : public ::testing::Test {
 protected:
  TempDir temp;
  // A subfolder that does not exist yet, so open must create it.
  fs::path file = temp.path() / "io.fenruda.Fenruda" / "fenruda.db";
};

TEST_F(StoreTest, SetOverwriteRemoveClear) {
  auto store = open_ok(file);
  EXPECT_TRUE(load(store).empty());
  ASSERT_TRUE(store.set("b", "1").ok());
  ASSERT_TRUE(store.set("a", "2").ok());
  ASSERT_TRUE(store.set("b", "3").ok());
  // load_all lists entries ordered by key whatever the order of writing, and the second set of "b"
  // replaced the first.
  EXPECT_EQ(load(store), (Entries{{"a", "2"}, {"b", "3"}}));
  ASSERT_TRUE(store.remove("a").ok());
  // Removing a key that was never set is not an error.
  ASSERT_TRUE(store.remove("never-set").ok());
  EXPECT_EQ(load(store), (Entries{{"b", "3"}}));
  ASSERT_TRUE(store.clear().ok());
  EXPECT_TRUE(load(store).empty());
  // An ordinary open recovers nothing.
  EXPECT_FALSE(store.recovered_file().has_value());
}

TEST_F(StoreTest, GetReadsOneRecord) {
  auto store = open_ok(file);
  ASSERT_TRUE(store.set("aiEndpoints", "e30=").ok());
  ASSERT_TRUE(store.set("empty", "").ok());
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"aiEndpoints", "e30="}, {"empty", ""}, {"aiendpoints", std::nullopt}, {"missing", std::nullopt}};
  for (const auto& [key, value] : cases) {
    const auto found = store.get(key);
    ASSERT_TRUE(found.ok()) << key;
    EXPECT_EQ(found.value(), value) << key;
  }
}

TEST_F(StoreTest, ReopeningKeepsTheData) {
  {
    auto store = open_ok(file);
    ASSERT_TRUE(store.set("profile", R"({"name":"Ada"})").ok());
  }
  auto store = open_ok(file);
  EXPECT_EQ(load(store), (Entries{{"profile", R"({"name":"Ada"})"}}));
  EXPECT_FALSE(store.recovered_file().has_value());
}

TEST_F(StoreTest, HostValuesAreKeptApartAndSurviveReopening) {
  {
    auto store = open_ok(file);
    ASSERT_TRUE(store.set_host_value("window", "a").ok());
    ASSERT_TRUE(store.set_host_value("window", "b").ok());
    ASSERT_TRUE(store.set("window", "record").ok());
    // Host values are not part of load_all: only the page record named "window" is listed.
    EXPECT_EQ(load(store), (Entries{{"window", "record"}}));
  }
  auto store = open_ok(file);
  // After reopening, the later host value "b" is the one kept.
  const std::pair<const char*, std::optional<std::string>> cases[] = {{"window", "b"}, {"missing", std::nullopt}};
  for (const auto& [key, value] : cases) {
    const auto found = store.host_value(key);
    ASSERT_TRUE(found.ok()) << key;
    EXPECT_EQ(found.value(), value) << key;
  }
}

TEST_F(StoreTest, CreatesAPrivateFolderAndAWalDatabase) {
  auto store = open_ok(file);
  ASSERT_TRUE(store.set("k", "v").ok());
  struct stat info {};
  ASSERT_EQ(stat(file.parent_path().c_str(), &info), 0);
  // Only the owner may enter the data folder.
  EXPECT_EQ(info.st_mode & 0777, 0700U);
  // The -wal file appears only because writes go through the write-ahead log.
  EXPECT_TRUE(fs::exists(file.string() + "-wal")) << "journal_mode=WAL was not applied";
}

TEST_F(StoreTest, TextsAreStoredExactly) {
  // Quotes, SQL-like text, non-ASCII text, an empty key and an empty value, control characters and
  // a 5 MiB value must all come back unchanged after reopening.
  const std::pair<std::string, std::string> cases[] = {
      {"quote'", R"('); DROP TABLE records; --)"},
      {"double\"quote", R"(""")"},
      {"unicode Grüße 🍎 日本語", "ünïcødé ✓ 𝄞"},
      {"empty value", ""},
      {"", "empty key"},
      {"lines", "a\nb\r\nc\t"},
      {"big", std::string(std::size_t{5} * 1024 * 1024, 'x') + "end"},
  };
  {
    auto store = open_ok(file);
    for (const auto& [key, value] : cases) ASSERT_TRUE(store.set(key, value).ok()) << key;
  }
  auto store = open_ok(file);
  const auto entries = load(store);
  ASSERT_EQ(entries.size(), std::size(cases));
  for (const auto& [key, value] : cases) {
    const std::string& wanted = key;  // clang before 16 cannot capture a structured binding
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == wanted; });
    ASSERT_NE(it, entries.end()) << key;
    // Compared through EXPECT_TRUE, so a mismatch on the 5 MiB value is not printed.
    EXPECT_TRUE(it->second == value) << key;
  }
}

std::string random_bytes(std::size_t size) {
  // NOLINTNEXTLINE(cert-msc51-cpp): the same bytes on every run, so a failure can be replayed.
  std::mt19937 gen(11);
  std::string out(size, '\0');
  for (auto& c : out) c = static_cast<char>(gen());
  return out;
}

// Makes a real store file with data, then damages it.
std::string truncated_database(const fs::path& file) {
  {
    auto store = open_ok(file);
    // 200 rows of 500 bytes give a file of many pages, so cutting it in half keeps a genuine
    // header but loses data pages.
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(store.set("key" + std::to_string(i), std::string(500, 'v')).ok());
  }
  fs::resize_file(file, fs::file_size(file) / 2);
  return read_file(file);
}

// A valid SQLite file with a records table of another shape, which the store must not take as its
// own.
std::string foreign_database(const fs::path& file) {
  sqlite3* raw = nullptr;
  sqlite3_open(file.c_str(), &raw);
  // DbHandle owns the connection, and reset closes it before the file is read back.
  DbHandle db(raw);
  sqlite3_exec(raw, "CREATE TABLE records(id INTEGER); INSERT INTO records VALUES(1);", nullptr, nullptr, nullptr);
  db.reset();
  return read_file(file);
}

// Each case writes a file the store cannot use and returns its bytes, so the copy set aside can be
// compared with the original.
TEST_F(StoreTest, UnreadableFilesAreMovedAsideIntactAndAnEmptyStoreStarts) {
  const std::pair<const char*, std::function<std::string(const fs::path&)>> cases[] = {
      {"random bytes",
       [](const fs::path& f) {
         write_file(f, random_bytes(8192));
         return read_file(f);
       }},
      {"text file",
       [](const fs::path& f) {
         write_file(f, "not a database\n");
         return read_file(f);
       }},
      {"truncated database", truncated_database},
      {"foreign records table", foreign_database},
  };
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    // A fresh folder per case, so set-aside files from one case never meet the next.
    const TempDir dir;
    const fs::path db = dir.path() / "fenruda.db";
    const std::string original = make(db);
    ASSERT_FALSE(original.empty());

    auto store = open_ok(db);
    ASSERT_TRUE(store.recovered_file().has_value());
    const fs::path kept = dir.path() / *store.recovered_file();
    // The set-aside name is the database name, ".unreadable-", eight digits, a dash and six
    // digits.
    EXPECT_TRUE(std::regex_match(kept.filename().string(), std::regex(R"(fenruda\.db\.unreadable-\d{8}-\d{6})")));
    EXPECT_TRUE(read_file(kept) == original) << "the unreadable file must be kept byte for byte";
    EXPECT_TRUE(load(store).empty());
    ASSERT_TRUE(store.set("fresh", "start").ok());
    EXPECT_EQ(load(store), (Entries{{"fresh", "start"}}));
  }
}

TEST_F(StoreTest, CompanionFilesMoveWithTheDatabaseAndNamesStayUnique) {
  fs::create_directories(file.parent_path());
  std::vector<std::string> names;
  for (int round = 0; round < 2; ++round) {
    write_file(file, "garbage " + std::to_string(round));
    write_file(file.string() + "-wal", "wal " + std::to_string(round));
    // Both rounds pass kNow, so the timestamped names would collide; the second gets "-2"
    // appended.
    auto store = open_ok(file, kNow);  // the same second both times
    ASSERT_TRUE(store.recovered_file().has_value());
    names.push_back(*store.recovered_file());
  }
  const auto folder = file.parent_path();
  EXPECT_EQ(names[1], names[0] + "-2");
  EXPECT_EQ(read_file(folder / names[0]), "garbage 0");
  // The log keeps its -wal suffix after the new name.
  EXPECT_EQ(read_file(folder / (names[0] + "-wal")), "wal 0");
  EXPECT_EQ(read_file(folder / names[1]), "garbage 1");
  EXPECT_EQ(read_file(folder / (names[1] + "-wal")), "wal 1");
  // Two databases and two WAL files (plus any -shm SQLite made on the way).
  const auto kept = set_aside_files(folder);
  EXPECT_EQ(std::count_if(kept.begin(), kept.end(), [](const fs::path& p) { return !p.string().ends_with("-shm"); }),
            4);
}

TEST_F(StoreTest, AFolderThatCannotBeCreatedIsAnErrorResult) {
  // A plain file where a folder should be makes creating the folders fail.
  write_file(temp.path() / "blocker", "a file where a folder should be");
  auto opened = RecordStore::open(temp.path() / "blocker" / "app" / "fenruda.db", kNow);
  ASSERT_FALSE(opened.ok());
  EXPECT_EQ(opened.error().code, ErrorCode::unavailable);
  EXPECT_FALSE(opened.error().message.empty());
}

TEST_F(StoreTest, AReadOnlyDataFolderIsAnErrorResult) {
  if (geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  chmod(temp.path().c_str(), 0500);  // the application folder cannot be made in it
  auto opened = RecordStore::open(file, kNow);
  // Permissions are restored before the checks, so the folder is writable again whether or not
  // they pass.
  chmod(temp.path().c_str(), 0700);
  ASSERT_FALSE(opened.ok());
  EXPECT_EQ(opened.error().code, ErrorCode::unavailable);
  EXPECT_EQ(opened.error().message,
            "Fenruda cannot create its data folder " + file.parent_path().string() + ": permission denied.");
}

// Whatever the files hold, even an unreadable database, a store that cannot
// write says where and why, and leaves every file where and as it was.
TEST_F(StoreTest, AFolderOrFileItCannotWriteIsNamedAndNothingMoves) {
  if (geteuid() == 0) GTEST_SKIP() << "root ignores file permissions";
  const fs::path folder = file.parent_path();
  struct Case {
    const char* name;
    fs::path locked;
    mode_t mode;
    std::string message;
  };
  // Each row locks one of the folder, the database or the log, and the message names exactly that
  // path.
  const Case cases[] = {
      {"read-only folder", folder, 0500,
       "Fenruda cannot write to its data folder " + folder.string() + ": permission denied."},
      {"read-only database", file, 0400,
       "Fenruda cannot write to its data file " + file.string() + ": permission denied."},
      {"read-only log", file.string() + "-wal", 0400,
       "Fenruda cannot write to its data file " + file.string() + "-wal: permission denied."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directories(folder);
    write_file(file, "not a database");
    write_file(file.string() + "-wal", "not a log either, but long enough to hold a frame of one");
    chmod(c.locked.c_str(), c.mode);
    // Open must fail before moving anything, even though the database file here is unreadable and
    // would otherwise be set aside.
    auto opened = RecordStore::open(file, kNow);
    std::vector<std::string> names;
    // The listing is taken while the lock is still in place, and the lock is lifted before any
    // assertion can return early.
    for (const auto& item : fs::directory_iterator(folder)) names.push_back(item.path().filename().string());
    chmod(c.locked.c_str(), 0700);
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.error().message, c.message);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"fenruda.db", "fenruda.db-wal"}));
    EXPECT_EQ(read_file(file), "not a database");
    // Each case starts from a new folder.
    fs::remove_all(folder);
  }
}

// A profile that was used, closed, and then lost its database's contents.
void empty_after_use(const fs::path& db) {
  // The temporary store closes at the end of this statement, before the file is truncated to zero
  // bytes.
  ASSERT_TRUE(open_ok(db).set("settled", "kept").ok());
  fs::resize_file(db, 0);
}

TEST_F(StoreTest, AnEmptiedDatabaseIsKeptAsideWhereTheFolderWasInUse) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    bool kept;
  };
  // A zero-byte database is set aside only when something in its folder shows the folder was used:
  // the folder's marker, a log, a profile subfolder or an earlier set-aside copy. An empty file
  // alone, or beside an unrelated file, is treated as a first start and replaced in place.
  const Case cases[] = {
      {"alone in a new folder: a first start that ended early",
       [](const fs::path& db) {
         fs::create_directories(db.parent_path());
         write_file(db, "");
       },
       false},
      {"beside the folder's marker", empty_after_use, true},
      {"beside its log, after a crash",
       [](const fs::path& db) {
         testing::write_then_crash(db, {{"settled", "kept"}});
         fs::resize_file(db, 0);
       },
       true},
      {"beside a folder of the profile",
       [](const fs::path& db) {
         fs::create_directories(db.parent_path() / "backups");
         write_file(db, "");
       },
       true},
      {"beside a copy kept aside earlier",
       [](const fs::path& db) {
         fs::create_directories(db.parent_path());
         write_file(db.string() + ".unreadable-20240101-120000", "old");
         write_file(db, "");
       },
       true},
      {"beside a file the store did not write",
       [](const fs::path& db) {
         fs::create_directories(db.parent_path());
         write_file(db.parent_path() / "notes.txt", "mine");
         write_file(db, "");
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir dir;
    const fs::path db = dir.path() / "app" / "fenruda.db";
    c.make(db);
    // The log is read before open, so the set-aside copy's log can be compared with it.
    const std::string log_before = read_file(db.string() + "-wal");
    const auto kept_before = set_aside_files(db.parent_path()).size();
    auto store = open_ok(db);
    EXPECT_EQ(store.kept_aside().has_value(), c.kept);
    EXPECT_TRUE(load(store).empty());
    // A new set-aside file appears only in the kept cases.
    EXPECT_EQ(set_aside_files(db.parent_path()).size() > kept_before, c.kept);
    if (c.kept) {
      // An emptied file is reported as unreadable, and the zero-byte file itself is what gets set
      // aside.
      EXPECT_EQ(store.kept_aside()->reason, Recovery::unreadable);
      const fs::path kept = db.parent_path() / store.kept_aside()->file;
      EXPECT_EQ(fs::file_size(kept), 0U);
      EXPECT_EQ(read_file(kept.string() + "-wal"), log_before) << "the log goes with it";
    }
    ASSERT_TRUE(store.set("fresh", "start").ok());
    EXPECT_EQ(load(store), (Entries{{"fresh", "start"}}));
  }
}

// A crash leaves the last writes in the log; a log damaged after that would
// lose them without a word, and the next write would overwrite them.
TEST_F(StoreTest, ADamagedLogIsCopiedAsideWithItsDatabaseOnce) {
  // A settled row reaches the database file first. Then a crashed child leaves "recent" only in
  // the log.
  ASSERT_TRUE(open_ok(file).set("settled", "kept").ok());
  testing::write_then_crash(file, {{"recent", "change"}});
  std::string log = read_file(file.string() + "-wal");
  // The log is larger than the 32-byte header of a SQLite log, so the crash left logged writes.
  ASSERT_GT(log.size(), 32U);
  // Flipping bits in the first byte damages the log header, so SQLite cannot replay it.
  log[0] = static_cast<char>(log[0] ^ 0x11);
  write_file(file.string() + "-wal", log);
  const std::string database = read_file(file);

  {
    auto store = open_ok(file);
    ASSERT_TRUE(store.kept_aside().has_value());
    EXPECT_EQ(store.kept_aside()->reason, Recovery::damaged_log);
    const fs::path kept = file.parent_path() / store.kept_aside()->file;
    EXPECT_TRUE(std::regex_match(kept.filename().string(), std::regex(R"(fenruda\.db\.unreadable-\d{8}-\d{6})")));
    // Both the database file and the damaged log are kept aside byte for byte under one name.
    EXPECT_TRUE(read_file(kept) == database);
    EXPECT_TRUE(read_file(kept.string() + "-wal") == log);
    // The database file was fine: what it held is there, only the logged change is not.
    EXPECT_EQ(load(store), (Entries{{"settled", "kept"}}));
    ASSERT_TRUE(store.set("after", "restart").ok());
  }
  const auto kept_files = set_aside_files(file.parent_path());
  auto reopened = open_ok(file);
  EXPECT_FALSE(reopened.kept_aside().has_value()) << "the damage was dealt with at the first start";
  // The later open makes no second copy.
  EXPECT_EQ(set_aside_files(file.parent_path()), kept_files);
  EXPECT_EQ(load(reopened), (Entries{{"after", "restart"}, {"settled", "kept"}}));
}

TEST_F(StoreTest, AValidLogIsReplayedAndEmptiedAtOpen) {
  ASSERT_TRUE(open_ok(file).set("settled", "kept").ok());
  testing::write_then_crash(file, {{"recent", "change"}});
  // The crash left more than a log header behind.
  ASSERT_GT(fs::file_size(file.string() + "-wal"), 32U);
  auto store = open_ok(file);
  EXPECT_FALSE(store.kept_aside().has_value());
  EXPECT_EQ(load(store), (Entries{{"recent", "change"}, {"settled", "kept"}}));
  EXPECT_EQ(fs::file_size(file.string() + "-wal"), 0U) << "the crash's log went into the database file";
  EXPECT_TRUE(set_aside_files(file.parent_path()).empty());
}

// Between checkpoints the newest writes live only in the log. After many
// small writes and a crash, a lost log costs only the last of them.
TEST_F(StoreTest, ALostLogCostsOnlyTheLatestWrites) {
  // 1500 rows of 2000 bytes, about 3 MB of writes.
  constexpr int kWrites = 1500;
  Entries rows;
  for (int i = 0; i < kWrites; ++i) rows.emplace_back("row" + std::to_string(i), std::string(2000, 'v'));
  testing::write_then_crash(file, rows);
  // After each checkpoint the log is written again from its start, so its
  // size is the most it ever held: here a few hundred writes, not thousands.
  EXPECT_LT(fs::file_size(file.string() + "-wal"), std::uintmax_t{1536} * 1024);
  // Removing the log and its shared-memory index throws away everything not yet checkpointed.
  fs::remove(file.string() + "-wal");
  fs::remove(file.string() + "-shm");
  auto store = open_ok(file);
  const auto kept = static_cast<int>(load(store).size());
  // More than 1200 of the 1500 rows must survive.
  EXPECT_GT(kept, kWrites * 8 / 10) << "lost " << kWrites - kept << " of " << kWrites;
}

// The last connection to close empties the log anyway; the store empties it
// even while another connection (as the thumbnail maker's) is still open.
TEST_F(StoreTest, ClosingEmptiesTheLogWithAnotherConnectionOpen) {
  // Held in a unique_ptr so the store can be closed at a chosen moment while the other connection
  // stays open.
  auto store = std::make_unique<RecordStore>(open_ok(file));
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
  const DbHandle other(raw);
  const auto count_rows = [raw] {
    sqlite3_stmt* count = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(raw, "SELECT count(*) FROM records", -1, &count, nullptr), SQLITE_OK);
    const Statement owned(count);
    return sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
  };
  EXPECT_EQ(count_rows(), 0);  // the other connection now shares the log
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(store->set("row" + std::to_string(i), std::string(2000, 'v')).ok());
  ASSERT_GT(fs::file_size(file.string() + "-wal"), 0U);
  // After closing the store, the log file still exists but is empty, and the other connection
  // reads all 50 rows.
  store.reset();
  ASSERT_TRUE(fs::exists(file.string() + "-wal")) << "the other connection keeps the log open";
  EXPECT_EQ(fs::file_size(file.string() + "-wal"), 0U);
  EXPECT_EQ(count_rows(), 50);
}

// A write is on disk when set() or commit() returns: a process killed right
// after it loses nothing.
TEST_F(StoreTest, AWriteSurvivesSigkillRightAfterIt) {
  struct Case {
    const char* name;
    std::function<Result<void>(RecordStore&)> write;
    Entries expected;
  };
  // The commit case sets two records and removes "gone", so its expected entries no longer hold
  // it.
  const Case cases[] = {
      {"set", [](RecordStore& s) { return s.set("last", "kept"); }, {{"gone", "old"}, {"last", "kept"}}},
      {"commit",
       [](RecordStore& s) {
         return s.commit({{{"last", "kept"}, {"logData/2025-03-05", "e30="}}, {"gone"}});
       },
       {{"last", "kept"}, {"logData/2025-03-05", "e30="}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir dir;
    const fs::path db = dir.path() / "fenruda.db";
    ASSERT_TRUE(open_ok(db).set("gone", "old").ok());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto opened = RecordStore::open(db, kNow);
      // Exit code 3 means a failure before the kill; the status check below sees it as a process
      // that was not signalled.
      if (!opened || !c.write(opened.value()).ok()) _exit(3);
      raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child failed before the kill";
    auto store = open_ok(db);
    EXPECT_EQ(load(store), c.expected);
  }
}

// Makes SQLite refuse any insert or delete of `key`, as a failing disk would
// refuse a write half-way through a commit.
void refuse_writes_of(const fs::path& file, const std::string& key) {
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
  const DbHandle db(raw);
  // BEFORE triggers that raise ABORT make a statement fail for this one key only, while other keys
  // are written normally.
  const std::string sql = "CREATE TRIGGER refuse_insert BEFORE INSERT ON records WHEN NEW.key = '" + key +
                          "' BEGIN SELECT RAISE(ABORT, 'refused for the test'); END;"
                          "CREATE TRIGGER refuse_delete BEFORE DELETE ON records WHEN OLD.key = '" +
                          key + "' BEGIN SELECT RAISE(ABORT, 'refused for the test'); END;";
  ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
}

TEST_F(StoreTest, CommitAppliesEverythingOrNothing) {
  // "poison" exists beforehand, so removing it fires the delete trigger.
  const Entries before{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"poison", "p"}};
  struct Case {
    const char* name;
    Changes changes;
    bool succeeds;
    Entries after;
  };
  // Changes lists the records to set, then the keys to remove. Removing "never-set" is fine and an
  // empty Changes leaves everything as before. A refused set or removal anywhere rolls back every
  // change in the same commit.
  const Case cases[] = {
      {"sets and removes together",
       {{{"a", "10"}, {"logData/2025-03-05", "e30="}}, {"b", "never-set"}},
       true,
       {{"a", "10"}, {"c", "3"}, {"logData/2025-03-05", "e30="}, {"poison", "p"}}},
      {"nothing to do", {}, true, before},
      {"a refused value after others", {{{"a", "10"}, {"d", "4"}, {"poison", "x"}}, {"b"}}, false, before},
      {"a refused removal after others", {{{"a", "10"}}, {"b", "poison"}}, false, before},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir dir;
    const fs::path db = dir.path() / "fenruda.db";
    {
      auto store = open_ok(db);
      for (const auto& [key, value] : before) ASSERT_TRUE(store.set(key, value).ok());
    }
    // The triggers are added while no store is open, and the next open finds them in place.
    refuse_writes_of(db, "poison");
    {
      auto store = open_ok(db);
      const auto done = store.commit(c.changes);
      EXPECT_EQ(done.ok(), c.succeeds) << (done.ok() ? "" : done.error().message);
      EXPECT_EQ(load(store), c.after);
      // The connection is still usable: no transaction was left open.
      EXPECT_TRUE(store.set("after", "x").ok());
      EXPECT_TRUE(store.remove("after").ok());
    }
    // Both the accepted commit and the rollback hold after reopening too.
    auto reopened = open_ok(db);
    EXPECT_EQ(load(reopened), c.after) << "after reopening";
  }
}

TEST(StoreLocation, FollowsXdgDataHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // The XDG data folder is used only when it is set, non-empty and absolute. Otherwise the file
  // goes under the home folder's .local/share. The application id and the file name are appended
  // either way.
  const Case cases[] = {
      {"/data", "/home/u", "/data/io.fenruda.Fenruda/fenruda.db"},
      {nullptr, "/home/u", "/home/u/.local/share/io.fenruda.Fenruda/fenruda.db"},
      {"", "/home/u", "/home/u/.local/share/io.fenruda.Fenruda/fenruda.db"},
      {"relative/dir", "/home/u", "/home/u/.local/share/io.fenruda.Fenruda/fenruda.db"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(data_file_path(c.xdg, c.home, "io.fenruda.Fenruda", "fenruda.db"), fs::path(c.expected))
        << (c.xdg ? c.xdg : "(unset)");
  }
}

}  // namespace
}  // namespace fenruda::store
