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

class CellWriter {
 public:
  void Code(uint8_t c) {
    // A zero cell reads as no cell at all.
    if (c == 0) out_.lossless = false;
    out_.cells.push_back(c);
  }
  void Location(const DecodedLocation& l) {
    Code(l.type);
    if (!l.IsSearch()) {
      Code(l.value);
    } else if (l.value != code::kPlus && l.value != code::kMinus) {
      out_.badSigns.push_back(l.value);
      out_.cells.push_back(0);
    } else {
      const uint8_t cell = FoldSearch(l.value, l.feature);
      const SearchCodes back = UnfoldSearch(cell);
      if (back.sign != l.value || back.feature != l.feature) out_.lossless = false;
      Code(cell);
    }
  }
  LineCellCodes Take() { return std::move(out_); }

 private:
  LineCellCodes out_;
};

LineCellCodes CellsOf(const DecodedLine& l) {
  CellWriter w;
  if (!l.complete) {
    // Cut short or of no known kind, it has no operands to place: its codes as they come
    // (such a rule does not fit, and the editor does not open it).
    for (const TokenNode* p = l.first; p != l.next; p = p->next) w.Code(p->code);
    return w.Take();
  }
  w.Code(l.label);
  w.Code(l.glosstype);
  switch (l.glosstype) {
    case code::kConstant:
      for (const DecodedItem& item : l.Items()) {
        w.Code(item.sign);
        w.Code(item.feature);
        w.Location(item.location);
      }
      break;
    case code::kAlpha:
      w.Code(l.featureA);
      w.Location(l.locationA);
      w.Code(l.relation);
      w.Code(l.featureB);
      w.Location(l.locationB);
      break;
    case code::kCount:
      w.Code(l.sign);
      w.Code(l.featureA);
      w.Location(l.locationA);
      w.Location(l.locationB);
      w.Code(l.comparison);
      w.Code(l.count);
      break;
    case code::kBranching:
      w.Code(l.refA);
      w.Code(l.conjunction);
      w.Code(l.refB);
      break;
    case code::kInsert:
      w.Code(l.letter);
      w.Location(l.locationA);
      break;
    case code::kDelete:
      w.Location(l.locationA);
      break;
    case code::kSwap:
      w.Location(l.locationA);
      w.Location(l.locationB);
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
    if (c == code::kSearch && IsLocationTypeCell(row[2], cell) && cell < kLineCells &&
        row[cell + 1] != 0) {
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

bool IsLocationTypeCell(uint8_t glosstype, int cell) {
  switch (glosstype) {
    case code::kConstant:  // groups of sign, feature, location from cell 3
      return cell >= 5 && (cell - 5) % 4 == 0;
    case code::kAlpha:
      return cell == 4 || cell == 8;
    case code::kCount:
      return cell == 5 || cell == 7;
    case code::kInsert:
      return cell == 4;
    case code::kDelete:
      return cell == 3;
    case code::kSwap:
      return cell == 3 || cell == 5;
    default:
      return false;
  }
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
    if (tables.IfTable[row][1] != 0) PushLine(model, ifList, tables.IfTable[row]);
  TokenNode* thenList = nullptr;
  for (int row = kEditorLineLimit; row >= 1; --row)
    if (tables.ThenTable[row][1] != 0) PushLine(model, thenList, tables.ThenTable[row]);
  model.ReplaceLines(rule, ifList, thenList);
}

void RuleBeingEdited::Incorporate(LoadedModel& model) {
  StoreLineTables(model, rule, *tables);
  if (!linked) model.LinkRule(rule);
  loaded = *tables;
  linked = true;
}

}  // namespace kirvo
