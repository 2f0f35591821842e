#pragma once

#include <ctime>
#include <filesystem>
#include <string>

#include "util/result.hpp"

namespace fenruda::store {

// "<db>.unreadable-YYYYMMDD-HHMMSS" (local time), with "-2", "-3", ... added
// until neither it nor its -wal/-shm companions exist.
std::filesystem::path set_aside_name(const std::filesystem::path& db, std::time_t now);

// Renames the database and its -wal/-shm files to a fresh set-aside name so
// the data stays intact for the user; returns the new database path.
Result<std::filesystem::path> set_aside(const std::filesystem::path& db, std::time_t now);

// Copies the database and its -wal to a fresh set-aside name and flushes the
// copies to disk, leaving the originals in use; returns the new database
// path. The -shm is left out: SQLite rebuilds that index from the log.
Result<std::filesystem::path> copy_aside(const std::filesystem::path& db, std::time_t now);

}  // namespace fenruda::store
