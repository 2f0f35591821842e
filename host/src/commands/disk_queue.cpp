/*
 * Runs each queued Work on the queue's own thread in arrival order. Any exception is turned into
 * an Answer that fails with an internal error. Each Answer and its Responder are then handed to
 * the event loop through post_. add and run share waiting_ under mutex_.
 */
#include "commands/disk_queue.hpp"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "util/log.hpp"

namespace fenruda::commands {
namespace {

// Nothing may leave the thread: an escaping exception would end the process.
DiskQueue::Answer run_guarded(const DiskQueue::Work& work) {
  try {
    return work();
  } catch (const std::exception& e) {
    log::warn(std::string("Failed to do a file task: ") + e.what());
    std::string message = e.what();
    // The message is copied into the lambda because e no longer exists once the catch block ends.
    return [message](const bridge::Responder& respond) { respond.fail(bridge::ErrorType::internal, message); };
  }
}

}  // namespace

DiskQueue::DiskQueue(PostToLoop post)
    : post_(std::move(post)), thread_([this](const std::stop_token& stop) { run(stop); }) {}

void DiskQueue::add(bridge::Responder respond, Work work) {
  {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back({std::move(respond), std::move(work)});
  }
  // The worker is notified after the lock is released, so it can take mutex_ as soon as it wakes.
  wake_.notify_one();
}

void DiskQueue::run(const std::stop_token& stop) {
  while (true) {
    std::optional<Job> job;
    {
      std::unique_lock lock(mutex_);
      // A stop still lets the work already given finish.
      wake_.wait(lock, stop, [this] { return !waiting_.empty(); });
      // This is reached only when a stop was requested and the queue is empty; while jobs remain,
      // the loop keeps draining them.
      if (waiting_.empty()) return;
      job.emplace(std::move(waiting_.front()));
      waiting_.pop_front();
    }
    // The work runs outside the lock, so add is not blocked during slow disk work.
    auto answer = run_guarded(job->work);
    // The Responder is moved into the posted task rather than kept by the worker, and the answer
    // runs on the event loop.
    post_([respond = std::move(job->respond), answer = std::move(answer)] { answer(respond); });
  }
}

}  // namespace fenruda::commands
