// The engine against the literal evaluator on seeded random models and words: the derived
// word, every step line, the trace, the affected flags, and everything shown on the screen
// or waited for, must agree on every derivation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "LiteralEvaluator.h"
#include "engine/Derivation.h"
#include "model/TokenWalker.h"
#include "support/RandomModel.h"
#include "support/WorldAround.h"

namespace kirvo::testing {
namespace {

// Keys without end; remembers how often it was asked and what the rows above the cursor
// (where a message has just been written) showed each time.
class EndlessKeys : public ConsoleBackend {
 public:
  void Present(const Screen& screen, const CursorState& cursor) override {
    shown_ = &screen;
    cursor_ = cursor;
  }
  PcKey WaitKey() override {
    ++waits;
    for (int r = std::max(1, cursor_.row - 2); r <= cursor_.row; ++r)
      for (int c = 1; c <= Screen::kColumns; ++c)
        digest = digest * 1099511628211ull + shown_->At(c, r).ch * 256u + shown_->At(c, r).attr;
    digest = digest * 31 + static_cast<uint64_t>(cursor_.column * 100 + cursor_.row);
    return PcKey{' ', 0};
  }
  std::optional<PcKey> PollKey() override { return std::nullopt; }
  void Sleep(int) override {}
  void Bell() override {}

  uint64_t waits = 0;
  uint64_t digest = 0;

 private:
  const Screen* shown_ = nullptr;  // the console's own screen, presented before every wait
  CursorState cursor_;
};

struct Outcome {
  std::vector<std::string> lines;
  std::vector<std::pair<int, uint32_t>> trace;
  std::vector<bool> affected;
  std::vector<std::array<uint8_t, 26>> segments;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

class Recorder : public DerivationSink {
 public:
  explicit Recorder(Outcome& out) : out_(out) {}
  void ResultLine(std::string_view line) override { out_.lines.emplace_back(line); }
  void TraceEntry(int word, uint32_t rule) override { out_.trace.emplace_back(word, rule); }

