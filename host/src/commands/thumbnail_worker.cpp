#include "commands/thumbnail_worker.hpp"

#include <exception>
#include <utility>

#include "commands/picture_serving.hpp"
#include "store/database_open.hpp"
#include "util/log.hpp"

namespace fenruda::commands {

Result<std::unique_ptr<ThumbnailWorker>> ThumbnailWorker::start(const std::filesystem::path& database,
                                                                MakeThumbnail make) {
  auto db = store::open_for_use(database);
  if (!db) return db.error();
  // A thumbnail lost to a power cut is made again at the next start: its
  // writes need not wait for the disk, nor hold the write lock that long.
  if (sqlite3_exec(db.value().get(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return Error{ErrorCode::failed, "thumbnail connection: " + store::sqlite_message(db.value().get())};
  }
  auto pictures = store::PictureStore::open(db.value().get());
  if (!pictures) return pictures.error();
  // Not make_unique: the constructor is private.
  return std::unique_ptr<ThumbnailWorker>(
      new ThumbnailWorker(std::move(db).value(), std::move(pictures).value(), std::move(make)));
}

ThumbnailWorker::ThumbnailWorker(store::DbHandle db, store::PictureStore pictures, MakeThumbnail make)
    : db_(std::move(db)),
      pictures_(std::move(pictures)),
      make_(std::move(make)),
      thread_([this](const std::stop_token& stop) { run(stop); }) {}

void ThumbnailWorker::add(std::string hash) {
  {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(hash));
  }
  wake_.notify_one();
}

void ThumbnailWorker::run(const std::stop_token& stop) {
  make_unmade_from_earlier_runs(stop);
  while (true) {
    std::string hash;
    {
      std::unique_lock lock(mutex_);
      // A stop leaves the queue as it is, even when it is not empty.
      if (!wake_.wait(lock, stop, [this] { return !waiting_.empty(); }) || stop.stop_requested()) return;
      hash = std::move(waiting_.front());
      waiting_.pop_front();
    }
    make_one(hash);
  }
}

void ThumbnailWorker::make_unmade_from_earlier_runs(const std::stop_token& stop) {
  auto unmade = pictures_.without_thumbnail();
  if (!unmade) return log::warn("Failed to list the pictures without a thumbnail: " + unmade.error().message);
  for (const auto& hash : unmade.value()) {
    if (stop.stop_requested()) return;
    make_one(hash);
  }
}

// Nothing may leave the thread: an escaping exception would end the process.
void ThumbnailWorker::make_one(const std::string& hash) {
  try {
    auto made = ensure_thumbnail(pictures_, hash, make_);
    // A picture removed since it was queued has nothing to make.
    if (!made && made.error().code != ErrorCode::unavailable) {
      log::warn("Failed to make the thumbnail of picture " + hash + ": " + made.error().message);
    }
  } catch (const std::exception& e) {
    log::warn("Failed to make the thumbnail of picture " + hash + ": " + e.what());
  }
}

}  // namespace fenruda::commands
