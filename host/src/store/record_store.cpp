/*
 * Opens the record database through a recovery path, then serves keyed reads and writes on that
 * one connection. open prepares the folder, lets keep_or_set_aside inspect any existing file and
 * its log, hands the checked connection or none to open_for_use, prepares the statements and the
 * PictureStore, empties the log and finally marks the folder. Records and host values share lookup
 * and upsert, differing only in the prepared statement passed in. clear and commit group their
 * steps through in_transaction with the shared transaction statements, while set, remove and the
 * host writes each stand as one statement.
 */
#include "store/record_store.hpp"

#include <system_error>

#include "store/data_folder.hpp"
#include "store/database_open.hpp"
#include "store/set_aside.hpp"
#include "store/wal_check.hpp"
#include "util/log.hpp"

namespace fenruda::store {
namespace fs = std::filesystem;

namespace {

// Keeps the inner error's code and only rewords the message, so callers can still tell corrupt
// from passing failures.
Error for_user(const fs::path& folder, const Error& error) {
  return Error{error.code, "Fenruda could not open its data in " + folder.string() + ": " + error.message + "."};
}

// A null handle is answered so open_for_use creates a fresh database where the file was.
Result<DbHandle> move_aside(const fs::path& file, std::time_t now, std::optional<KeptAside>& kept) {
  auto moved = set_aside(file, now);
  if (!moved) return moved.error();
  kept = KeptAside{moved.value().filename().string(), Recovery::unreadable};
  log::warn("The unreadable record database was kept as " + moved.value().string());
  return DbHandle();
}

// Checks an existing file and its log; keeps what is unusable aside. Returns
// the checked connection (null when there was no usable file).
Result<DbHandle> keep_or_set_aside(const fs::path& file, std::time_t now, std::optional<KeptAside>& kept) {
  std::error_code ec;
  // symlink_status is used so a dangling link still counts as present; no file, or a status error,
  // is a first start with nothing kept.
  if (!fs::exists(fs::symlink_status(file, ec))) return DbHandle();
  // When ec is set the size is unknown, and the file goes on to the usual checks instead of this
  // branch.
  if (fs::file_size(file, ec) == 0 && !ec) {
    // SQLite would open it as a new, empty database without a word.
    if (!folder_shows_earlier_use(file)) return DbHandle();
    log::warn("The record database is empty although its folder was in use; moving it aside");
    return move_aside(file, now, kept);
  }
  // A failure inspecting the log stops open before anything is copied or moved.
  auto wal = inspect_wal(file.string() + "-wal");
  if (!wal) return wal.error();
  if (wal.value().damaged) {
    // Copied, not moved: the database file itself is fine and SQLite replays
    // the part of the log before the damage.
    log::warn("The record database's write-ahead log is damaged (" + wal.value().detail + "); keeping a copy");
    auto copied = copy_aside(file, now);
    if (!copied) return copied.error();
    kept = KeptAside{copied.value().filename().string(), Recovery::damaged_log};
    log::warn("The database and its damaged log were copied to " + copied.value().string());
  }
  auto checked = open_and_check(file);
  if (checked) return checked;
  // Only corrupt moves the file; busy, memory or I/O failures are returned as they are, so a
  // passing condition never puts the user's data aside.
  if (checked.error().code != ErrorCode::corrupt) return checked.error();
  log::warn("Failed to read the record database (" + checked.error().message + "); moving it aside");
  return move_aside(file, now, kept);
}

}  // namespace

Result<RecordStore> RecordStore::open(const fs::path& file, std::time_t now) {
  if (auto ready = prepare_data_folder(file); !ready) return ready.error();
  const fs::path folder = file.parent_path();
  RecordStore store;
  store.file_ = file;
  // kept_aside_ is filled in place, so whatever was moved or copied is recorded on the store being
  // built.
  auto checked = keep_or_set_aside(file, now, store.kept_aside_);
  if (!checked) return for_user(folder, checked.error());
  auto db = open_for_use(file, std::move(checked).value());
  // Whatever code open_for_use returned, it is reported as unavailable, so a failure here never
  // reads as corrupt.
  if (!db) return for_user(folder, Error{ErrorCode::unavailable, db.error().message});
  store.db_ = std::move(db).value();
  if (auto prepared = store.prepare_statements(); !prepared) return for_user(folder, prepared.error());
  // What a crash left in the log goes into the database file now, and a
  // damaged log, already copied, is not found again at the next start.
  if (auto done = empty_log(store.db_.get()); !done) log::warn(done.error().message);
  // Marked only after every step succeeded, so a later empty database beside the marker is taken
  // as lost, not as a first start.
  mark_folder(file);
  return store;
}

RecordStore::~RecordStore() {
  // With no connection there is no log to empty.
  if (!db_) return;
  // A failure is only logged: the log stays for the next open to replay and empty.
  if (auto done = empty_log(db_.get()); !done)
    log::warn("Failed to empty the write-ahead log at close: " + done.error().message);
}

Result<void> RecordStore::prepare_statements() {
  struct Slot {
    Statement* target;
    const char* sql;
  };
  // Same slot-and-loop pattern as PictureStore::open; the first statement that fails to prepare
  // ends the whole open.
  const Slot slots[] = {
      {&select_all_, "SELECT key, value FROM records ORDER BY key"},
      {&select_one_, "SELECT value FROM records WHERE key = ?1"},
      {&upsert_,
       "INSERT INTO records(key, value) VALUES(?1, ?2) "
       "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
      {&delete_one_, "DELETE FROM records WHERE key = ?1"},
      {&delete_all_, "DELETE FROM records"},
      {&select_host_, "SELECT value FROM host_state WHERE key = ?1"},
      {&upsert_host_,
       "INSERT INTO host_state(key, value) VALUES(?1, ?2) "
       "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
  };
  for (const auto& slot : slots) {
    auto statement = prepare_persistent(db_.get(), slot.sql);
    if (!statement) return statement.error();
    *slot.target = std::move(statement).value();
  }
  auto transaction = prepare_transaction(db_.get());
  if (!transaction) return transaction.error();
  transaction_ = std::move(transaction).value();
  // Opened last, on this same connection, once the tables exist and the record statements are
  // ready.
  auto pictures = PictureStore::open(db_.get());
  if (!pictures) return pictures.error();
  pictures_ = std::make_unique<PictureStore>(std::move(pictures).value());
  return {};
}

Result<Entries> RecordStore::load_all() {
  const StatementScope scope(select_all_.get());
  Entries entries;
  int rc = SQLITE_ROW;
  // Rows arrive in key order; a step error midway discards what was read so far.
  while ((rc = sqlite3_step(select_all_.get())) == SQLITE_ROW) {
    entries.emplace_back(column_bytes(select_all_.get(), 0), column_bytes(select_all_.get(), 1));
  }
  if (rc != SQLITE_DONE) return Error{ErrorCode::failed, "load: " + sqlite_message(db_.get())};
  return entries;
}

// Shared by get and host_value: both tables have the key/value shape, so only the statement
// differs.
Result<std::optional<std::string>> RecordStore::lookup(Statement& statement, std::string_view key) {
  const StatementScope scope(statement.get());
  // A bind failure is reported as invalid, a failed step as failed; a missing key is an empty
  // optional.
  if (bind_text(statement.get(), 1, key) != SQLITE_OK)
    return Error{ErrorCode::invalid, "get: " + sqlite_message(db_.get())};
  const int rc = sqlite3_step(statement.get());
  if (rc == SQLITE_ROW) return std::optional<std::string>(column_bytes(statement.get(), 0));
  if (rc != SQLITE_DONE) return Error{ErrorCode::failed, "get: " + sqlite_message(db_.get())};
  return std::optional<std::string>();
}

Result<std::optional<std::string>> RecordStore::get(std::string_view key) {
  return lookup(select_one_, key);
}

Result<std::optional<std::string>> RecordStore::host_value(std::string_view key) {
  return lookup(select_host_, key);
}

// A single statement in autocommit mode is one transaction; with WAL and
// synchronous=FULL it is on disk when sqlite3_step returns.
Result<void> RecordStore::upsert(Statement& statement, std::string_view key, std::string_view value) {
  // A bind failure is invalid; a failed step is whatever step_write reports.
  const StatementScope scope(statement.get());
  if (bind_text(statement.get(), 1, key) != SQLITE_OK || bind_text(statement.get(), 2, value) != SQLITE_OK) {
    return Error{ErrorCode::invalid, "set: " + sqlite_message(db_.get())};
  }
  return step_write(db_.get(), statement.get());
}

Result<void> RecordStore::set(std::string_view key, std::string_view value) {
  return upsert(upsert_, key, value);
}

Result<void> RecordStore::set_host_value(std::string_view key, std::string_view value) {
  return upsert(upsert_host_, key, value);
}

// Removing a key that is absent deletes no row.
Result<void> RecordStore::remove(std::string_view key) {
  const StatementScope scope(delete_one_.get());
  if (bind_text(delete_one_.get(), 1, key) != SQLITE_OK) {
    return Error{ErrorCode::invalid, "remove: " + sqlite_message(db_.get())};
  }
  return step_write(db_.get(), delete_one_.get());
}

Result<void> RecordStore::clear() {
  return in_transaction(db_.get(), transaction_, [this]() -> Result<void> {
    // Records first, then pictures; a failure in either returns its error to in_transaction, and
    // host_state is never touched.
    if (auto done = step_write(db_.get(), delete_all_.get()); !done) return done;
    return pictures_->clear_within_transaction();
  });
}

Result<void> RecordStore::apply(const Changes& changes) {
  // Removals run before sets, so a key listed in both remove and set ends with its new value; the
  // first failing write returns at once.
  for (const auto& key : changes.remove) {
    if (auto done = remove(key); !done) return done;
  }
  for (const auto& [key, value] : changes.set) {
    if (auto done = set(key, value); !done) return done;
  }
  return {};
}

Result<void> RecordStore::commit(const Changes& changes) {
  // apply's single writes run inside this one transaction instead of each standing alone.
  return in_transaction(db_.get(), transaction_, [&] { return apply(changes); });
}

}  // namespace fenruda::store
