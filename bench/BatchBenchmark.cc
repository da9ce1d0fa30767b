// Whole Pair Batch runs as the Edit/Run menu starts them: pairs read from a file in a scratch
// directory, derived, judged, written to GOOD.OUT, BAD.OUT and TRACE.RAW, the list window
// drawn on a headless console. The same pairs derived and judged alone give the engine's
// share of a run; the rest is the run's own (reading, files, screen, key poll).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/Derivation.h"
#include "engine/PairVerdict.h"
#include "engine/RunModel.h"
#include "model/DefaultAlphabet.h"
#include "model/LoadModel.h"
#include "platform/ScriptedBackend.h"
#include "platform/SpaceBarBackend.h"
#include "support/PeerModel.h"
#include "support/RandomModel.h"
#include "support/TestWorld.h"
#include "support/WorldAround.h"

namespace kirvo {
namespace {

constexpr int kNeverPolled = 1 << 30;
using Clock = std::chrono::steady_clock;

// A world in a scratch directory with a headless console.
struct BatchWorld : testing::TestWorld {
  std::vector<std::string> etymons, reflexes;
  std::string problem;

  // One Pair Batch run over NAME.PAR, the closing box answered.
  void PairBatch() {
    session.batch = true;
    session.pairMode = true;
    session.goodPairsWritten = session.badPairsWritten = false;
    FileResult<InputFile> input = directory.Open(catalogue.ModelName.str() + ".PAR");
    keys.AfterPolls(kNeverPolled).Key(' ');
    RunModel(world, RunRequest{RunKind::kPairBatch, &*input});
  }

