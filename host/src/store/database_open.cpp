#include "store/database_open.hpp"

#include <string>

namespace fenruda::store {
namespace {

constexpr int kBusyTimeoutMs = 5000;
// A commit that leaves more than this in the write-ahead log copies the log
// into the database file (1 MiB at the default 4 KiB page): a lost or damaged
// log then costs at most the changes since. SQLite's own default is 4 MiB.
constexpr int kCheckpointPages = 256;
// How long emptying the log waits for another connection's read to end.
constexpr int kEmptyLogWaitMs = 200;

bool is_passing_failure(int code) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_INTERRUPT: return true;
    default: return false;
  }
}

Error failure(sqlite3* db, int code, const std::string& what) {
  const auto kind = is_passing_failure(code) ? ErrorCode::busy : ErrorCode::corrupt;
  return Error{kind, what + ": " + sqlite_message(db)};
}

Result<void> exec(sqlite3* db, const char* sql) {
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return failure(db, rc, sql);
  return {};
}

Result<DbHandle> open_file(const std::filesystem::path& file, int flags) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  DbHandle db(raw);
  if (rc != SQLITE_OK) return failure(db.get(), rc, "cannot open " + file.string());
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  return db;
}

bool has_table(sqlite3* db, const char* name) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1", -1, &raw, nullptr) !=
      SQLITE_OK) {
    return false;
  }
  const Statement lookup(raw);
  sqlite3_bind_text(raw, 1, name, -1, SQLITE_STATIC);
  return sqlite3_step(raw) == SQLITE_ROW;
}

// integrity_check rather than quick_check: it also matches the key index
// against the table, which is what every lookup by key relies on. Only the
// records are checked at each start: the pictures can hold hundreds of
// megabytes, and a damaged picture fails alone when it is read.
Result<void> check_integrity(sqlite3* db) {
  const char* sql = has_table(db, "records") ? "PRAGMA integrity_check(records)" : "PRAGMA integrity_check(1)";
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  const Statement statement(raw);
  if (rc != SQLITE_OK) return failure(db, rc, "integrity check");
  rc = sqlite3_step(raw);
  if (rc != SQLITE_ROW) return failure(db, rc, "integrity check");
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
  if (verdict == nullptr || std::string(verdict) != "ok") {
    return Error{ErrorCode::corrupt, std::string("integrity check: ") + (verdict ? verdict : "no answer")};
  }
  return {};
}

// A records table from anything else than this store would break every
// statement later; it counts as unreadable.
Result<void> check_schema(sqlite3* db) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_schema WHERE name = 'records'", -1, &raw, nullptr);
  const Statement lookup(raw);
  if (rc != SQLITE_OK) return failure(db, rc, "schema lookup");
  if (sqlite3_step(raw) != SQLITE_ROW) return {};  // new file: table comes later
  sqlite3_stmt* probe = nullptr;
  const int probe_rc = sqlite3_prepare_v2(db, "SELECT key, value FROM records LIMIT 0", -1, &probe, nullptr);
  const Statement probe_statement(probe);
  if (probe_rc != SQLITE_OK) return Error{ErrorCode::corrupt, "records table has another shape"};
  return {};
}

}  // namespace

Result<DbHandle> open_and_check(const std::filesystem::path& file) {
  auto db = open_file(file, SQLITE_OPEN_READWRITE);
  if (!db) return db;
  // Closing must not checkpoint: a file found bad leaves with its WAL as it was.
  sqlite3_db_config(db.value().get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (auto checked = check_integrity(db.value().get()); !checked) return checked.error();
  if (auto schema = check_schema(db.value().get()); !schema) return schema.error();
  sqlite3_db_config(db.value().get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return db;
}

Result<DbHandle> open_for_use(const std::filesystem::path& file, DbHandle checked) {
  if (!checked) {
    auto created = open_file(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!created) return created;
    checked = std::move(created).value();
  }
  sqlite3* db = checked.get();
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                          "CREATE TABLE IF NOT EXISTS records ("
                          "key TEXT PRIMARY KEY, value TEXT NOT NULL)",
                          // The host's own settings (window size, zoom): never sent to the page.
                          "CREATE TABLE IF NOT EXISTS host_state ("
                          "key TEXT PRIMARY KEY, value TEXT NOT NULL)",
                          // hash: SHA-256 hex of bytes; thumbnail: NULL until made, empty when none can be.
                          "CREATE TABLE IF NOT EXISTS pictures ("
                          "hash TEXT PRIMARY KEY, mime TEXT NOT NULL, bytes BLOB NOT NULL, thumbnail BLOB)"}) {
    if (auto done = exec(db, sql); !done) return done.error();
  }
  sqlite3_wal_autocheckpoint(db, kCheckpointPages);
  return checked;
}

Result<void> empty_log(sqlite3* db) {
  sqlite3_busy_timeout(db, kEmptyLogWaitMs);
  const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  if (rc != SQLITE_OK) return failure(db, rc, "checkpoint");
  return {};
}

}  // namespace fenruda::store
