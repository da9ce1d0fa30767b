// A Pair Batch of 200,000 PEER pairs (the shared 20,000 ten times over) as the command runs
// it, the list read from disk and the result files written to memory, with the number of jobs
// as the argument: 0 is the one-thread loop, the others the workers of the parallel run. The
// efficiency is the time at one job over the time at N times N.
#include <benchmark/benchmark.h>

#include <thread>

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

// The PEER model with its 20,000 pairs ten times over; false (the benchmark skipped) if the
// model is not to be had.
bool LoadTenfoldPeer(testing::TestWorld& t, benchmark::State& state) {
  if (const std::string problem = testing::LoadPeerModel(t); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return false;
  }
  const std::string pairs = t.dir.Read("PEER.PAR");
  std::string many;
  for (int i = 0; i < 10; ++i) many += pairs + "\r\n";
  t.dir.Write("PEER.PAR", many);
  return true;
}

void BM_PeerPairBatchJobs(benchmark::State& state) {
  testing::TestWorld t;
  if (!LoadTenfoldPeer(t, state)) return;
  t.session.batch = true;
  t.session.pairMode = true;
  DropLines cautions;
  t.world.messageLines = &cautions;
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
      Derivation derivation(t.world);
      derivation.SetSink(&files);
      struct : BatchWatcher {
        bool Stopped() override { return false; }
        void PairJudged(const ListEntry&, PairVerdict) override {}
        void SingletonDerived(const ListEntry&) override {}
      } watcher;
      outcome = RunBatchLoop(t.world, derivation, *input, files, watcher);
    } else {
      ParallelBatch how;
      how.jobs = jobs;
      outcome = RunParallelBatch(t.world, *input, files, how);
    }
    (void)files.Commit();
    right = outcome.right;
    benchmark::DoNotOptimize(texts.good.data());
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
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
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
