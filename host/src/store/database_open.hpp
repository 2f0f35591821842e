#pragma once

#include <filesystem>

#include "store/sqlite_handles.hpp"
#include "util/result.hpp"

namespace fenruda::store {

// Opens an existing database and checks it without changing it. An Error
// with code `corrupt` means the file itself is unusable; any other code is a
// passing condition (busy, out of memory, I/O) that must leave it alone.
Result<DbHandle> open_and_check(const std::filesystem::path& file);

// Creates or opens a database and brings it to the store's schema and
// settings (WAL, synchronous=FULL, a checkpoint after each commit that leaves
// the log past a small size).
Result<DbHandle> open_for_use(const std::filesystem::path& file, DbHandle checked = nullptr);

// Copies the write-ahead log into the database file and truncates it to zero
// bytes. Waits only briefly for another connection's read to end: a busy
// database is an error, and its log is left for the next time.
Result<void> empty_log(sqlite3* db);

}  // namespace fenruda::store
