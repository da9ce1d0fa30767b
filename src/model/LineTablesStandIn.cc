// STAND-IN, to be deleted at integration: the line tables are written on another branch.
// Only what the rule-line editor's tests need, done the plainest way.
#include <set>

#include "model/LineTables.h"
#include "model/TokenCodes.h"
#include "model/TokenWalker.h"

namespace kirvo {

namespace {

// Cells of one table filled from a list; THEN labels go to row label - 200.
void Fill(const TokenNode* list, bool ifPart, LineTable& table, int* count,
          std::vector<uint8_t>& faults) {
  LineCells* line = nullptr;
  int cell = 0;
  uint8_t previous = 0;
  int searchState = 0;  // 1: a sign is due, 2: a feature is due (2 minus: 3)
  for (const TokenNode* n = list; n != nullptr; n = n->next) {
    const uint8_t c = n->code;
    const bool starts = ifPart ? code::IsIfLabel(c) : (c > 200 && c <= 226);
    // The byte after an INSERT and the codes due after a search's 75 belong to the current line,
    // so having the value of a label must not make them open a new one.
    if ((starts && previous != code::kInsert && searchState == 0) || line == nullptr ||
        cell == kLineCells) {
      const int row = ifPart ? c : c - 200;
      // A label without a row ends the walk, so the rest of the list is left out too, even lines
      // that would have had a row.
      if (row < 1 || row > kTableRows) return;
      // The row is blanked before it is filled, so of two lines with one label the one later in
      // the list stays; IfCount counts both IF-lines.
      line = &table[row];
      *line = LineCells{};
      cell = 0;
      if (count != nullptr) ++*count;
    }
    if (searchState == 1) {
      // The sign gets no cell of its own but is folded into the feature: 75, minus, 5 becomes the
      // cells 75, 205.
      searchState = c == code::kPlus ? 2 : c == code::kMinus ? 3 : 0;
      // The skipped cell keeps its 0, and the code after it is read as an ordinary one, no longer
      // as a feature.
      if (searchState == 0) {
        faults.push_back(c);
        ++cell;
      }
      previous = c;
      continue;
    }
    uint8_t stored = c;
    if (searchState == 3) stored = static_cast<uint8_t>(c + kMinusFeatureCell);
    searchState = 0;
    (*line)[++cell] = stored;
    if (ifPart && c == code::kSearch) searchState = 1;
    previous = stored;
  }
}

}  // namespace

std::vector<uint8_t> LoadLineTables(const RuleRecord& rule, LineTables& tables) {
  // Fill only adds to IfCount and touches only the rows it meets, so both tables must start empty.
  tables = LineTables{};
  std::vector<uint8_t> faults;
  Fill(rule.ifLines, true, tables.IfTable, &tables.IfCount, faults);
  Fill(rule.thenLines, false, tables.ThenTable, nullptr, faults);
  return faults;
}

void StoreLineTables(LoadedModel& model, const RuleRecord* rule, const LineTables& tables) {
  TokenNode* ifLines = nullptr;
  for (int row = 1; row <= kTableRows; ++row) {
    if (tables.IfTable[row][1] == 0) continue;
    const LineCells& line = tables.IfTable[row];
    for (int c = kLineCells; c >= 1; --c) {
      if (line[c] == 0) continue;
      // A 205 after a 75 pushes 5, then minus, and the next pass pushes the 75, which reads 75,
      // minus, 5 from the head.
      if (c > 1 && line[c - 1] == code::kSearch) {
        const bool minus = line[c] > kMinusFeatureCell;
        PushToken(model, ifLines,
                  static_cast<uint8_t>(minus ? line[c] - kMinusFeatureCell : line[c]));
        PushToken(model, ifLines, minus ? code::kMinus : code::kPlus);
      } else {
        PushToken(model, ifLines, line[c]);
      }
    }
  }
  TokenNode* thenLines = nullptr;
  for (int row = kEditorLineLimit; row >= 1; --row) {
    if (tables.ThenTable[row][1] == 0) continue;
    for (int c = kLineCells; c >= 1; --c)
      if (tables.ThenTable[row][c] != 0) PushToken(model, thenLines, tables.ThenTable[row][c]);
  }
  model.ReplaceLines(rule, ifLines, thenLines);
}

// The IF-lines are checked before the THEN-lines and the first trouble met is returned, so a rule
// with several reports just one.
TableFit CheckTableFit(const RuleRecord& rule) {
  for (bool ifPart : {true, false}) {
    std::set<int> labels;
    for (const DecodedLine& l : SplitLines(ifPart ? rule.ifLines : rule.thenLines)) {
      if (!l.complete) return TableFit::kFaultyList;
      int cells = 0;
      for (const TokenNode* n = l.first; n != l.next; n = n->next) ++cells;
      if (ifPart && l.glosstype == code::kCount) {
        // A search's sign shares its feature's cell, so a Count-type line of 12 codes with two
        // searches needs 10 cells.
        if (l.locationA.IsSearch()) --cells;
        if (l.locationB.IsSearch()) --cells;
      }
      if (cells > kLineCells) return TableFit::kLineTooLong;
      if (!ifPart && (l.label <= 200 || l.label > 200 + kEditorLineLimit))
        return TableFit::kThenNumberTooHigh;
      if (!labels.insert(l.label).second) return TableFit::kLabelTwice;
    }
  }
  return TableFit::kFits;
}

}  // namespace kirvo