 private:
  Outcome& out_;
};

int Uniform(Rng& rng, int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(rng);
}
bool Chance(Rng& rng, int percent) {
  return Uniform(rng, 1, 100) <= percent;
}

// Codes that mean something somewhere, and their neighbours, so that a mutation usually
// lands on a code that a guard or a boundary looks at.
uint8_t TroubleCode(Rng& rng) {
  static const uint8_t kCodes[] = {0,   1,   2,   26,  27,  28,  29,  30,  31,  53,  54,  59,
                                   60,  61,  71,  72,  73,  74,  75,  76,  81,  82,  83,  90,
                                   91,  92,  93,  94,  100, 101, 111, 112, 113, 114, 115, 116,
                                   117, 118, 121, 122, 123, 140, 141, 142, 166, 167, 201, 255};
  if (Chance(rng, 20)) return static_cast<uint8_t>(Uniform(rng, 0, 255));
  return kCodes[Uniform(rng, 0, static_cast<int>(sizeof kCodes) - 1)];
}

// Faults of every kind a damaged makeup file or a careless edit could leave behind: changed
// codes, lists cut short, codes added or dropped, persistent rules out of step with the
// phonological section, features beyond featmax.
void Damage(Rng& rng, Alphabet& alphabet, LoadedModel& model) {
  for (const RuleRecord* r = model.RuleList; r != nullptr; r = r->next) {
    std::vector<uint8_t> parts[2] = {ListCodes(r->ifLines), ListCodes(r->thenLines)};
    for (std::vector<uint8_t>& codes : parts) {
      for (int round = Uniform(rng, 0, 2); round > 0; --round) {
        if (codes.empty()) break;
        const auto at = codes.begin() + Uniform(rng, 0, static_cast<int>(codes.size()) - 1);
        switch (Uniform(rng, 0, 3)) {
          case 0:
            *at = TroubleCode(rng);
            break;
          case 1:
            codes.erase(at, codes.end());
            break;
          case 2:
            codes.insert(at, TroubleCode(rng));
            break;
          default:
            codes.erase(at);
        }
      }
    }
    model.ReplaceLines(r, List(model, parts[0]), List(model, parts[1]));
  }
  if (Chance(rng, 20) && model.RuleList != nullptr)
    model.AppendOrder(model.PersistentList, model.RuleList);
  if (Chance(rng, 20) && alphabet.featmax > 1) {
    alphabet.featmax = Uniform(rng, 1, alphabet.featmax - 1);
    ++alphabet.revision;
  }
}

class Differential : public ::testing::Test {
 protected:
  // Runs words through one model both ways; false at the first disagreement.
  void RunModel(uint32_t seed, bool damaged) {
    Rng rng(seed);
    RandomModelShape shape;
    switch (seed % 3) {
      case 1:  // rules as a real model has them, as the benchmark uses
        shape = RealModelShape();
        break;
      case 2:  // long rules: deep Branching trees, long Constant-type lines
        shape.maxIfLines = 26;
        shape.maxThenLines = 8;
        shape.maxIfItems = 8;
        break;
      default:
        break;
    }
    if (damaged) {
      shape.maxFeatures = 12;
      shape.maxLetters = 20;
    }
    Alphabet alphabet;
    RandomAlphabet(rng, alphabet, shape);
    LoadedModel model;
    RandomModel(rng, alphabet, model, Uniform(rng, 1, damaged ? 8 : 16), shape);
    if (damaged) Damage(rng, alphabet, model);

    Session session;
    session.batch = true;
    EndlessKeys engineKeys, literalKeys;
    Console engineConsole(engineKeys), literalConsole(literalKeys);
    WorldAround engineWorld(engineConsole, session, alphabet, model);
    WorldAround literalWorld(literalConsole, session, alphabet, model);
    Derivation engine(engineWorld.world);
    LiteralEvaluator literal(literalWorld.world);

    const int words = damaged ? 6 : 12;
    for (int n = 1; n <= words; ++n) {
      session.pairMode = Chance(rng, 30);
      session.showOrthographic = Chance(rng, 50);
      session.showPersistent = Chance(rng, 50);
      session.ColourDisplay = Chance(rng, 50);
      std::string word = RandomWord(rng, alphabet, Uniform(rng, 0, damaged ? 10 : 30));
      if (damaged && Chance(rng, 10) && !word.empty()) word[0] = '\x01';
      SCOPED_TRACE("seed " + std::to_string(seed) + " word " + std::to_string(n));

      std::vector<bool> before;
      for (const RuleRecord* r = model.RuleList; r != nullptr; r = r->next)
        before.push_back(r->affected);
      Outcome fromEngine, fromLiteral;
      Recorder engineSink(fromEngine), literalSink(fromLiteral);
      engine.SetSink(&engineSink);
      literal.SetSink(&literalSink);

      engine.Derive(word, n);
      for (const RuleRecord* r = model.RuleList; r != nullptr; r = r->next)
        fromEngine.affected.push_back(r->affected);
      const SegmentWord& derived = engine.Word();
      for (int p = 1; p <= derived.length; ++p) {
        std::array<uint8_t, 26> values{};
        for (int f = -2; f <= 23; ++f) values[f + 2] = derived.At(p).Value(f) ? 1 : 0;
        fromEngine.segments.push_back(values);
      }

      int i = 0;
      for (const RuleRecord* r = model.RuleList; r != nullptr; r = r->next)
        r->affected = before[i++];
      literal.Derive(word, n);
      for (const RuleRecord* r = model.RuleList; r != nullptr; r = r->next)
        fromLiteral.affected.push_back(r->affected);
      for (int p = 1; p <= literal.Word().length; ++p)
        fromLiteral.segments.push_back(literal.Word().segments[p].values);

      ++derivations_;
      ASSERT_EQ(fromEngine.lines, fromLiteral.lines);
      ASSERT_EQ(fromEngine.trace, fromLiteral.trace);
      ASSERT_EQ(fromEngine.affected, fromLiteral.affected);
      ASSERT_EQ(fromEngine.segments, fromLiteral.segments);
      ASSERT_EQ(engineKeys.waits, literalKeys.waits);
      ASSERT_EQ(engineKeys.digest, literalKeys.digest);
      ASSERT_TRUE(engineConsole.screen() == literalConsole.screen())
          << "engine:\n"
          << engineConsole.screen().Text() << "literal:\n"
          << literalConsole.screen().Text();
      ASSERT_EQ(engineConsole.WhereX(), literalConsole.WhereX());
      ASSERT_EQ(engineConsole.WhereY(), literalConsole.WhereY());
    }
  }

  int derivations_ = 0;
};

TEST_F(Differential, ValidModelsDeriveAlikeBothWays) {
  for (uint32_t seed = 1; seed <= 800; ++seed) {
    RunModel(seed, false);
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(derivations_, 800 * 12);
}

TEST_F(Differential, DamagedModelsShowTheSameGuardsBothWays) {
  for (uint32_t seed = 1; seed <= 1000; ++seed) {
    RunModel(1000000 + seed, true);
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(derivations_, 1000 * 6);
}

}  // namespace
}  // namespace kirvo::testing
