#include "model/LineTables.h"

#include <algorithm>
#include <array>
#include <utility>

#include "model/LineDecoder.h"
#include "model/TokenCodes.h"
#include "model/TokenWalker.h"

namespace kirvo {

namespace {

// ---- The one cell of a search location's sign and feature

uint8_t FoldSearch(uint8_t sign, uint8_t feature) {
  return sign == code::kMinus ? static_cast<uint8_t>(feature + kMinusFeatureCell) : feature;
}

struct SearchCodes {
  uint8_t sign;
  uint8_t feature;
};

SearchCodes UnfoldSearch(uint8_t cell) {
  if (cell > kMinusFeatureCell)
    return {code::kMinus, static_cast<uint8_t>(cell - kMinusFeatureCell)};
  return {code::kPlus, cell};
}

// ---- Token lines to cells

// The cells of one line from cell 1, as many as it needs, whether a row can hold them or not.
struct LineCellCodes {
  std::vector<uint8_t> cells;
  std::vector<uint8_t> badSigns;  // codes found where a search location's sign belongs
  // Storing the cells gives back every code of the line; a bad sign's cell is no loss of
  // the cells' own, since the editor reports it.
  bool lossless = true;
};

// Writes each code into the cell the line kind's map gives it.
class CellWriter {
 public:
  void At(int cell, uint8_t c) {
    // A zero cell reads as no cell at all.
    if (c == 0) out_.lossless = false;
    Slot(cell) = c;
  }
  // After the last cell written: the codes of a line that has no map to follow.
  void Next(uint8_t c) { At(static_cast<int>(out_.cells.size()) + 1, c); }
  void Location(cells::Location at, const DecodedLocation& l) {
    At(at.type, l.type);
    if (!l.IsSearch()) {
      At(at.Value(), l.value);
    } else if (l.value != code::kPlus && l.value != code::kMinus) {
      out_.badSigns.push_back(l.value);
      Slot(at.Value()) = 0;
    } else {
      const uint8_t cell = FoldSearch(l.value, l.feature);
      const SearchCodes back = UnfoldSearch(cell);
      if (back.sign != l.value || back.feature != l.feature) out_.lossless = false;
      At(at.Value(), cell);
    }
  }
  LineCellCodes Take() { return std::move(out_); }

