/*
 * Runs a piece of work on a new POSIX thread with a chosen stack size and name, and blocks the
 * caller until that thread ends. The job record lives on the caller's stack, and the thread reads
 * it only before the join returns. The thread reports through the job's failed flag, which starts
 * true and is cleared only when the work returns without throwing.
 */
#include "app/joined_thread.hpp"

#include <pthread.h>

namespace fenruda::app {
namespace {

struct Job {
  const std::string* name = nullptr;
  const std::function<void()>* work = nullptr;
  bool failed = true;
};

void* run_job(void* data) {
  auto* job = static_cast<Job*>(data);
  // Linux caps thread names at 15 bytes; a longer one is merely not set.
  pthread_setname_np(pthread_self(), job->name->substr(0, 15).c_str());
  try {
    (*job->work)();
    job->failed = false;
  } catch (...) {
    job->failed = true;
  }
  return nullptr;
}

class ThreadAttributes {
 public:
  ThreadAttributes() { pthread_attr_init(&attr_); }
  ThreadAttributes(const ThreadAttributes&) = delete;
  ThreadAttributes& operator=(const ThreadAttributes&) = delete;
  ~ThreadAttributes() { pthread_attr_destroy(&attr_); }
  pthread_attr_t* get() { return &attr_; }

 private:
  pthread_attr_t attr_{};
};

}  // namespace

ThreadOutcome run_on_joined_thread(const std::string& name, std::size_t stack_bytes,
                                   const std::function<void()>& work) {
  ThreadAttributes attr;
  // A size below the platform's minimum stack is refused here and reported as not_started.
  if (pthread_attr_setstacksize(attr.get(), stack_bytes) != 0) return ThreadOutcome::not_started;
  Job job{&name, &work};
  pthread_t thread{};
  if (pthread_create(&thread, attr.get(), run_job, &job) != 0) return ThreadOutcome::not_started;
  if (pthread_join(thread, nullptr) != 0) return ThreadOutcome::failed;
  // The join has returned, so the thread's last write to job.failed is visible here.
  return job.failed ? ThreadOutcome::failed : ThreadOutcome::finished;
}

}  // namespace fenruda::app
