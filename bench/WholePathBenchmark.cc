// The 200,000 PEER pairs (PEER200K.PAR.gz in the shared folder) through the whole path of a
// Pair Batch run, one stage added at a time, so that the difference between two neighbours is
// what that stage costs: loading the model, reading the list, coding both words, deriving,
// judging, then writing GOOD.OUT, BAD.OUT and TRACE.RAW and putting them in place. The last
// one is the headless run a script starts; BM_Peer200kMenuBatch is the same run from the menu,
// with the list window drawn on a console nobody looks at.
#include <benchmark/benchmark.h>

#include <climits>
#include <cstdio>
#include <string>

#include "engine/Derivation.h"
#include "engine/InputWords.h"
#include "engine/PairVerdict.h"
#include "engine/ResultFiles.h"
#include "engine/RunModel.h"
#include "model/LoadModel.h"
#include "support/PeerModel.h"
#include "support/TestWorld.h"

namespace kirvo {
namespace {

constexpr std::size_t kPairs = 200000;

enum class Stage { kRead, kCode, kDerive, kJudge, kWrite };

// PEER loaded in a scratch directory whose PEER.PAR holds the 200,000 pairs.
struct Peer200k : testing::TestWorld {
  std::string problem;

  Peer200k() {
    problem = testing::LoadPeerModel(*this);
    if (!problem.empty()) return;
    const std::string command = "gzip -dc '" + testing::PeerDirectory() + "/PEER200K.PAR.gz' > '" +
                                dir.Path() + "/PEER.PAR'";
    if (std::system(command.c_str()) != 0) problem = "cannot unpack PEER200K.PAR.gz";
    session.batch = true;
    session.pairMode = true;
  }
};

// One run over the list up to the stage; the count of pairs judged right (or read).
std::size_t RunTo(Peer200k& p, Stage stage) {
  FileResult<InputFile> input = p.directory.Open("PEER.PAR");
  ResultFiles files;
  if (stage == Stage::kWrite) files.Create(p.directory, RunKind::kPairBatch);
  Derivation derivation(p.world);
  if (stage == Stage::kWrite) derivation.SetSink(&files);
  const LetterSet letters(p.alphabet.LetterString.view());
  TextSource source(*input);
  WordListReader reader(source, true, &letters);
  ListEntry entry;
  std::size_t count = 0;
  while (reader.Next(entry)) {
    if (FaultOf(entry) != WordFault::kNone) continue;
    const std::string_view etymon = entry.etymon.text.view();
    const std::string_view reflex = entry.reflex.text.view();
    switch (stage) {
      case Stage::kRead:
        ++count;
        continue;
      case Stage::kCode:
        derivation.CodeWord(etymon);
        derivation.CodeWord(reflex);
        count += static_cast<std::size_t>(derivation.Word().length);
        continue;
      default:
        break;
    }
    files.SetWordNumber(entry.number);
    derivation.Derive(etymon, entry.number > INT_MAX ? INT_MAX : static_cast<int>(entry.number));
    if (stage == Stage::kDerive) {
      count += static_cast<std::size_t>(derivation.Word().length);
      continue;
    }
    const bool okay = JudgePair(p.world, derivation, reflex) == PairVerdict::kOkay;
    count += okay;
    if (stage == Stage::kWrite) files.PairLine(okay, etymon, reflex);
  }
  if (stage == Stage::kWrite) files.Commit();
  return count;
}

void TimeStage(benchmark::State& state, Stage stage) {
  Peer200k p;
  if (!p.problem.empty()) {
    state.SkipWithError(p.problem.c_str());
    return;
  }
  std::size_t count = 0;
  for (auto _ : state) {
    count = RunTo(p, stage);
    benchmark::DoNotOptimize(count);
  }
  if (stage >= Stage::kJudge && count != kPairs)
    state.SkipWithError("PEER: not every one of the 200,000 pairs was judged OKAY");
  state.counters["ns_per_pair"] = benchmark::Counter(
      static_cast<double>(kPairs),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Peer200kLoadModel(benchmark::State& state) {
  Peer200k p;
  if (!p.problem.empty()) {
    state.SkipWithError(p.problem.c_str());
    return;
  }
  for (auto _ : state) {
    p.model.Release();
    LoadModel(p.world, p.notices);
  }
}
BENCHMARK(BM_Peer200kLoadModel)->Unit(benchmark::kMicrosecond);

void BM_Peer200kRead(benchmark::State& state) {
  TimeStage(state, Stage::kRead);
}
void BM_Peer200kReadCode(benchmark::State& state) {
  TimeStage(state, Stage::kCode);
}
void BM_Peer200kReadDerive(benchmark::State& state) {
  TimeStage(state, Stage::kDerive);
}
void BM_Peer200kReadDeriveJudge(benchmark::State& state) {
  TimeStage(state, Stage::kJudge);
}
void BM_Peer200kHeadlessRun(benchmark::State& state) {
  TimeStage(state, Stage::kWrite);
}
BENCHMARK(BM_Peer200kRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Peer200kReadCode)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Peer200kReadDerive)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Peer200kReadDeriveJudge)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Peer200kHeadlessRun)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Peer200kMenuBatch(benchmark::State& state) {
  Peer200k p;
  if (!p.problem.empty()) {
    state.SkipWithError(p.problem.c_str());
    return;
  }
  for (auto _ : state) {
    FileResult<InputFile> input = p.directory.Open("PEER.PAR");
    p.keys.AfterPolls(1 << 30).Key(' ');
    RunModel(p.world, RunRequest{RunKind::kPairBatch, &*input});
  }
  if (!p.dir.Read("BAD.OUT").empty()) state.SkipWithError("PEER: a pair was judged WRONG");
}
BENCHMARK(BM_Peer200kMenuBatch)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kirvo
