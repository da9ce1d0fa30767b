#pragma once
// Seeded generator of random valid models: alphabets, rules of every line kind, order lists
// with all three sections and persistent rules, and words over the alphabet. "Valid" means
// what the makeup editor could have built and the makeup writer and reader carry unchanged:
// feature names of 2 to 8 characters that are no keyword, unique upper-case rule names that
// no order keyword begins, IF-lines whose Branching-type lines refer only to later labels
// and together reach every line, THEN labels below 100.
#include <random>
#include <string>

#include "model/Model.h"

namespace kirvo::testing {

using Rng = std::mt19937;

struct RandomModelShape {
  int minFeatures = 2, maxFeatures = kMaxFeatures;
  int minLetters = 2, maxLetters = kMaxLetters;
  int maxIfLines = 6;    // at most 26
  int maxThenLines = 4;  // at most 25
  // Word positions and offsets mostly stay near the word; now and then they take the
  // extreme values of their signed byte.
  bool extremeLocations = true;
  // Items of a Constant-type IF-line. More items make a rule apply at fewer places, as the
  // rules of a real model do (the benchmark wants that; the defaults keep every seed's
  // model as it was).
  int minIfItems = 1, maxIfItems = 3;
  // How often an IF-line that is no Branching-type line is of each kind, and how often a
  // bound of a Count-type line is a search.
  int constantWeight = 1, alphaWeight = 1, countWeight = 1;
  int searchBoundPercent = 35;
};

// Rules as a real model has them: IF-parts of up to three lines, mostly Constant-type lines
// of two to four items, few search bounds.
RandomModelShape RealModelShape();

// A random alphabet, working copies filled.
void RandomAlphabet(Rng& rng, Alphabet& alphabet, const RandomModelShape& shape = {});

// One rule with a random body, allocated in the model's arena but not linked.
const RuleRecord* RandomRule(Rng& rng, const Alphabet& alphabet, LoadedModel& model,
                             std::string_view name, const RandomModelShape& shape = {});

// ruleCount rules, linked and numbered, and random order lists over them.
void RandomModel(Rng& rng, const Alphabet& alphabet, LoadedModel& model, int ruleCount,
                 const RandomModelShape& shape = {});

// Random order lists over the rules in RuleList (any section may stay empty).
void RandomOrder(Rng& rng, LoadedModel& model);

// A word of the given length made of the alphabet's letters.
std::string RandomWord(Rng& rng, const Alphabet& alphabet, int length);

}  // namespace kirvo::testing
