#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

#include "bridge/responder.hpp"

namespace fenruda::commands {

// Hands a task to the event loop's thread; callable from any thread.
using PostToLoop = std::function<void(std::function<void()> task)>;

// Runs disk work on a thread of its own, one request at a time in the order
// given, so writing a large file never stalls the window, and a list sent
// after a write sees it. Each answer goes back to the event loop, the only
// thread that may reply to the page: the worker never holds the last copy of
// a Responder.
class DiskQueue {
 public:
  // How to answer; made on the worker thread, run on the event loop.
  using Answer = std::function<void(const bridge::Responder& respond)>;
  using Work = std::function<Answer()>;

  explicit DiskQueue(PostToLoop post);
  DiskQueue(const DiskQueue&) = delete;
  DiskQueue& operator=(const DiskQueue&) = delete;
  DiskQueue(DiskQueue&&) = delete;
  DiskQueue& operator=(DiskQueue&&) = delete;
  // Finishes the work already given (a backup asked for is written), then joins.
  ~DiskQueue() = default;

  void add(bridge::Responder respond, Work work);

 private:
  struct Job {
    bridge::Responder respond;
    Work work;
  };

  void run(const std::stop_token& stop);

  PostToLoop post_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Job> waiting_;
  // Last: destroyed first, so the thread is stopped and joined before the rest goes.
  std::jthread thread_;
};

}  // namespace fenruda::commands
