#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "store/record_store.hpp"

namespace fenruda::testing {

// Writes `entries` through a store in a child process that is then killed, so
// that the database and its write-ahead log are left as a crash leaves them:
// the writes in the log, not yet in the database file.
inline void write_then_crash(const std::filesystem::path& db, const store::Entries& entries) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto opened = store::RecordStore::open(db);
    if (!opened) _exit(3);
    for (const auto& [key, value] : entries) {
      if (!opened.value().set(key, value).ok()) _exit(4);
    }
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer failed before the kill";
}

}  // namespace fenruda::testing
