#pragma once
// The model in memory: alphabet tables, rules with their token lists, order lists, the
// catalogue of models on disk, and the shared session values. Each lives in one explicit
// object with one owner; screens and runs get them through the World context.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/CharacterMap.h"
#include "model/LoadedModel.h"
#include "model/UnsavedChanges.h"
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
  // Bumped by whoever changes the tables or their working copies (the loader, the default
  // alphabet, the editor), so that forms prepared from them know when to rebuild.
  uint64_t revision = 0;
  // Whether the working copies differ from NAME.ALF: counted by the operations of the alphabet
  // editor (model/AlphabetOperations), cleared when the alphabet is loaded or saved.
  UnsavedChanges unsaved;
  // NAME.MAP of the loaded model: the characters its letters stand for (empty: none).
  CharacterMap map;

  BoundedString<255>& FeatureName(int index) { return FeatureNames[index + 2]; }
  const BoundedString<255>& FeatureName(int index) const { return FeatureNames[index + 2]; }
  int LetterCount() const { return static_cast<int>(LetterString.size()); }
};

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
