#pragma once
// The model in memory: alphabet tables, rules with their token lists, order lists, the
// catalogue of models on disk, and the shared session values. Each lives in one explicit
// object with one owner; screens and runs get them through the World context.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/Arena.h"
#include "platform/BoundedString.h"

namespace kirvo {

inline constexpr int kMaxFeatures = 23;
inline constexpr int kMaxLetters = 70;
inline constexpr int kAlphabetRows = 24;
inline constexpr int kMaxModelName = 8;

// ---- Alphabet

struct AlphabetRecord {
  BoundedString<8> name;
  BoundedString<70> values;
};

using AlphabetTable = std::array<AlphabetRecord, kAlphabetRows>;

// The alphabet tables and their working copies. Row 0 is the letter row; rows 1..featmax are
// feature rows whose values hold '+', '-', '#' (plus, Core Value) or '=' (minus, Core Value).
struct Alphabet {
  AlphabetTable table;
  int featmax = 0;
  BoundedString<255> LetterString;
  std::array<BoundedString<70>, kAlphabetRows> FeatureValues;
  // Indexed -2..23 through FeatureName(): "all", "segment", "mark", then the features.
  std::array<BoundedString<255>, kAlphabetRows + 2> FeatureNames;

  BoundedString<255>& FeatureName(int index) { return FeatureNames[index + 2]; }
  const BoundedString<255>& FeatureName(int index) const { return FeatureNames[index + 2]; }
  int LetterCount() const { return static_cast<int>(LetterString.size()); }
};

// ---- Rules

struct TokenNode {
  uint8_t code;
  TokenNode* next;
};

struct RuleRecord {
  BoundedString<255> name;
  // Position in RuleList, from 1. Wide enough that a makeup of any size keeps its numbering.
  uint32_t number = 0;
  TokenNode* ifLines = nullptr;    // IF-lines, last line first; codes in reading order
  TokenNode* thenLines = nullptr;  // THEN-lines, first line first
  RuleRecord* next = nullptr;      // alphabetical order
  RuleRecord* prev = nullptr;
  bool affected = false;
};

struct OrderNode {
  RuleRecord* rule;
  OrderNode* next;
};

struct OrderList {
  OrderNode* head = nullptr;
  OrderNode* tail = nullptr;
  bool empty() const { return head == nullptr; }
};

// Everything built for one loaded model lives in its arena and is dropped with it.
struct LoadedModel {
  Arena arena;
  Arena::Mark mark;  // taken just before the makeup is loaded
  RuleRecord* RuleList = nullptr;
  RuleRecord* CurrentRule = nullptr;
  std::size_t RuleCount = 0;
  OrderList EtymonOrthoList;
  OrderList PhonologicalList;
  OrderList PersistentList;
  OrderList ReflexOrthoList;
  bool MakeupLoadAborted = false;
  // Bumped by every change of rules, order or alphabet, so that forms prepared from them
  // (the engine's compiled rules) know when to rebuild.
  uint64_t revision = 0;

  void TakeMark() { mark = arena.GetMark(); }
  // Drops rules and order lists back to the mark.
  void Release();
  void ClearOrderLists();
};

TokenNode* PushToken(LoadedModel& model, TokenNode*& list, uint8_t code);
// Moves the codes of source onto the front of destination one by one, so a line collected in
// reverse arrives in reading order in front of what destination held. Source ends empty.
void MoveTokens(LoadedModel& model, TokenNode*& source, TokenNode*& destination);
// A rule with the template body: IF "A: +feature1(*)", THEN "1: +feature1(*)".
RuleRecord* NewRule(LoadedModel& model, std::string_view name);
RuleRecord* FindRule(const LoadedModel& model, std::string_view name);
void AppendOrder(LoadedModel& model, OrderList& list, RuleRecord* rule);
// Links the rule into RuleList in byte order of names. False (the rule stays unlinked) when a
// rule of the same name is already there.
bool InsertRuleSorted(LoadedModel& model, RuleRecord* rule);
void NumberRules(LoadedModel& model);

// ---- Model catalogue

struct ModelEntry {
  BoundedString<8> name;
  bool hasAlphabet = false;
  bool hasMakeup = false;
  bool hasOrder = false;
  bool hasPairs = false;
  bool hasSingletons = false;
};

inline constexpr int kCatalogueSize = 20;

struct ModelCatalogue {
  std::array<ModelEntry, kCatalogueSize + 1> entries;  // 1..20; [0] unused
  int CurrentModel = 1;
  BoundedString<255> ModelName;

  ModelEntry& Entry(int i) { return entries[i]; }
  const ModelEntry& Entry(int i) const { return entries[i]; }
  ModelEntry& Current() { return entries[CurrentModel]; }
  const ModelEntry& Current() const { return entries[CurrentModel]; }
};

// ---- Session values

struct Session {
  BoundedString<255> HelpFileName = std::string_view("kirvo.hlp");
  int HelpPage = 1;
  bool HelpFramed = true;
  bool ColourDisplay = true;
  int ScreenLines = 24;
  uint8_t LastKey = 0;
  bool RescanModels = true;
  bool QuitProgram = false;

  // Edit/Run menu flags.
  bool BatchRunDone = false;
  bool RuleNamesCleared = true;
  bool LeaveEditRun = false;

  // Run state and output options.
  bool batch = false;
  bool pairMode = false;
  bool goodPairsWritten = false;
  bool badPairsWritten = false;
  bool showOrthographic = false;
  bool showPersistent = false;
};

}  // namespace kirvo
