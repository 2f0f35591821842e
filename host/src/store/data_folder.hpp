#pragma once

#include <filesystem>

#include "util/result.hpp"

namespace fenruda::store {

// Creates the database's folder (0700) if needed, keeps it private, and checks
// that the store can write there and to the database and its -wal/-shm files,
// so that a folder it cannot use is reported before anything in it is touched.
// Errors are sentences for the user naming the folder or file and the cause.
Result<void> prepare_data_folder(const std::filesystem::path& db);

// Whether the database's folder shows it was in use: the marker below, the
// database's -wal or -shm, a copy kept aside earlier, or any sub-folder (the
// backups, the web view's data). An empty database without these is a first
// start that ended before its first write; beside any of them it is a
// database that was lost.
bool folder_shows_earlier_use(const std::filesystem::path& db);

// Leaves a small file beside the database ("<db>.created") saying one was
// created here, so an emptied database is told from a new one even when
// nothing else is there.
void mark_folder(const std::filesystem::path& db);

}  // namespace fenruda::store
