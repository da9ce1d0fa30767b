// A Pair Batch of 200,000 PEER pairs (the shared 20,000 ten times over) as the command runs
// it, the list read from disk and the result files written to memory, with the number of jobs
// as the argument: 0 is the one-thread loop, the others the workers of the parallel run. The
// efficiency is the time at one job over the time at N times N.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/ListBlocks.h"
#include "engine/MemoryResultFiles.h"
#include "engine/ParallelBatch.h"
#include "support/PeerModel.h"

namespace kirvo::bench {
namespace {

class DropLines : public MessageLines {
 public:
  void Line(std::string_view) override {}
};

// The job count both the parallel run and the lists side by side are measured at last.
int MachineCores() {
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// The PEER model with its 20,000 pairs ten times over, set for a Pair Batch whose cautions go
// nowhere; false (the benchmark skipped) if the model is not to be had.
bool LoadTenfoldPeer(testing::TestWorld& t, benchmark::State& state) {
  if (const std::string problem = testing::LoadPeerModel(t); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return false;
  }
  const std::string pairs = t.dir.Read("PEER.PAR");
  std::string many;
  for (int i = 0; i < 10; ++i) many += pairs + "\r\n";
  t.dir.Write("PEER.PAR", many);
  t.session.batch = true;
  t.session.pairMode = true;
  static DropLines cautions;
  t.world.messageLines = &cautions;
  return true;
}

// The one-thread loop over the list, into the files, the rules' affected flags kept apart (as
// the workers keep theirs) so that loops side by side share nothing they write.
RunOutcome RunOneThread(World& world, InputFile& input, ResultFiles& files) {
  Derivation derivation(world);
  derivation.SetSink(&files);
  std::vector<bool> affected;
  derivation.FlagAffectedIn(&affected);
  struct : BatchWatcher {
    bool Stopped() override { return false; }
    void PairJudged(const ListEntry&, PairVerdict) override {}
    void SingletonDerived(const ListEntry&) override {}
  } watcher;
  return RunBatchLoop(world, derivation, input, files, watcher);
}

void BM_PeerPairBatchJobs(benchmark::State& state) {
  testing::TestWorld t;
  if (!LoadTenfoldPeer(t, state)) return;
  const int jobs = static_cast<int>(state.range(0));
  uint64_t right = 0;
  // The files in memory keep their room from one run to the next: what is measured is the
  // batch, not the system finding fresh pages for its output (whole-process.sh has that).
  ResultTexts texts;
  for (auto _ : state) {
    FileResult<InputFile> input = t.directory.Open("PEER.PAR");
    texts.Clear();
    ResultTextsDirectory memory(texts);
    ResultFiles files;
    (void)files.Create(memory, RunKind::kPairBatch);
    RunOutcome outcome;
    if (jobs == 0) {
      outcome = RunOneThread(t.world, *input, files);
    } else {
      ParallelBatch how;
      how.jobs = jobs;
      outcome = RunParallelBatch(t.world, *input, files, how);
    }
    (void)files.Commit();
    right = outcome.right;
    benchmark::DoNotOptimize(texts[RunFile::kGoodPairs].data());
  }
  if (right != 200000) state.SkipWithError("not every PEER pair was judged right");
  state.counters["pairs_per_second"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * 200000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PeerPairBatchJobs)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(MachineCores())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// What the machine gives at most: N threads each running the one-thread loop over a list of
// its own. "list_ms" is the time one list takes at the threads' rates added up, the figure the
// parallel run's time at N jobs compares with (cores of a virtual machine slow one another
// down, and are often not alike).
void BM_PeerListsSideBySide(benchmark::State& state) {
  testing::TestWorld t;
  if (!LoadTenfoldPeer(t, state)) return;
  const auto threads = static_cast<std::size_t>(state.range(0));
  std::vector<ResultTexts> texts(threads);
  std::vector<double> took(threads);
  double lists = 0, rounds = 0;
  for (auto _ : state) {
    std::vector<std::thread> running;
    for (std::size_t i = 0; i < threads; ++i)
      running.emplace_back([&, i] {
        const auto start = std::chrono::steady_clock::now();
        FileResult<InputFile> input = t.directory.Open("PEER.PAR");
        texts[i].Clear();
        ResultTextsDirectory memory(texts[i]);
        ResultFiles files;
        (void)files.Create(memory, RunKind::kPairBatch);
        (void)RunOneThread(t.world, *input, files);
        took[i] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
      });
    for (std::thread& thread : running) thread.join();
    for (double ms : took) lists += 1 / ms;
    ++rounds;
  }
  state.counters["list_ms"] = rounds / lists;
}
BENCHMARK(BM_PeerListsSideBySide)
    ->Arg(MachineCores())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// What the workers of a parallel run do one at a time: cutting the 200,000 PEER pairs into
// blocks, the blocks passed round as the workers pass them.
void BM_CutPeerList(benchmark::State& state) {
  testing::TestWorld t;
  if (!LoadTenfoldPeer(t, state)) return;
  std::vector<ListBlock> blocks(static_cast<std::size_t>(state.range(0)));
  uint64_t entries = 0;
  for (auto _ : state) {
    FileResult<InputFile> input = t.directory.Open("PEER.PAR");
    ListBlockCutter cutter(*input, true, false);
    for (std::size_t i = 0; cutter.Next(blocks[i % blocks.size()]); ++i) {
    }
    entries = cutter.EntriesRead();
  }
  if (entries != 200000) state.SkipWithError("not every PEER pair was cut");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * t.dir.Read("PEER.PAR").size()));
}
BENCHMARK(BM_CutPeerList)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kirvo::bench