 private:
  uint8_t& Slot(int cell) {
    const auto n = static_cast<std::size_t>(cell);
    // The map places a line's cells in reading order, so each comes next.
    if (out_.cells.size() + 1 == n) return out_.cells.emplace_back();
    if (out_.cells.size() < n) out_.cells.resize(n);
    return out_.cells[n - 1];
  }
  LineCellCodes out_;
};

LineCellCodes CellsOf(const DecodedLine& l) {
  CellWriter w;
  if (!l.complete) {
    // Cut short or of no known kind, it has no operands to place: its codes as they come
    // (such a rule does not fit, and the editor does not open it).
    for (const TokenNode* p = l.first; p != l.next; p = p->next) w.Next(p->code);
    return w.Take();
  }
  w.At(cells::kLabel, l.label);
  w.At(cells::kGlosstype, l.glosstype);
  switch (l.glosstype) {
    case code::kConstant: {
      int n = 0;
      for (const DecodedItem& item : l.Items()) {
        const cells::Group g = cells::GroupAt(n++);
        w.At(g.sign, item.sign);
        w.At(g.feature, item.feature);
        w.Location(g.location, item.location);
      }
      break;
    }
    case code::kAlpha:
      w.At(cells::kAlpha.featureA, l.featureA);
      w.Location(cells::kAlpha.locationA, l.locationA);
      w.At(cells::kAlpha.relation, l.relation);
      w.At(cells::kAlpha.featureB, l.featureB);
      w.Location(cells::kAlpha.locationB, l.locationB);
      break;
    case code::kCount:
      w.At(cells::kCount.sign, l.sign);
      w.At(cells::kCount.feature, l.featureA);
      w.Location(cells::kCount.from, l.locationA);
      w.Location(cells::kCount.to, l.locationB);
      w.At(cells::kCount.comparison, l.comparison);
      w.At(cells::kCount.count, l.count);
      break;
    case code::kBranching:
      w.At(cells::kBranching.refA, l.refA);
      w.At(cells::kBranching.conjunction, l.conjunction);
      w.At(cells::kBranching.refB, l.refB);
      break;
    case code::kInsert:
      w.At(cells::kInsert.letter, l.letter);
      w.Location(cells::kInsert.location, l.locationA);
      break;
    case code::kDelete:
      w.Location(cells::kDelete.location, l.locationA);
      break;
    case code::kSwap:
      w.Location(cells::kSwap.a, l.locationA);
      w.Location(cells::kSwap.b, l.locationB);
      break;
  }
  return w.Take();
}

// THEN-line n, or 0 for a label that numbers none.
int ThenNumber(uint8_t label) {
  return code::IsThenLabel(label) ? label - code::kThenLabelBase : 0;
}

void Place(LineCells& row, const DecodedLine& line, std::vector<uint8_t>& badSigns) {
  LineCellCodes codes = CellsOf(line);
  row = LineCells{};
  const std::size_t n = std::min<std::size_t>(codes.cells.size(), kLineCells);
  std::copy_n(codes.cells.begin(), n, row.begin() + 1);
  badSigns.insert(badSigns.end(), codes.badSigns.begin(), codes.badSigns.end());
}

// ---- Cells to token lines

// Pushes the line so that the list reads it in front of what it held.
void PushLine(LoadedModel& model, TokenNode*& list, const LineCells& row) {
  // Every cell gives at most two codes.
  std::array<uint8_t, 2 * kLineCells> codes;
  std::size_t count = 0;
  for (int cell = 1; cell <= kLineCells; ++cell) {
    const uint8_t c = row[cell];
    // A zero cell is no code: the reader never stores a 0 (it skips such bytes, an INSERT
    // letter too) and the editor makes none, and a rule holding one is not opened.
    if (c == 0) continue;
    codes[count++] = c;
    // Only a 75 can be a search's; a letter or a location value may be one too.
    if (c == code::kSearch && WhatCellHolds(row, cell) == CellHolds::kSearchSign &&
        cell < kLineCells && row[cell + 1] != 0) {
      const SearchCodes search = UnfoldSearch(row[++cell]);
      codes[count++] = search.sign;
      codes[count++] = search.feature;
    }
  }
  while (count > 0) PushToken(model, list, codes[--count]);
}

// ---- Fit

TableFit CheckPart(const TokenNode* list, bool ifPart) {
  std::array<bool, 256> seen{};
  std::vector<uint8_t> labels;
  for (const DecodedLine& line : SplitLines(list)) {
    if (!line.complete ||
        !(ifPart ? IsIfGlosstype(line.glosstype) : IsThenGlosstype(line.glosstype)))
      return TableFit::kFaultyList;
    if (ifPart && !code::IsIfLabel(line.label)) return TableFit::kFaultyList;
    const int n = ThenNumber(line.label);
    if (!ifPart && (n < 1 || n > kEditorLineLimit)) return TableFit::kThenNumberTooHigh;
    if (seen[line.label]) return TableFit::kLabelTwice;
    seen[line.label] = true;
    const LineCellCodes codes = CellsOf(line);
    if (codes.cells.size() > kLineCells) return TableFit::kLineTooLong;
    if (!codes.lossless) return TableFit::kFaultyList;
    labels.push_back(line.label);
  }
  const int count = static_cast<int>(labels.size());
  for (int i = 0; i < count; ++i) {
    const uint8_t expected = ifPart ? static_cast<uint8_t>(count - i) : code::ThenLabel(i + 1);
    if (labels[i] != expected) return TableFit::kLinesOutOfOrder;
  }
  return TableFit::kFits;
}

}  // namespace

CellHolds WhatCellHolds(const LineCells& line, int cell) {
  if (cell < 1 || cell > kLineCells || line[cell] == 0) return CellHolds::kNothing;
  const CellHolds holds = WhatCellHolds(line[cells::kGlosstype], cell);
  if (holds == CellHolds::kLocationType && line[cell] == code::kSearch)
    return CellHolds::kSearchSign;
  if (holds == CellHolds::kLocationValue && line[cell - 1] == code::kSearch)
    return CellHolds::kSearchFeature;
  return holds;
}

TableFit CheckTableFit(const RuleRecord& rule) {
  const TableFit ifFit = CheckPart(rule.ifLines, true);
  return ifFit != TableFit::kFits ? ifFit : CheckPart(rule.thenLines, false);
}

std::vector<uint8_t> LoadLineTables(const RuleRecord& rule, LineTables& tables) {
  tables = LineTables{};
  std::vector<uint8_t> badSigns;
  for (const DecodedLine& line : SplitLines(rule.ifLines)) {
    if (!code::IsIfLabel(line.label)) continue;
    Place(tables.IfTable[line.label], line, badSigns);
    tables.IfCount = std::min(tables.IfCount + 1, kTableRows);
  }
  for (const DecodedLine& line : SplitLines(rule.thenLines)) {
    const int n = ThenNumber(line.label);
    if (n >= 1 && n <= kTableRows) Place(tables.ThenTable[n], line, badSigns);
  }
  return badSigns;
}

void StoreLineTables(LoadedModel& model, const RuleRecord* rule, const LineTables& tables) {
  TokenNode* ifList = nullptr;
  // Line A first, so that it ends up last.
  const int ifCount = std::clamp(tables.IfCount, 0, kTableRows);
  for (int row = 1; row <= ifCount; ++row)
    if (tables.IfTable[row][cells::kLabel] != 0) PushLine(model, ifList, tables.IfTable[row]);
  TokenNode* thenList = nullptr;
  for (int row = kEditorLineLimit; row >= 1; --row)
    if (tables.ThenTable[row][cells::kLabel] != 0) PushLine(model, thenList, tables.ThenTable[row]);
  model.ReplaceLines(rule, ifList, thenList);
}

void RuleBeingEdited::Incorporate(LoadedModel& model) {
  StoreLineTables(model, rule, *tables);
  if (!linked) model.LinkRule(rule);
  loaded = *tables;
  linked = true;
}

}  // namespace kirvo
