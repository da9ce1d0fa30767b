// Derivation speed. Seeded words through a seeded 50-rule model over the default alphabet,
// whose rules use every line kind and stand in all three order sections, four of them
// persistent. The rules are random, shaped as the rules of a real model are: IF-parts of up
// to three lines, mostly Constant-type lines of two to four items, each rule changing only
// some words. BM_Derive50Rules is a pair batch run: nothing is shown, every change of a
// phonological rule is traced.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BenchTerminal.h"
#include "engine/Derivation.h"
#include "engine/LiteralEvaluator.h"
#include "model/DefaultAlphabet.h"
#include "support/RandomModel.h"
#include "support/WorldAround.h"

namespace kirvo::bench {
namespace {

constexpr int kRules = 50;
constexpr int kWords = 1024;
constexpr int kPersistent = 4;

// One model for every benchmark, whatever its word length.
struct BenchModel {
  NoTerminal terminal;
  Console console{terminal};
  Session session;
  Alphabet alphabet;
  LoadedModel model;
  std::string problem;  // why the model is unfit, if it is

  BenchModel() {
    testing::Rng rng(20240611);
    DefaultAlphabet(alphabet, "BENCH");
    FillWorkingCopies(alphabet);
    session.batch = true;
    session.pairMode = true;
    ChooseRules(rng);

    std::vector<const RuleRecord*> rules;
    for (const RuleRecord* r = model.RuleList; r != nullptr; r = r->next) rules.push_back(r);
    std::shuffle(rules.begin(), rules.end(), rng);
    for (int i = 0; i < 3; ++i) model.AppendOrder(model.EtymonOrthoList, rules[i]);
    std::set<int> persistent;
    while (static_cast<int>(persistent.size()) < kPersistent)
      persistent.insert(std::uniform_int_distribution<int>(0, kRules - 1)(rng));
    for (int i = 0; i < kRules; ++i) {
      model.AppendOrder(model.PhonologicalList, rules[i]);
      if (persistent.count(i)) model.AppendOrder(model.PersistentList, rules[i]);
    }
    for (int i = 3; i < 6; ++i) model.AppendOrder(model.ReflexOrthoList, rules[i]);
    CheckEveryLineKind();
  }

  static BenchModel& Shared() {
    static const std::unique_ptr<BenchModel> shared = std::make_unique<BenchModel>();
    return *shared;
  }

  std::vector<std::string> Words(int length) const {
    testing::Rng rng(static_cast<uint32_t>(7919 * length));
    std::vector<std::string> words;
    for (int i = 0; i < kWords; ++i) words.push_back(testing::RandomWord(rng, alphabet, length));
    return words;
  }

  // Candidates are tried on sample words of every length and kept when they change some of
  // them (2 to 8 in 64), neither empty words nor blow them up, and never meet the INSERT
  // caution, which would stop a real run for a key.
  void ChooseRules(testing::Rng& rng) {
    const testing::RandomModelShape shape = testing::RealModelShape();
    constexpr int kSamples = 64;
    std::vector<std::string> samples;
    for (int i = 0; i < kSamples; ++i)
      samples.push_back(testing::RandomWord(rng, alphabet, 4 + i % 27));
    testing::WorldAround around(console, session, alphabet, model);
    Derivation trial(around.world);
    int candidate = 0;
    int kept = 0;
    while (kept < kRules && candidate < 100000) {
      const std::string name = "RULE" + std::to_string(++candidate);
      const RuleRecord* rule = testing::RandomRule(rng, alphabet, model, name, shape);
      int changed = 0, lengthChange = 0;
      const long waitsBefore = terminal.waits;
      for (const std::string& word : samples) {
        trial.CodeWord(word);
        const SegmentWord before = trial.Word();
        trial.ApplyRule(*rule);
        if (!SameFeatures(before, trial.Word(), alphabet.featmax)) ++changed;
        lengthChange += trial.Word().length - before.length;
      }
      if (changed < kSamples / 32 || changed > kSamples / 8) continue;
      if (std::abs(lengthChange) > kSamples / 8 || terminal.waits != waitsBefore) continue;
      model.InsertRuleSorted(rule);
      ++kept;
    }
    model.NumberRules();
    if (kept < kRules) problem = "too few well-behaved rules";
  }

  void CheckEveryLineKind() {
    PreparedRules prepared;
    prepared.Prepare(model, alphabet);
    std::set<int> ifKinds, thenKinds;
    for (const RuleRecord* r = model.RuleList; r != nullptr; r = r->next) {
      const PreparedRule& rule = prepared.Rule(prepared.IndexOf(r));
      for (uint32_t i = 0; i < rule.ifCount; ++i)
        ifKinds.insert(static_cast<int>(prepared.If(rule.firstIf + i).kind));
      for (uint32_t i = 0; i < rule.thenCount; ++i)
        thenKinds.insert(static_cast<int>(prepared.Then(rule.firstThen + i).kind));
    }
    if (ifKinds.size() != 4 || thenKinds.size() != 5) problem = "a line kind is missing";
    if (model.PersistentList.empty() || model.EtymonOrthoList.empty() ||
        model.ReflexOrthoList.empty())
      problem = "an order section is empty";
  }
};

template <class Evaluator>
void DeriveWords(benchmark::State& state, bool pairRun) {
  BenchModel& m = BenchModel::Shared();
  if (!m.problem.empty()) {
    state.SkipWithError(m.problem.c_str());
    return;
  }
  m.session.pairMode = pairRun;
  const std::vector<std::string> words = m.Words(static_cast<int>(state.range(0)));
  testing::WorldAround around(m.console, m.session, m.alphabet, m.model);
  Evaluator evaluator(around.world);
  CountingSink sink;
  evaluator.SetSink(&sink);
  std::size_t i = 0;
  for (auto _ : state) {
    evaluator.Derive(words[i++ % kWords], 1);
    benchmark::DoNotOptimize(evaluator.Word());
  }
  const double derived = static_cast<double>(state.iterations());
  state.counters["words_per_second"] = benchmark::Counter(derived, benchmark::Counter::kIsRate);
  state.counters["changes_per_word"] = static_cast<double>(sink.entries) / std::max(derived, 1.0);
}

void BM_Derive50Rules(benchmark::State& state) {
  DeriveWords<Derivation>(state, true);
}
BENCHMARK(BM_Derive50Rules)->Arg(8)->Arg(30);

// A singleton batch run: every change is rendered into a result line.
void BM_Derive50RulesSingleton(benchmark::State& state) {
  DeriveWords<Derivation>(state, false);
}
BENCHMARK(BM_Derive50RulesSingleton)->Arg(8)->Arg(30);

// Decoding the token lists of the whole model into prepared records, as after every edit.
void BM_Prepare50Rules(benchmark::State& state) {
  BenchModel& m = BenchModel::Shared();
  if (!m.problem.empty()) {
    state.SkipWithError(m.problem.c_str());
    return;
  }
  PreparedRules prepared;
  for (auto _ : state) {
    prepared.Prepare(m.model, m.alphabet);
    benchmark::DoNotOptimize(prepared.Rule(0));
  }
}
BENCHMARK(BM_Prepare50Rules);

// The literal evaluator of the differential test, for comparison.
void BM_Literal50Rules(benchmark::State& state) {
  DeriveWords<testing::LiteralEvaluator>(state, true);
}
BENCHMARK(BM_Literal50Rules)->Arg(8)->Arg(30);

}  // namespace
}  // namespace kirvo::bench
