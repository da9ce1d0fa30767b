// The shared realistic model PEER, read with the model's own readers from PEER.ALF, PEER.MAK
// and PEER.ORD (in the shared folder beside the source tree, or wherever KIRVO_PEER_DIR says), its
// 20,000 etymons derived as a pair batch run would. Before timing, every pair of PEER.PAR is
// judged: the rules derive each reflex, so a single wrong pair fails the benchmark.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BenchTerminal.h"
#include "engine/Derivation.h"
#include "model/AlphabetFile.h"
#include "model/DefaultAlphabet.h"
#include "model/MakeupReader.h"
#include "model/OrderFile.h"
#include "platform/DiskDirectory.h"
#include "support/PeerModel.h"
#include "ui/LoadingScreen.h"

namespace kirvo::bench {
namespace {

using testing::PeerDirectory;

struct PeerModel {
  NoTerminal terminal;
  Console console{terminal};
  DiskDirectory directory{PeerDirectory()};
  Session session;
  ModelCatalogue catalogue;
  Alphabet alphabet;
  LoadedModel model;
  World world{console, directory, session, catalogue, alphabet, model};
  LoadingScreen notices{world};
  std::vector<std::string> etymons, reflexes;
  std::string problem;

  PeerModel() {
    const auto alf = directory.ReadAll("PEER.ALF");
    const auto mak = directory.ReadAll("PEER.MAK");
    const auto ord = directory.ReadAll("PEER.ORD");
    const auto par = directory.ReadAll("PEER.PAR");
    if (!alf || !mak || !ord || !par) {
      problem = "PEER files not found in " + PeerDirectory();
      return;
    }
    catalogue.ModelName = "PEER";
    ParseAlphabetRecords(*alf, alphabet);
    FillWorkingCopies(alphabet);
    model.TakeMark();
    TextSource makeup(*mak);
    ReadMakeup(world, makeup, notices);
    model.ClearOrderLists();
    TextSource order(*ord);
    ReadOrder(world, order, notices);
    testing::WordPairs pairs = testing::SplitPairs(*par);
    etymons = std::move(pairs.etymons);
    reflexes = std::move(pairs.reflexes);
    session.batch = true;
    session.pairMode = true;
  }
};

void BM_DerivePeerPairs(benchmark::State& state) {
  PeerModel m;
  if (!m.problem.empty()) {
    state.SkipWithError(m.problem.c_str());
    return;
  }
  Derivation derivation(m.world);
  CountingSink sink;
  derivation.SetSink(&sink);
  std::size_t wrong = 0;
  for (std::size_t i = 0; i < m.etymons.size(); ++i) {
    derivation.Derive(m.etymons[i], static_cast<int>(i + 1));
    const SegmentWord derived = derivation.Word();
    derivation.CodeWord(m.reflexes[i]);
    for (const OrderNode* n = m.model.ReflexOrthoList.head; n != nullptr; n = n->next)
      derivation.ApplyRule(*n->rule);
    if (!SameFeatures(derived, derivation.Word(), m.alphabet.featmax)) ++wrong;
  }
  if (wrong != 0 || m.etymons.empty()) {
    const std::string why = std::to_string(wrong) + " of " + std::to_string(m.etymons.size()) +
                            " PEER pairs derived wrong";
    state.SkipWithError(why.c_str());
    return;
  }
  std::size_t i = 0;
  for (auto _ : state) {
    derivation.Derive(m.etymons[i], 1);
    if (++i == m.etymons.size()) i = 0;
    benchmark::DoNotOptimize(derivation.Word());
  }
  state.counters["words_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DerivePeerPairs);

}  // namespace
}  // namespace kirvo::bench
