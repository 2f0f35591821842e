#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "commands/commands.hpp"
#include "store/picture_store.hpp"
#include "store/sqlite_handles.hpp"
#include "util/result.hpp"

namespace fenruda::commands {

// Makes the thumbnails of stored pictures on a thread of its own, so storing a
// picture never waits for it to be decoded. The thread has its own connection
// to the database (WAL lets it write beside the main one, each write waiting
// out the other's), so the main connection never crosses threads. Content
// addressing makes every race harmless: a thumbnail made twice is the same
// thumbnail, and one for a picture removed meanwhile finds no row to update.
class ThumbnailWorker {
 public:
  // Opens the connection and starts the thread, which first makes the
  // thumbnails an earlier run left unmade.
  static Result<std::unique_ptr<ThumbnailWorker>> start(const std::filesystem::path& database, MakeThumbnail make);

  ThumbnailWorker(const ThumbnailWorker&) = delete;
  ThumbnailWorker& operator=(const ThumbnailWorker&) = delete;
  ThumbnailWorker(ThumbnailWorker&&) = delete;
  ThumbnailWorker& operator=(ThumbnailWorker&&) = delete;
  // Waits only for the picture in hand: those still waiting get theirs when
  // first shown or at the next start.
  ~ThumbnailWorker() = default;

  // Queues the picture; one that has a thumbnail already is passed over.
  void add(std::string hash);

 private:
  ThumbnailWorker(store::DbHandle db, store::PictureStore pictures, MakeThumbnail make);
  void run(const std::stop_token& stop);
  void make_unmade_from_earlier_runs(const std::stop_token& stop);
  void make_one(const std::string& hash);

  store::DbHandle db_;
  store::PictureStore pictures_;  // on db_; used by the thread alone
  MakeThumbnail make_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::string> waiting_;
  // Last: destroyed first, so the thread is stopped and joined before the rest goes.
  std::jthread thread_;
};

}  // namespace fenruda::commands
