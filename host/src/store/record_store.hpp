#pragma once

#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/picture_store.hpp"
#include "store/sqlite_handles.hpp"
#include "util/result.hpp"

namespace fenruda::store {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Writes applied together by RecordStore::commit.
struct Changes {
  Entries set;
  std::vector<std::string> remove;
};

// Why open() kept a copy of the data aside.
enum class Recovery {
  // The database could not be read (or was emptied): it was moved aside and
  // the store started empty.
  unreadable,
  // The write-ahead log held commits SQLite would not replay: the database and
  // the log were copied aside and the store opened with what could be read.
  damaged_log,
};

struct KeptAside {
  std::string file;  // file name of the kept database, in the same folder
  Recovery reason;
};

// The application's records: text values under text keys in one SQLite
// file. Every write call is one durable transaction. Not thread-safe; use
// from one thread at a time.
class RecordStore {
 public:
  // Opens or creates the database, creating its folder (0700). A file that
  // SQLite cannot read, or that fails the integrity check, or that is empty
  // where a database was in use, is moved aside (never deleted) and an empty
  // store is started in its place. A damaged write-ahead log is copied aside
  // with the database before SQLite opens them. A folder or file the store
  // cannot write is an error naming it, and nothing is moved. Every error's
  // message is a sentence for the user.
  static Result<RecordStore> open(const std::filesystem::path& file, std::time_t now = std::time(nullptr));

  RecordStore(RecordStore&&) noexcept = default;
  RecordStore& operator=(RecordStore&&) noexcept = default;
  RecordStore(const RecordStore&) = delete;
  RecordStore& operator=(const RecordStore&) = delete;
  // Copies the write-ahead log into the database file and empties it, so a
  // log lost or damaged while the program is closed costs nothing.
  ~RecordStore();

  Result<Entries> load_all();
  // The value under `key`, or nothing when there is none.
  Result<std::optional<std::string>> get(std::string_view key);
  Result<void> set(std::string_view key, std::string_view value);
  Result<void> remove(std::string_view key);
  // Values the host keeps for itself (the window's size, the zoom), apart
  // from the records: load_all never returns them and clear keeps them.
  Result<std::optional<std::string>> host_value(std::string_view key);
  Result<void> set_host_value(std::string_view key, std::string_view value);
  // Every record and every picture, in one transaction.
  Result<void> clear();
  // Applies the removals, then the values, in one transaction: all of them
  // are on disk when it returns, or none is.
  Result<void> commit(const Changes& changes);

  // What open() kept aside, if anything.
  [[nodiscard]] const std::optional<KeptAside>& kept_aside() const { return kept_aside_; }
  // File name of the database kept aside during open(), if any.
  [[nodiscard]] std::optional<std::string> recovered_file() const {
    return kept_aside_ ? std::optional<std::string>(kept_aside_->file) : std::nullopt;
  }

  // The pictures kept in the same database.
  PictureStore& pictures() { return *pictures_; }
  // The database file, for a second connection on another thread.
  [[nodiscard]] const std::filesystem::path& file() const { return file_; }

 private:
  RecordStore() = default;
  Result<void> prepare_statements();
  Result<void> apply(const Changes& changes);
  Result<std::optional<std::string>> lookup(Statement& statement, std::string_view key);
  Result<void> upsert(Statement& statement, std::string_view key, std::string_view value);

  std::filesystem::path file_;
  DbHandle db_;
  Statement select_all_;
  Statement select_one_;
  Statement upsert_;
  Statement delete_one_;
  Statement delete_all_;
  Statement select_host_;
  Statement upsert_host_;
  TransactionStatements transaction_;
  // Held apart so that its borrowed connection survives moves of this store.
  std::unique_ptr<PictureStore> pictures_;
  std::optional<KeptAside> kept_aside_;
};

}  // namespace fenruda::store
