/*
 * Tests the backup folder on a real temporary directory: which names count as backups, how the
 * folder path is derived, and write, read, list and remove. A folder can be built with a writer
 * function, so a test can make a write fail half-way with a chosen errno and then check that the
 * old file is intact and no temporary file is left. Helpers return a folder's entries in sorted
 * order and set a file's modification time to exact seconds and nanoseconds.
 */
#include "backups/backup_folder.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <fcntl.h>

#include "backups/backup_name.hpp"
#include "temp_dir.hpp"

namespace fenruda::backups {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Mixed scripts and a four-byte emoji, so a read or write that breaks multi-byte UTF-8 would not
// compare equal.
constexpr const char* kNonLatin = R"({"journal": "Zoë 李 Ωμέγα 🍎 — ünïcödé"})";

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  // Sorted afterwards because directory_iterator gives no fixed order.
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void set_modified(const fs::path& file, std::time_t seconds, long nanoseconds = 0) {
  const struct timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
  // Both access and modification times are set; flag 0 follows symlinks. The ASSERT returns from
  // this void helper on failure.
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0) << file;
}

TEST(BackupName, AcceptsOnlyPlainJsonNamesInsideTheFolder) {
  // A 105-character name passes and a 106-character one fails, so the limit falls exactly between
  // these two stems.
  const std::string longest = std::string(100, 'a') + ".json";
  const std::string too_long = std::string(101, 'a') + ".json";
  // The cases show a name must start with a letter or digit, use only ASCII with no spaces or path
  // separators, and end in lower-case ".json"; dots inside the stem are allowed. The s suffix
  // keeps the embedded NUL in the std::string instead of ending the literal there.
  const std::pair<std::string, bool> cases[] = {
      {"fenruda_backup_2025-03-05.json", true},
      {"auto-2025-03-05.json", true},
      {"before-import.2025-03-05T10-00.json", true},
      {"a..b.json", true},
      {longest, true},
      {"../x.json", false},
      {"a/b.json", false},
      {"a\\b.json", false},
      {".hidden.json", false},
      {"..json", false},
      {"-a.json", false},
      {"_a.json", false},
      {"x.txt", false},
      {"x.JSON", false},
      {"x.json.tmp", false},
      {".json", false},
      {"", false},
      {too_long, false},
      {"a\0b.json"s, false},
      {"x.json\n", false},
      {"a b.json", false},
      {"café.json", false},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(is_backup_name(name), expected) << name;
}

TEST(BackupFolderPath, FollowsTheStoresFolder) {
  // An absolute first argument is used as the base directly; a null or relative one falls back to
  // ".local/share" under the home path.
  EXPECT_EQ(backup_folder_path("/data", "/home/u", "io.fenruda.Fenruda"), "/data/io.fenruda.Fenruda/backups");
  EXPECT_EQ(backup_folder_path(nullptr, "/home/u", "io.fenruda.Fenruda"),
            "/home/u/.local/share/io.fenruda.Fenruda/backups");
  EXPECT_EQ(backup_folder_path("relative", "/home/u", "io.fenruda.Fenruda"),
            "/home/u/.local/share/io.fenruda.Fenruda/backups");
}

class BackupFolderTest : public ::testing::Test {
 protected:
  fenruda::testing::TempDir temp;
  // Two levels below temp, so the bad-name test can create the parent alone and show that the
  // backups folder is never made.
  fs::path where = temp.path() / "io.fenruda.Fenruda" / "backups";
  BackupFolder folder{where};
};

TEST_F(BackupFolderTest, AWrittenBackupReadsBackAsWrittenInAPrivateFolder) {
  ASSERT_TRUE(folder.write("fenruda_backup_2025-03-05.json", kNonLatin).ok());
  const auto text = folder.read("fenruda_backup_2025-03-05.json");
  ASSERT_TRUE(text.ok()) << text.error().message;
  EXPECT_EQ(text.value(), kNonLatin);
  // Write creates the missing folders: the folder ends up 0700 and the file 0600, and names_in
  // shows no leftover temporary.
  EXPECT_EQ(fs::status(where).permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(where / "fenruda_backup_2025-03-05.json").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(names_in(where), std::vector<std::string>{"fenruda_backup_2025-03-05.json"});
}

TEST_F(BackupFolderTest, AWriteReplacesTheOlderFileOfThatName) {
  // 10,000 bytes followed by 2: an overwrite in place without truncation would leave trailing x's
  // after "{}".
  ASSERT_TRUE(folder.write("auto-2025-03-05.json", std::string(10'000, 'x')).ok());
  ASSERT_TRUE(folder.write("auto-2025-03-05.json", "{}").ok());
  EXPECT_EQ(fenruda::testing::read_file(where / "auto-2025-03-05.json"), "{}");
  EXPECT_EQ(names_in(where), std::vector<std::string>{"auto-2025-03-05.json"});
}

// The writer fails half-way, as a disk that fills up does.
TEST_F(BackupFolderTest, AFailedWriteLeavesTheOlderFileAndNoTemporaryAndSaysWhy) {
  // ENOSPC and EDQUOT share one message, and so do EACCES and EROFS; any other errno gets a
  // general prefix followed by the system's text for that error.
  const std::pair<int, std::string> cases[] = {
      {ENOSPC, "The disk is full."},
      {EDQUOT, "The disk is full."},
      {EACCES, "The backup folder cannot be written."},
      {EROFS, "The backup folder cannot be written."},
      {EIO, "The backup could not be written: Input/output error"},
  };
  ASSERT_TRUE(folder.write("auto.json", "the old backup").ok());
  for (const auto& [error_number, message] : cases) {
    // A new folder object on the same path each round, whose writer writes half the bytes and then
    // reports the errno.
    const BackupFolder failing(where, [fails_with = error_number](int fd, std::string_view bytes) {
      write_all(fd, bytes.substr(0, bytes.size() / 2));
      return fails_with;
    });
    const auto written = failing.write("auto.json", "a new backup that does not fit");
    ASSERT_FALSE(written.ok()) << error_number;
    EXPECT_EQ(written.error().code, ErrorCode::failed);
    EXPECT_EQ(written.error().message, message);
    // The old content is intact, so the half-written bytes never replaced the named file.
    EXPECT_EQ(fenruda::testing::read_file(where / "auto.json"), "the old backup") << error_number;
    EXPECT_EQ(names_in(where), std::vector<std::string>{"auto.json"}) << error_number;
  }
}

TEST_F(BackupFolderTest, ABadNameIsRefusedBeforeTheDiskIsTouched) {
  // The parent holds an evil.json, so "../evil.json" would reach a real file; it must still read
  // "kept" afterwards.
  fs::create_directories(temp.path() / "io.fenruda.Fenruda");
  fenruda::testing::write_file(temp.path() / "io.fenruda.Fenruda" / "evil.json", "kept");
  for (const std::string name : {"../evil.json", "a/b.json", ".hidden.json", "x.txt", ""}) {
    const auto written = folder.write(name, "{}");
    ASSERT_FALSE(written.ok()) << name;
    EXPECT_EQ(written.error().code, ErrorCode::invalid) << name;
    EXPECT_EQ(written.error().message, "\"" + name + "\" is not a backup file name.");
    const auto read = folder.read(name);
    ASSERT_FALSE(read.ok()) << name;
    EXPECT_EQ(read.error().code, ErrorCode::invalid) << name;
    // A remove list made of only the bad name is refused with the same invalid code.
    EXPECT_EQ(folder.remove({name}).error().code, ErrorCode::invalid) << name;
  }
  EXPECT_FALSE(fs::exists(where));
  EXPECT_EQ(fenruda::testing::read_file(temp.path() / "io.fenruda.Fenruda" / "evil.json"), "kept");
}

TEST_F(BackupFolderTest, ListsOnlyBackupsNewestFirst) {
  fs::create_directories(where);
  // Only regular files with valid backup names are listed: the .txt file, the temporary, the
  // hidden file, the directory named folder.json and the symlink are all left out. The order is
  // newest first, and files with equal times are ordered by name, greatest first.
  const std::pair<const char*, std::time_t> files[] = {
      {"b.json", 1'700'000'000},       {"c.json", 1'700'000'100},
      {"a.json", 1'700'000'000},  // same time as b: the greater name comes first
      {"notes.txt", 1'700'000'200},    {".backup-0123456789abcdef.tmp", 1'700'000'300},
      {".hidden.json", 1'700'000'300},
  };
  for (const auto& [name, seconds] : files) {
    fenruda::testing::write_file(where / name, name);
    set_modified(where / name, seconds);
  }
  // c.json's extra 250,000,000 ns gives modified_at_ms 1'700'000'100 * 1000 + 250 =
  // 1'700'000'100'250; each file holds its own six-byte name, hence bytes 6.
  set_modified(where / "c.json", 1'700'000'100, 250'000'000);
  fs::create_directory(where / "folder.json");
  fs::create_symlink(where / "c.json", where / "link.json");

  const auto listed = folder.list();
  ASSERT_TRUE(listed.ok()) << listed.error().message;
  std::vector<std::tuple<std::string, std::uint64_t, std::int64_t>> seen;
  for (const auto& file : listed.value()) seen.emplace_back(file.name, file.bytes, file.modified_at_ms);
  EXPECT_EQ(seen,
            (decltype(seen){
                {"c.json", 6, 1'700'000'100'250}, {"b.json", 6, 1'700'000'000'000}, {"a.json", 6, 1'700'000'000'000}}));
}

TEST_F(BackupFolderTest, AMissingFolderListsNothing) {
  const auto listed = folder.list();
  ASSERT_TRUE(listed.ok()) << listed.error().message;
  EXPECT_TRUE(listed.value().empty());
  EXPECT_FALSE(fs::exists(where)) << "listing must not create the folder";
}

TEST_F(BackupFolderTest, RemoveTakesTheNamedFilesAndPassesOverMissingOnes) {
  for (const char* name : {"a.json", "b.json", "c.json"}) ASSERT_TRUE(folder.write(name, "{}").ok());
  // gone.json does not exist and is skipped without error; a and c are removed.
  ASSERT_TRUE(folder.remove({"a.json", "gone.json", "c.json"}).ok());
  EXPECT_EQ(names_in(where), std::vector<std::string>{"b.json"});
  // One bad name anywhere in the list: nothing is removed.
  EXPECT_FALSE(folder.remove({"b.json", "../b.json"}).ok());
  EXPECT_EQ(names_in(where), std::vector<std::string>{"b.json"});
}

TEST_F(BackupFolderTest, ReadRefusesWhatIsNotABackupOfTheFolder) {
  fs::create_directories(where);
  // The file's bytes are not valid UTF-8, which read refuses with invalid.
  fenruda::testing::write_file(where / "latin1.json", "{\"name\": \"caf\xE9\"}");
  fenruda::testing::write_file(temp.path() / "outside.json", "{}");
  // A symlink pointing outside the folder is reported as missing, not followed.
  fs::create_symlink(temp.path() / "outside.json", where / "link.json");
  const std::pair<const char*, const char*> cases[] = {
      {"missing.json", "There is no backup named \"missing.json\"."},
      {"link.json", "There is no backup named \"link.json\"."},
      {"latin1.json", "The backup is not UTF-8 text."},
  };
  for (const auto& [name, message] : cases) {
    const auto read = folder.read(name);
    ASSERT_FALSE(read.ok()) << name;
    EXPECT_EQ(read.error().code, ErrorCode::invalid) << name;
    EXPECT_EQ(read.error().message, message);
  }
}

}  // namespace
}  // namespace fenruda::backups
