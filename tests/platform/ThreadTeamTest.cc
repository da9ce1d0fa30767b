#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/ThreadTeam.h"

namespace kirvo {
namespace {

// Groups run from several threads at once, round after round: every task runs once, and each
// Wait returns only after its own tasks (a lost wake-up hangs here, a missed one fails).
TEST(ThreadTeamTest, GroupsFromSeveralThreadsRunEveryTaskBeforeTheirWaitReturns) {
  constexpr int kCallers = 6, kRounds = 40, kTasks = 9;
  std::atomic<int> ran{0};
  std::atomic<int> early{0};
  std::vector<std::thread> callers;
  for (int c = 0; c < kCallers; ++c)
    callers.emplace_back([&] {
      for (int round = 0; round < kRounds; ++round) {
        std::atomic<int> mine{0};
        std::atomic<unsigned> indices{0};
        {
          TaskGroup group;
          for (int t = 0; t < kTasks; ++t)
            group.Run([&mine, &ran] {
              ++mine;
              ++ran;
            });
          group.Wait();
          if (mine != kTasks) ++early;
          group.RunEach(kTasks, [&mine, &indices](std::size_t i) {
            ++mine;
            indices |= 1u << i;
          });
        }  // leaving waits too
        if (mine != 2 * kTasks || indices != (1u << kTasks) - 1) ++early;
      }
    });
  for (std::thread& caller : callers) caller.join();
  EXPECT_EQ(ran, kCallers * kRounds * kTasks);
  EXPECT_EQ(early, 0);
}

std::size_t ThreadsOfThisProcess() {
  std::size_t threads = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
    ++threads;
  return threads;
}

// The team keeps its threads: round after round of groups that each need four at once start
// no new ones once the first round has them, and the caller never runs a task itself.
TEST(ThreadTeamTest, ThreadsAreKeptFromOneGroupToTheNext) {
  PrepareThreads(4);
  std::mutex mutex;
  std::set<std::thread::id> seen;
  std::atomic<int> inside{0};
  const auto round = [&] {
    TaskGroup group;
    for (int t = 0; t < 4; ++t)
      group.Run([&] {
        ++inside;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (inside < 4 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
        std::lock_guard lock(mutex);
        seen.insert(std::this_thread::get_id());
      });
    group.Wait();
    inside = 0;
  };
  round();
  const std::size_t threads = ThreadsOfThisProcess();
  for (int i = 0; i < 50; ++i) round();
  EXPECT_EQ(ThreadsOfThisProcess(), threads);
  EXPECT_GE(seen.size(), 4u);
  EXPECT_EQ(seen.count(std::this_thread::get_id()), 0u);
}

// A child process made by fork has none of the parent's threads: its tasks still run (on a
// team of its own) and its Wait returns. Each fork comes while the team is still growing, the
// moment at which a thread being started holds locks of the allocator and the C library.
TEST(ThreadTeamTest, AForkedChildRunsItsOwnTasks) {
#if defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "ThreadSanitizer starts no thread after a fork of a process with threads";
#endif
  for (int round = 0; round < 10; ++round) {
    {
      TaskGroup group;
      group.RunEach(3, [](std::size_t) {});
    }
    PrepareThreads(4 + round);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      alarm(10);  // a hang fails the test rather than stopping it
      std::atomic<int> ran{0};
      {
        TaskGroup group;
        group.RunEach(3, [&ran](std::size_t) { ++ran; });
      }
      _exit(ran == 3 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "round " << round << ": " << status;
  }
}

// An interrupt or a new window size goes to the program's own threads, never to the team's; a
// fault would still be reported on the thread that made it.
TEST(ThreadTeamTest, TeamThreadsTakeNoAsynchronousSignal) {
  sigset_t mask;
  sigemptyset(&mask);
  {
    TaskGroup group;
    group.Run([&mask] { pthread_sigmask(SIG_BLOCK, nullptr, &mask); });
  }
  for (int signo : {SIGINT, SIGTERM, SIGHUP, SIGWINCH, SIGTSTP, SIGCONT, SIGALRM})
    EXPECT_EQ(sigismember(&mask, signo), 1) << signo;
  for (int signo : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
    EXPECT_EQ(sigismember(&mask, signo), 0) << signo;
  sigset_t callers;
  pthread_sigmask(SIG_BLOCK, nullptr, &callers);
  EXPECT_EQ(sigismember(&callers, SIGINT), 0) << "the caller's own mask is left as it was";
}

}  // namespace
}  // namespace kirvo
