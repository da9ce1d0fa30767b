#pragma once
// The Core Values of the letters ('#' and '='): the values by which the output of a run tells
// one letter from another. Letters are counted from 1, in the order of the letter row.
#include <optional>
#include <utility>
#include <vector>

#include "model/Model.h"

namespace kirvo {

// The letters that have a Core Value in no feature.
std::vector<int> LettersWithoutCoreValues(const Alphabet& alphabet);

// The first pair i < j (by i, then j) whose Core Values cannot tell them apart: every feature
// in which either has a Core Value gives both the same value, and there is such a feature.
std::optional<std::pair<int, int>> FirstDuplication(const Alphabet& alphabet);

}  // namespace kirvo
