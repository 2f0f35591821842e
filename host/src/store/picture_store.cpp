/*
 * Keeps pictures in the pictures table on a borrowed connection, each named by the SHA-256 hex of
 * its bytes. open prepares every statement once, and each method wraps its statement in a
 * StatementScope while binding, stepping and reading, so the same statements serve every call.
 * Single writes go through step_write; remove runs its deletes through in_transaction with the
 * store's own transaction statements. Every name that comes from a caller is checked with
 * is_picture_hash before it is bound, so a malformed name never reaches SQL.
 */
#include "store/picture_store.hpp"

#include "store/picture_sniff.hpp"
#include "store/sha256.hpp"

namespace fenruda::store {
namespace {

// The echoed name is cut to 80 characters so a long bad argument keeps the message short.
Error not_a_hash(std::string_view hash) {
  return Error{ErrorCode::invalid, "not a picture name: '" + std::string(hash.substr(0, 80)) + "'"};
}

}  // namespace

Result<PictureStore> PictureStore::open(sqlite3* db) {
  PictureStore store;
  store.db_ = db;
  struct Slot {
    Statement* target;
    const char* sql;
  };
  // Each slot pairs a member with its SQL, so one loop prepares them all and the first failure
  // ends open with that error.
  const Slot slots[] = {
      {&store.insert_, "INSERT INTO pictures(hash, mime, bytes) VALUES(?1, ?2, ?3) ON CONFLICT(hash) DO NOTHING"},
      {&store.select_one_, "SELECT bytes FROM pictures WHERE hash = ?1"},
      {&store.select_thumbnail_, "SELECT thumbnail FROM pictures WHERE hash = ?1"},
      {&store.update_thumbnail_, "UPDATE pictures SET thumbnail = ?2 WHERE hash = ?1"},
      {&store.delete_one_, "DELETE FROM pictures WHERE hash = ?1"},
      {&store.delete_all_, "DELETE FROM pictures"},
      {&store.select_hashes_, "SELECT hash FROM pictures ORDER BY hash"},
      {&store.select_unthumbnailed_, "SELECT hash FROM pictures WHERE thumbnail IS NULL ORDER BY hash"},
  };
  for (const auto& slot : slots) {
    auto statement = prepare_persistent(db, slot.sql);
    if (!statement) return statement.error();
    *slot.target = std::move(statement).value();
  }
  // Prepared after the statements, so a failure anywhere leaves no half-built store behind.
  auto transaction = prepare_transaction(db);
  if (!transaction) return transaction.error();
  store.transaction_ = std::move(transaction).value();
  return store;
}

// The type is sniffed before hashing, so non-pictures are refused without touching the database.
Result<std::string> PictureStore::put(std::string_view bytes) {
  const auto mime = sniff_image_type(bytes);
  if (!mime) return Error{ErrorCode::invalid, "not a picture (JPEG, PNG, GIF, WebP or BMP)"};
  auto hash = sha256_hex(bytes);
  const StatementScope scope(insert_.get());
  if (bind_text(insert_.get(), 1, hash) != SQLITE_OK || bind_text(insert_.get(), 2, *mime) != SQLITE_OK ||
      bind_blob(insert_.get(), 3, bytes) != SQLITE_OK) {
    return Error{ErrorCode::failed, "put: " + sqlite_message(db_)};
  }
  // ON CONFLICT DO NOTHING makes a second put of the same bytes change nothing, keeping the stored
  // mime and any thumbnail, while the same hash is still answered.
  if (auto done = step_write(db_, insert_.get()); !done) return done.error();
  return hash;
}

Result<std::optional<Picture>> PictureStore::get(std::string_view hash) {
  if (!is_picture_hash(hash)) return not_a_hash(hash);
  const StatementScope scope(select_one_.get());
  if (bind_text(select_one_.get(), 1, hash) != SQLITE_OK) return Error{ErrorCode::failed, sqlite_message(db_)};
  const int rc = sqlite3_step(select_one_.get());
  // SQLITE_DONE means no row: an unknown but well-formed hash is an empty optional, not an error.
  if (rc == SQLITE_DONE) return std::optional<Picture>();
  if (rc != SQLITE_ROW) return Error{ErrorCode::failed, "get picture: " + sqlite_message(db_)};
  auto bytes = column_bytes(select_one_.get(), 0);
  // Typed again from the bytes: the answer must be a static text, and the
  // bytes are what a viewer will judge anyway.
  const auto mime = sniff_image_type(bytes);
  // Stored bytes that match no known signature are served as application/octet-stream.
  return std::optional<Picture>(Picture{mime.value_or("application/octet-stream"), std::move(bytes)});
}

Result<std::optional<std::string>> PictureStore::thumbnail(std::string_view hash) {
  if (!is_picture_hash(hash)) return not_a_hash(hash);
  const StatementScope scope(select_thumbnail_.get());
  if (bind_text(select_thumbnail_.get(), 1, hash) != SQLITE_OK) return Error{ErrorCode::failed, sqlite_message(db_)};
  const int rc = sqlite3_step(select_thumbnail_.get());
  if (rc == SQLITE_DONE) return std::optional<std::string>();
  if (rc != SQLITE_ROW) return Error{ErrorCode::failed, "get thumbnail: " + sqlite_message(db_)};
  // A NULL column, a thumbnail never tried, answers nothing, just as a missing picture does.
  if (sqlite3_column_type(select_thumbnail_.get(), 0) == SQLITE_NULL) return std::optional<std::string>();
  return std::optional<std::string>(column_bytes(select_thumbnail_.get(), 0));
}

Result<void> PictureStore::set_thumbnail(std::string_view hash, std::string_view bytes) {
  if (!is_picture_hash(hash)) return not_a_hash(hash);
  const StatementScope scope(update_thumbnail_.get());
  if (bind_text(update_thumbnail_.get(), 1, hash) != SQLITE_OK ||
      bind_blob(update_thumbnail_.get(), 2, bytes) != SQLITE_OK) {
    return Error{ErrorCode::failed, sqlite_message(db_)};
  }
  // The UPDATE matches by hash and never creates a row, so a thumbnail cannot exist without its
  // picture.
  return step_write(db_, update_thumbnail_.get());
}

// Runs inside remove's transaction and hands the first failure straight back to in_transaction,
// leaving the remaining hashes unvisited.
Result<void> PictureStore::remove_each(const std::vector<std::string>& hashes) {
  for (const auto& hash : hashes) {
    const StatementScope scope(delete_one_.get());
    if (bind_text(delete_one_.get(), 1, hash) != SQLITE_OK) return Error{ErrorCode::failed, sqlite_message(db_)};
    if (auto done = step_write(db_, delete_one_.get()); !done) return done;
  }
  return {};
}

Result<void> PictureStore::remove(const std::vector<std::string>& hashes) {
  // Every name is checked before the transaction begins, so one bad name in the list deletes
  // nothing.
  for (const auto& hash : hashes) {
    if (!is_picture_hash(hash)) return not_a_hash(hash);
  }
  return in_transaction(db_, transaction_, [&] { return remove_each(hashes); });
}

Result<std::vector<std::string>> PictureStore::hashes(const Statement& select) {
  const StatementScope scope(select.get());
  std::vector<std::string> found;
  // rc starts as SQLITE_ROW only to enter the loop; any end other than SQLITE_DONE is an error and
  // the partial list is dropped.
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) found.push_back(column_bytes(select.get(), 0));
  if (rc != SQLITE_DONE) return Error{ErrorCode::failed, "list pictures: " + sqlite_message(db_)};
  return found;
}

Result<std::vector<std::string>> PictureStore::list() {
  return hashes(select_hashes_);
}

Result<std::vector<std::string>> PictureStore::without_thumbnail() {
  return hashes(select_unthumbnailed_);
}

// Thumbnails live in the same rows, so they go with the pictures.
Result<void> PictureStore::clear_within_transaction() {
  const StatementScope scope(delete_all_.get());
  return step_write(db_, delete_all_.get());
}

}  // namespace fenruda::store