  // The same pairs derived and judged with nothing shown or written; the best of three.
  double EngineSeconds() {
    Derivation derivation(world);
    double best = 1e30;
    for (int round = 0; round < 3; ++round) {
      const auto start = Clock::now();
      std::size_t okay = 0;
      for (std::size_t i = 0; i < etymons.size(); ++i) {
        derivation.Derive(etymons[i], static_cast<int>(i + 1));
        okay += JudgePair(world, derivation, reflexes[i]) == PairVerdict::kOkay;
      }
      benchmark::DoNotOptimize(okay);
      best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
  }

  void WritePairs() {
    std::string text;
    for (std::size_t i = 0; i < etymons.size(); ++i)
      text += etymons[i] + " " + reflexes[i] + "\r\n";
    dir.Write(catalogue.ModelName.str() + ".PAR", text);
  }
};

// A seeded 50-rule model over the default alphabet, with all three order sections and
// persistent rules. Rules are kept when they behave as a real model's do: each changes some
// sample words, not most, and none makes words much longer or shorter.
constexpr int kRules = 50;
constexpr int kPairs = 100000;

// Answers every key asked for, counting them: a rule that makes the engine wait (an INSERT
// caution) would stop a real run, so such rules and words are left out.
using Answerer = SpaceBarBackend;

void BuildRandomModel(BatchWorld& b) {
  testing::Rng rng(19790401);
  b.catalogue.ModelName = "BENCH";
  DefaultAlphabet(b.alphabet, "BENCH");
  FillWorkingCopies(b.alphabet);
  std::vector<std::string> samples;
  for (int i = 0; i < 64; ++i) samples.push_back(testing::RandomWord(rng, b.alphabet, 4 + i % 9));
  testing::RandomModelShape shape;
  shape.extremeLocations = false;
  shape.maxIfLines = 3;
  b.session.batch = true;
  b.session.pairMode = true;
  Answerer answerer;
  Console quiet(answerer);
  testing::WorldAround quietWorld(quiet, b.session, b.alphabet, b.model);
  Derivation trial(quietWorld.world);
  int kept = 0;
  for (int candidate = 1; kept < kRules && candidate < 200000; ++candidate) {
    const RuleRecord* rule =
        testing::RandomRule(rng, b.alphabet, b.model, "R" + std::to_string(candidate), shape);
    int changed = 0, lengthChange = 0;
    for (const std::string& word : samples) {
      trial.CodeWord(word);
      const SegmentWord before = trial.Word();
      trial.ApplyRule(*rule);
      changed += !SameFeatures(before, trial.Word(), b.alphabet.featmax);
      lengthChange += trial.Word().length - before.length;
    }
    if (changed < 2 || changed > 16 || std::abs(lengthChange) > 8) continue;
    if (answerer.waits != 0) {
      answerer.waits = 0;
      continue;
    }
    b.model.InsertRuleSorted(rule);
    ++kept;
  }
  b.model.NumberRules();
  if (kept < kRules) {
    b.problem = "too few well-behaved rules";
    return;
  }
  std::vector<const RuleRecord*> rules;
  for (const RuleRecord* r = b.model.RuleList; r != nullptr; r = r->next) rules.push_back(r);
  std::shuffle(rules.begin(), rules.end(), rng);
  for (int i = 0; i < 3; ++i) b.model.AppendOrder(b.model.EtymonOrthoList, rules[i]);
  for (int i = 0; i < kRules; ++i) {
    b.model.AppendOrder(b.model.PhonologicalList, rules[i]);
    if (i % 12 == 5) b.model.AppendOrder(b.model.PersistentList, rules[i]);
  }
  for (int i = 3; i < 6; ++i) b.model.AppendOrder(b.model.ReflexOrthoList, rules[i]);

  // Reflexes: the derived form where its letters spell it, so that most pairs are right and
  // the rest wrong, as in a model being built.
  Derivation derivation(quietWorld.world);
  RenderedWord rendered;
  for (int i = 0; static_cast<int>(b.etymons.size()) < kPairs; ++i) {
    const std::string etymon = testing::RandomWord(rng, b.alphabet, 4 + i % 9);
    answerer.waits = 0;
    derivation.Derive(etymon, 1);
    if (answerer.waits != 0) continue;
    RenderWord(derivation.Word(), derivation.Coding(), rendered);
    const std::string letters = rendered.letters.str();
    const bool spelled = !letters.empty() && letters.find('?') == std::string::npos;
    b.etymons.push_back(etymon);
    b.reflexes.push_back(spelled && i % 4 != 0 ? letters : etymon);
  }
  b.WritePairs();
}

void ReportBatch(benchmark::State& state, BatchWorld& b, double batchSeconds) {
  const double runs = static_cast<double>(state.iterations());
  const double pairs = static_cast<double>(b.etymons.size());
  state.counters["pairs_per_second"] =
      benchmark::Counter(pairs * runs, benchmark::Counter::kIsRate);
  const double engine = b.EngineSeconds();
  const double perRun = batchSeconds / std::max(1.0, runs);
  state.counters["engine_seconds"] = engine;
  state.counters["run_seconds"] = perRun;
  state.counters["outside_engine_percent"] = 100.0 * (perRun - engine) / perRun;
  const std::string good = b.dir.Read("GOOD.OUT"), bad = b.dir.Read("BAD.OUT");
  state.counters["okay"] = static_cast<double>(std::count(good.begin(), good.end(), '\n'));
  state.counters["wrong"] = static_cast<double>(std::count(bad.begin(), bad.end(), '\n'));
}

// Times whole Pair Batch runs, one per iteration, and reports them.
void TimePairBatches(benchmark::State& state, BatchWorld& b) {
  double seconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    b.PairBatch();
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
  }
  ReportBatch(state, b, seconds);
}

void BM_PairBatch100kPairs50Rules(benchmark::State& state) {
  BatchWorld b;
  BuildRandomModel(b);
  if (!b.problem.empty()) {
    state.SkipWithError(b.problem.c_str());
    return;
  }
  TimePairBatches(state, b);
}
BENCHMARK(BM_PairBatch100kPairs50Rules)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// ---- The shared realistic model: 20,000 pairs, every one right under its rules.

void BM_PeerPairBatch(benchmark::State& state) {
  BatchWorld b;
  if (const std::string problem = testing::LoadPeerModel(b); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return;
  }
  // The etymons and reflexes again, for the engine's share.
  const std::string pairs = b.dir.Read("PEER.PAR");
  testing::WordPairs split = testing::SplitPairs(pairs);
  b.etymons = std::move(split.etymons);
  b.reflexes = std::move(split.reflexes);

  TimePairBatches(state, b);
  if (!b.dir.Read("BAD.OUT").empty() || b.etymons.size() != 20000)
    state.SkipWithError("PEER: not every one of the 20,000 pairs was judged OKAY");
}
BENCHMARK(BM_PeerPairBatch)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kirvo
