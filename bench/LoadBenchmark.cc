// Reading a makeup of many small rules and an order that names every one of them, from
// memory, as loading a model does. The names come in a scrambled order, as a makeup written
// by hand has them, so every rule has to find its own place among those read before it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "BenchTerminal.h"
#include "model/DefaultAlphabet.h"
#include "model/MakeupReader.h"
#include "model/OrderFile.h"
#include "platform/DiskDirectory.h"
#include "support/ScratchDir.h"
#include "ui/LoadingScreen.h"

namespace kirvo::bench {
namespace {

// The k-th of n names, n prime to the multiplier, so that k = 0..n-1 gives every name once.
std::string RuleName(uint64_t k, uint64_t n) {
  return "R" + std::to_string((k * 7919 + 13) % n);
}

struct GeneratedModel {
  std::string makeup, order;

  explicit GeneratedModel(int rules) {
    const auto n = static_cast<uint64_t>(rules);
    order = "ORTHOGRAPHIC\r\nPHONOLOGICAL\r\n";
    for (uint64_t k = 0; k < n; ++k) {
      const std::string name = RuleName(k, n);
      if (k > 0) makeup += "\r\n";
      makeup += name + "  \r\nA:  -voice(*) +cons(*+1) \r\n1:  +voice(*) \r\nEND " + name + "\r\n";
      if (k % 7 == 3) order += "    PERSISTENT\r\n";
      order += "  " + name + "\r\n";
    }
    order += "ORTHOGRAPHIC\r\n";
  }
};

// A console that shows nothing, as the loading screens cost a real terminal nothing either.
struct LoadingWorld {
  NoTerminal terminal;
  Console console{terminal};
  testing::ScratchDir dir;
  DiskDirectory directory{dir.Path()};
  Session session;
  ModelCatalogue catalogue;
  Alphabet alphabet;
  LoadedModel model;
  World world{console, directory, session, catalogue, alphabet, model};
  LoadingScreen notices{world};

  LoadingWorld() {
    catalogue.ModelName = "BENCH";
    DefaultAlphabet(alphabet, "BENCH");
    FillWorkingCopies(alphabet);
    model.TakeMark();
  }
};

void BM_LoadMakeupAndOrder(benchmark::State& state) {
  const int rules = static_cast<int>(state.range(0));
  const GeneratedModel files(rules);
  LoadingWorld w;
  std::size_t loaded = 0, ordered = 0;
  for (auto _ : state) {
    w.model.Release();
    TextSource makeup(files.makeup);
    ReadMakeup(w.world, makeup, w.notices);
    w.model.ClearOrderLists();
    TextSource order(files.order);
    ReadOrder(w.world, order, w.notices);
    loaded = w.model.RuleCount;
    ordered = 0;
    for (const OrderNode* node = w.model.PhonologicalList.head; node; node = node->next) ++ordered;
  }
  if (loaded != static_cast<std::size_t>(rules) || ordered != loaded)
    state.SkipWithError("not every rule was loaded and ordered");
  state.SetItemsProcessed(state.iterations() * rules);
  state.SetBytesProcessed(state.iterations() *
                          static_cast<int64_t>(files.makeup.size() + files.order.size()));
}
BENCHMARK(BM_LoadMakeupAndOrder)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(60'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kirvo::bench
