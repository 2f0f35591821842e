#pragma once

#include <filesystem>
#include <string>

#include "util/result.hpp"

namespace fenruda::store {

struct WalReport {
  // The log records a commit that SQLite's recovery would not replay: opening
  // the database would drop it, and the next write would overwrite it.
  bool damaged = false;
  // What was found, for the log.
  std::string detail;
};

// Reads a write-ahead log the way SQLite recovers one (header magic, page
// size and checksum; frames whose salts match the header, chained checksums)
// without opening the database. A missing or empty log, stale frames of an
// earlier generation, frames of a transaction that never committed and a
// torn last frame are all normal and not damage.
Result<WalReport> inspect_wal(const std::filesystem::path& wal);

}  // namespace fenruda::store
