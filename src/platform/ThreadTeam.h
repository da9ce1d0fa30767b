#pragma once
// Threads kept for the whole process, for the work a run spreads over the cores. Starting a
// thread takes a virtual machine a tenth of a millisecond or more, one thread after another
// however many threads start them: a parallel run of a few milliseconds would pay that for
// each of its workers, and again for each file it commits side by side. The team's threads
// stay instead, waiting for the next tasks, and end with the process.
//
// They take no asynchronous signal (an interrupt, a window's new size): those go to the
// threads the program started itself, among them the one that waits for the terminal.
//
// The program never forks, but its tests do: a fork waits until the team's tasks have ended
// and its threads are all waiting for work, and the child starts a team of its own. A task
// must therefore never fork.
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace kirvo {

// Tasks run on the team's threads while the caller goes on; Wait, and leaving the group,
// return once every task run in it has returned. Tasks must not wait for one another: the team
// may have fewer threads than tasks when the system would start no more.
class TaskGroup {
 public:
  TaskGroup() = default;
  ~TaskGroup() { Wait(); }
  TaskGroup(const TaskGroup&) = delete;
  TaskGroup& operator=(const TaskGroup&) = delete;

  // A thread is started for the task where every thread of the team is busy. Throws
  // std::system_error only when the team has no thread and none can be started.
  void Run(std::function<void()> task);
  // task(0), ..., task(count - 1), handed to the team at once: the threads waiting for work are
  // woken together rather than one after another.
  void RunEach(std::size_t count, std::function<void(std::size_t)> task);
  void Wait();

 private:
  friend class ThreadTeam;
  void Hand(std::vector<std::function<void()>> tasks);
  void Finished();

  std::mutex mutex_;
  std::condition_variable finished_;
  std::size_t running_ = 0;
};

// Starts threads in the background until the team has `count`, so that they are there when a
// run wants them: a command asks for them while its model loads.
void PrepareThreads(int count);

}  // namespace kirvo
