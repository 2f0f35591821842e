#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

#include "util/result.hpp"

namespace fenruda::store {

struct DbCloser {
  void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};

using DbHandle = std::unique_ptr<sqlite3, DbCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Clears bindings and resets a reused statement when the scope ends,
// whatever path the caller takes out of it.
class StatementScope {
 public:
  explicit StatementScope(sqlite3_stmt* statement) : statement_(statement) {}
  StatementScope(const StatementScope&) = delete;
  StatementScope& operator=(const StatementScope&) = delete;
  ~StatementScope() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }

 private:
  sqlite3_stmt* statement_;
};

inline std::string sqlite_message(sqlite3* db) {
  return db != nullptr ? sqlite3_errmsg(db) : "out of memory";
}

// A statement kept for the life of the connection.
inline Result<Statement> prepare_persistent(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
    return Error{ErrorCode::failed, std::string(sql) + ": " + sqlite_message(db)};
  }
  return Statement(raw);
}

inline int bind_text(sqlite3_stmt* statement, int index, std::string_view text) {
  // A null pointer would bind SQL NULL; an empty text must stay a text.
  const char* data = text.data() != nullptr ? text.data() : "";
  return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

inline int bind_blob(sqlite3_stmt* statement, int index, std::string_view bytes) {
  const char* data = bytes.data() != nullptr ? bytes.data() : "";
  return sqlite3_bind_blob64(statement, index, data, bytes.size(), SQLITE_STATIC);
}

// A text or blob column as bytes; "" for NULL.
inline std::string column_bytes(sqlite3_stmt* statement, int column) {
  const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
  const int size = sqlite3_column_bytes(statement, column);
  return data != nullptr ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

// The error of a failed write step: `busy` when another connection holds the
// lock, else `failed` with SQLite's message ("database or disk is full", ...).
inline Error write_error(sqlite3* db, int rc) {
  const auto code = (rc & 0xff) == SQLITE_BUSY ? ErrorCode::busy : ErrorCode::failed;
  return Error{code, sqlite_message(db)};
}

// The statements that open and close one write transaction.
struct TransactionStatements {
  Statement begin;  // BEGIN IMMEDIATE: a busy file fails before any change
  Statement commit;
  Statement rollback;
};

inline Result<void> step_write(sqlite3* db, sqlite3_stmt* statement) {
  const StatementScope scope(statement);
  const int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) return write_error(db, rc);
  return {};
}

// Runs `body` in one transaction: all of its writes are on disk when this
// returns, or none is.
template <typename Body>
Result<void> in_transaction(sqlite3* db, const TransactionStatements& statements, Body body) {
  if (auto begun = step_write(db, statements.begin.get()); !begun) return begun;
  Result<void> done = body();
  if (done) done = step_write(db, statements.commit.get());
  if (!done && !sqlite3_get_autocommit(db)) {
    // A failed rollback leaves nothing more to do: closing discards the transaction.
    (void)step_write(db, statements.rollback.get());
  }
  return done;
}

inline Result<TransactionStatements> prepare_transaction(sqlite3* db) {
  auto begin = prepare_persistent(db, "BEGIN IMMEDIATE");
  if (!begin) return begin.error();
  auto commit = prepare_persistent(db, "COMMIT");
  if (!commit) return commit.error();
  auto rollback = prepare_persistent(db, "ROLLBACK");
  if (!rollback) return rollback.error();
  return TransactionStatements{std::move(begin).value(), std::move(commit).value(), std::move(rollback).value()};
}

}  // namespace fenruda::store
