// A derivation allocates nothing, whatever it shows: every global allocation made while words
// are derived is counted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/Derivation.h"
#include "platform/SpaceBarBackend.h"
#include "support/RandomModel.h"
#include "support/WorldAround.h"

namespace {
// Counts the global allocations made while a flag is on, then derives random words over random
// models and expects a count of zero. Each seed builds its own alphabet, model, console and
// engine, derives one word uncounted, and only then counts forty derivations. The replaced
// operators and the test share the counter and the flag as plain globals.
long gAllocations = 0;
bool gCounting = false;
}  // namespace

// The default array and nothrow forms of new end up here, so they are counted too.
void* operator new(std::size_t size) {
  if (gCounting) ++gAllocations;
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) std::abort();
  return p;
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace kirvo::testing {
namespace {

// A terminal with a key always ready, which itself allocates nothing.
using QuietTerminal = SpaceBarBackend;

class CountingSink : public DerivationSink {
 public:
  void ResultLine(std::string_view line) override { bytes += line.size(); }
  void TraceEntry(int, uint32_t) override { ++entries; }
  std::size_t bytes = 0, entries = 0;
};

TEST(NoAllocation, DerivationsAllocateNothingInAnyRun) {
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(seed);
    Rng rng(seed);
    Alphabet alphabet;
    RandomAlphabet(rng, alphabet);
    LoadedModel model;
    RandomModel(rng, alphabet, model, 12);
    Session session;
    // Seed 1 is a pair batch, seed 2 a singleton batch and seed 3 neither; six seeds in a row
    // cross these with the show flags off and on.
    session.batch = seed % 3 != 0;
    session.pairMode = seed % 3 == 1;
    session.showOrthographic = session.showPersistent = seed % 2 == 0;
    QuietTerminal terminal;
    Console console(terminal);
    testing::WorldAround around(console, session, alphabet, model);
    Derivation derivation(around.world);
    CountingSink sink;
    derivation.SetSink(&sink);
    std::vector<std::string> words;
    for (int i = 0; i < 40; ++i) words.push_back(RandomWord(rng, alphabet, i % 31));
    derivation.Derive(words[0], 1);  // prepares the rules

    gAllocations = 0;
    gCounting = true;
    for (const std::string& word : words) derivation.Derive(word, 1);
    gCounting = false;
    EXPECT_EQ(gAllocations, 0);
  }
}

}  // namespace
}  // namespace kirvo::testing
