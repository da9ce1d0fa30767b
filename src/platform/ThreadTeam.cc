#include "platform/ThreadTeam.h"

#include <pthread.h>
#include <signal.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace kirvo {

class ThreadTeam;
namespace {
ThreadTeam* gTeam = nullptr;
// The parent's team in a forked child: never used again, but still reachable, so that a leak
// check at the child's exit does not report it.
ThreadTeam* gParentsTeam = nullptr;
}  // namespace

class ThreadTeam {
 public:
  // Never destroyed: its threads wait on it while the process ends. A child process made by
  // fork has none of the threads, only their count, so it starts a team of its own. What the
  // child can count on is that none of them held a lock when it was made: a fork waits until
  // every thread of the team is started and waiting for work (a thread still starting holds
  // locks of the allocator and of the C library, which the child would wait for for ever),
  // and keeps them waiting until it is made. So a task must never fork.
  static ThreadTeam& Shared() {
    static const bool made = [] {
      gTeam = new ThreadTeam;
      pthread_atfork([] { gTeam->HoldStillForFork(); }, [] { gTeam->GoOnAfterFork(); },
                     [] {
                       gParentsTeam = gTeam;
                       gTeam = new ThreadTeam;
                     });
      return true;
    }();
    (void)made;
    return *gTeam;
  }

  // The tasks of a group, queued together.
  void Add(std::vector<std::function<void()>> tasks, TaskGroup& group) {
    const std::size_t count = tasks.size();
    uint64_t first = 0;
    std::size_t start = 0;
    {
      std::lock_guard lock(mutex_);
      first = serial_ + 1;
      for (std::function<void()>& task : tasks)
        queue_.push_back({std::move(task), &group, ++serial_});
      // Every thread not busy takes a task soon; more are wanted only where they are fewer
      // than the tasks waiting.
      if (threads_ - busy_ < queue_.size()) start = queue_.size() - (threads_ - busy_);
      threads_ += start;
    }
    if (count == 1) {
      work_.notify_one();
    } else {
      work_.notify_all();
    }
    std::size_t started = 0;
    while (started < start && StartThread(0)) ++started;
    if (started == start) return;
    std::lock_guard lock(mutex_);
    threads_ -= start - started;
    still_.notify_all();
    if (threads_ > 0) return;
    // Nobody would ever run them.
    std::erase_if(queue_, [first, count](const Item& item) {
      return item.id >= first && item.id - first < count;
    });
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                            "no thread could be started");
  }

  void Prepare(int count) {
    std::size_t more = 0;
    {
      std::lock_guard lock(mutex_);
      const std::size_t wanted = count > 0 ? static_cast<std::size_t>(count) : 0;
      if (wanted <= threads_) return;
      more = wanted - threads_;
      threads_ += more;
    }
    // One thread starts the others, so that the caller goes on at once.
    if (!StartThread(more - 1)) {
      std::lock_guard lock(mutex_);
      threads_ -= more;
      still_.notify_all();
    }
  }

  // The mutex stays locked across the fork: no task is handed out and no thread started
  // before the child exists.
  void HoldStillForFork() {
    std::unique_lock lock(mutex_);
    still_.wait(lock, [this] { return waiting_ == threads_; });
    lock.release();
  }
  void GoOnAfterFork() { mutex_.unlock(); }

 private:
  struct Item {
    std::function<void()> task;
    TaskGroup* group;
    uint64_t id;
  };

  // A thread that first starts `more` others, then serves the team. False if the system
  // would start none.
  bool StartThread(std::size_t more) {
    // The new thread inherits the mask: blocked from its first instruction. The signals a
    // fault raises stay open, so that a crash on a team thread is reported as anywhere else.
    sigset_t blocked, previous;
    sigfillset(&blocked);
    for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS})
      sigdelset(&blocked, fault);
    pthread_sigmask(SIG_BLOCK, &blocked, &previous);
    bool started = true;
    try {
      std::thread([this, more] {
        StartOthers(more);
        Serve();
      }).detach();
    } catch (const std::system_error&) {
      started = false;
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return started;
  }

  void StartOthers(std::size_t more) {
    for (std::size_t i = 0; i < more; ++i)
      if (!StartThread(0)) {
        std::lock_guard lock(mutex_);
        threads_ -= more - i;
        still_.notify_all();
        return;
      }
  }

  void Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      if (++waiting_ == threads_) still_.notify_all();
      work_.wait(lock, [this] { return !queue_.empty(); });
      --waiting_;
      Item item = std::move(queue_.front());
      queue_.pop_front();
      ++busy_;
      lock.unlock();
      item.task();
      // The task's captures go before its group hears it is done, and the thread counts as
      // free before then too, so that the group's next tasks find it.
      item.task = nullptr;
      lock.lock();
      --busy_;
      lock.unlock();
      item.group->Finished();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable still_;  // every thread is waiting for work
  std::deque<Item> queue_;
  std::size_t threads_ = 0;  // serving or being started
  std::size_t busy_ = 0;     // running a task
  std::size_t waiting_ = 0;  // inside the wait for work, holding no lock
  uint64_t serial_ = 0;
};

void TaskGroup::Run(std::function<void()> task) {
  std::vector<std::function<void()>> tasks;
  tasks.push_back(std::move(task));
  Hand(std::move(tasks));
}

void TaskGroup::RunEach(std::size_t count, std::function<void(std::size_t)> task) {
  // One copy for them all, which the last of them to go takes with it.
  const auto shared = std::make_shared<std::function<void(std::size_t)>>(std::move(task));
  std::vector<std::function<void()>> tasks;
  tasks.reserve(count);
  for (std::size_t i = 0; i < count; ++i) tasks.emplace_back([shared, i] { (*shared)(i); });
  Hand(std::move(tasks));
}

void TaskGroup::Hand(std::vector<std::function<void()>> tasks) {
  const std::size_t count = tasks.size();
  {
    std::lock_guard lock(mutex_);
    running_ += count;
  }
  try {
    ThreadTeam::Shared().Add(std::move(tasks), *this);
  } catch (...) {
    std::lock_guard lock(mutex_);
    running_ -= count;
    if (running_ == 0) finished_.notify_all();
    throw;
  }
}

void TaskGroup::Wait() {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return running_ == 0; });
}

void TaskGroup::Finished() {
  // Told under the lock: the group may go the moment Wait sees the count at zero.
  std::lock_guard lock(mutex_);
  if (--running_ == 0) finished_.notify_all();
}

void PrepareThreads(int count) {
  ThreadTeam::Shared().Prepare(count);
}

}  // namespace kirvo
