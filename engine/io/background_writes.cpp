/*
 * Runs writes on one worker thread and brings their failures back to the caller. A job passes
 * through a locked queue to run(), which releases the lock for the write itself; a failed job's
 * callback waits in failures_ until a waiting or polling function takes it and calls it on its own
 * thread. The mutex covers the queue, the busy mark and the failures, but not the on flag or the
 * writer pointer in the shared state, so the public functions belong on one thread.
 */
#include "engine/io/background_writes.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#if !defined(__EMSCRIPTEN__)
#include <thread>
#endif

namespace engine {
namespace {

struct WriteJob {
  std::string file;
  std::function<bool()> write;
  std::function<void()> on_failure;
};

#if !defined(__EMSCRIPTEN__)
// One thread, started with the first queued write and joined when writes are turned off.
class WriterThread {
 public:
  WriterThread() : thread_([this] { run(); }) {}

  ~WriterThread() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    // Returns only after run() has emptied the queue, so destroying the writer can take as long as
    // the writes left.
    thread_.join();
  }

  void push(WriteJob job) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(job));
    }
    wake_.notify_all();
  }

  void wait() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the job being written has already left it and shows only in
    // busy_.
    done_.wait(lock, [this] { return queue_.empty() && !busy_; });
  }

  void wait(const std::string& file) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] {
      return !(busy_ && busy_file_ == file) &&
             std::none_of(queue_.begin(), queue_.end(),
                          [&](const WriteJob& job) { return job.file == file; });
    });
  }

  std::vector<std::function<void()>> take_failures() {
    std::lock_guard lock(mutex_);
    // Hands the callbacks over and leaves an empty list, so each runs once, and outside the lock.
    return std::exchange(failures_, {});
  }

 private:
  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      // Queued writes are finished before the thread stops.
      if (queue_.empty()) return;
      WriteJob job = std::move(queue_.front());
      queue_.pop_front();
      busy_ = true;
      // Copied before the lock is released, so that wait(file) can recognise the running job.
      busy_file_ = job.file;
      lock.unlock();
      // Runs unlocked, so push and take_failures do not wait for the disk.
      const bool written = job.write();
      lock.lock();
      busy_ = false;
      // Stored under the same lock that cleared busy_, so a waiter that sees the job ended also
      // finds its failure.
      if (!written && job.on_failure) failures_.push_back(std::move(job.on_failure));
      done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<WriteJob> queue_;
  std::vector<std::function<void()>> failures_;
  bool busy_ = false;
  std::string busy_file_;
  bool stopping_ = false;
  // Declared last so that the mutex, conditions and queue exist before the thread starts using
  // them.
  std::thread thread_;
};
#else
// The browser build has no threads: writes run at once.
class WriterThread {
 public:
  void push(WriteJob) {}
  void wait() {}
  void wait(const std::string&) {}
  std::vector<std::function<void()>> take_failures() { return {}; }
};
#endif

struct BackgroundWriteState {
  bool on = false;
  std::unique_ptr<WriterThread> writer;
};

BackgroundWriteState& background_write_state() {
  static BackgroundWriteState s;
  return s;
}

void run_failure_callbacks(std::vector<std::function<void()>> callbacks) {
  for (std::function<void()>& callback : callbacks) callback();
}

}  // namespace

void set_background_writes(bool on) {
  BackgroundWriteState& s = background_write_state();
#if defined(__EMSCRIPTEN__)
  // Forced off here because push in this build drops its job; write_in_background then takes the
  // immediate path.
  on = false;
#endif
  if (!on && s.writer) {
    s.writer->wait();
    // The writer leaves the shared state and its thread is joined before the callbacks run.
    std::unique_ptr<WriterThread> writer = std::move(s.writer);
    std::vector<std::function<void()>> failures = writer->take_failures();
    writer.reset();
    run_failure_callbacks(std::move(failures));
  }
  s.on = on;
}

bool background_writes_on() {
  return background_write_state().on;
}

bool write_in_background(std::string file, std::function<bool()> write, std::function<void()> on_failure) {
  BackgroundWriteState& s = background_write_state();
  if (!s.on) {
    if (write()) return true;
    if (on_failure) on_failure();
    return false;
  }
  // The thread starts with the first queued write, so turning writes on costs nothing by itself.
  if (!s.writer) s.writer = std::make_unique<WriterThread>();
  s.writer->push({std::move(file), std::move(write), std::move(on_failure)});
  return true;
}

void wait_for_background_writes() {
  BackgroundWriteState& s = background_write_state();
  if (!s.writer) return;
  s.writer->wait();
  run_failure_callbacks(s.writer->take_failures());
}

void wait_for_background_writes(const std::string& file) {
  BackgroundWriteState& s = background_write_state();
  if (!s.writer) return;
  s.writer->wait(file);
  run_failure_callbacks(s.writer->take_failures());
}

// Suits a regular poll: it holds the lock only to take the list, not while a write runs.
bool run_background_write_failures() {
  WriterThread* writer = background_write_state().writer.get();
  if (!writer) return false;
  std::vector<std::function<void()>> failures = writer->take_failures();
  const bool any = !failures.empty();
  run_failure_callbacks(std::move(failures));
  return any;
}

}  // namespace engine
