#pragma once
// The rules as the derivation runs them: every token list decoded once into compact line
// records, every order list into indices, the alphabet into masks. The token lists stay the
// model's own form; this is rebuilt whenever the rules, the order or the alphabet change, and
// it walks the lists exactly as a reader of the codes would, so that every result, guard
// message and order of evaluation is the one the token lists themselves give.
//
// The lines are read through the model's line decoder, which knows the codes of every line
// kind. The walk of a part ends at a glosstype it does not know (or one the part may not
// hold), since the extent of such a line is unknown, and at a line that the end of the list
// cuts short; lines before that point count as usual.
#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/AlphabetCoding.h"
#include "model/Model.h"

namespace kirvo {

enum class SearchDirection : uint8_t { kLeftward, kRightward };

struct PreparedLocation {
  uint8_t type = 0;         // the location type code as read
  int8_t value = 0;         // n of a word position, d of a relative location
  bool searchPlus = false;  // search: the value looked for
  bool faultySign = false;  // search: the sign code is neither plus nor minus
  uint8_t signCode = 0;     // search: the sign code as read
  int8_t searchPlane = -1;  // search: the feature's plane (-1: a code that names no feature)
  friend bool operator==(const PreparedLocation&, const PreparedLocation&) = default;
};

struct ConstantItem {
  PreparedLocation location;
  int8_t plane = -1;  // -1 when the feature code is outside 28..53
  bool plus = false;
  uint8_t signCode = 0;
  uint8_t featureCode = 0;
};

// The items of a guard-free Constant-type IF-line that share one location, tested at once:
// the segment there must have the values of want in the planes of mask. Items that
// contradict each other make the group one that never holds.
struct ConstantGroup {
  PreparedLocation location;
  uint32_t mask = 0;
  uint32_t want = 0;
  bool never = false;
};

enum class IfKind : uint8_t { kConstant, kAlpha, kCount, kBranching };

// One item of a guard-free Constant-type IF-line, ready to be tested at every focus at once:
// at a relative location the foci that hold are those of the plane (inverted for a minus
// item) shifted by the offset; at a word position, all foci or none.
struct FlatItem {
  uint32_t flip = 0;  // ~0 for a minus item
  uint8_t plane = 0;
  uint8_t right = 0, left = 0;  // a relative offset as two shifts, one of them 0
  bool wordPosition = false;
  int8_t position = 0;  // n of a word position
};
inline constexpr int kMaxFlatItems = 8;

struct IfLine {
  IfKind kind = IfKind::kConstant;
  uint8_t label = 0;  // as read; only 1..26 keep a result
  // Constant-type: its items and, for guard-free rules, their groups.
  uint32_t firstItem = 0, itemCount = 0;
  uint32_t firstGroup = 0, groupCount = 0;
  // The common line of a few items, none of them a search, is kept here whole, where testing
  // it needs nothing else; flatCount is 0 for the others.
  uint8_t flatCount = 0;
  uint8_t flatRelative = 0;  // the first so many are at relative locations
  std::array<FlatItem, kMaxFlatItems> flat{};
  // Alpha-type: feature A at location A against feature B at location B.
  // Count-type: locationA is FROM, locationB is TO, planeA the counted feature.
  PreparedLocation locationA, locationB;
  int8_t planeA = -1, planeB = -1;
  bool allA = false;     // Alpha: feature A is ALL; Count: the feature is SEGMENT
  uint8_t relation = 0;  // Alpha: relation code; Count: comparison code
  uint8_t signCode = 0;  // Count
  bool plus = false;     // Count
  int count = 0;         // Count: the count code - 100
  // Branching-type: the labels referred to, and for guard-free rules the line whose result
  // each reference reads (the last line of that label before this one; -1: none, false).
  uint8_t labelA = 0, labelB = 0, conjunction = 0;
  int16_t lineA = -1, lineB = -1;
};

enum class ThenKind : uint8_t { kConstant, kAlpha, kInsert, kDelete, kSwap };

struct ThenLine {
  ThenKind kind = ThenKind::kConstant;
  uint32_t firstItem = 0, itemCount = 0;  // Constant-type
  PreparedLocation locationA, locationB;  // Alpha, SWAP: both; INSERT, DELETE: A
  int8_t planeA = -1, planeB = -1;        // Alpha
  bool allA = false;                      // Alpha
  uint8_t relation = 0;                   // Alpha
  uint8_t letter = 0;                     // INSERT: the letter as stored
  int letterIndex = 0;                    // INSERT: its place in the letter row, 0 if none
};

struct PreparedRule {
  const RuleRecord* rule = nullptr;
  bool hasIfLines = false;
  // The IF-part can show a guard: its lines are evaluated one by one in list order. Without
  // guards the lines are pure, and only those that line A depends on are evaluated.
  bool ordered = false;
  int16_t root = -1;  // guard-free: the line whose result is the IF-part's; -1 never holds
  // Guard-free, and line A is a Branching-type line whose first line has flat items: that
  // line alone, a few mask operations, rules out most words before the second is looked at.
  bool flatFirst = false;
  uint32_t firstIf = 0, ifCount = 0;
  bool ifEndsUnknown = false;  // the walk ends at this unknown glosstype
  uint8_t ifUnknownGlosstype = 0;
  uint32_t firstThen = 0, thenCount = 0;
  bool thenEndsUnknown = false;
  uint8_t thenUnknownGlosstype = 0;
};

struct PhonologicalStep {
  int rule = 0;
  // How many rules of PersistentList, from its head, are in force during this step.
  int persistentInForce = 0;
};

class PreparedRules {
 public:
  // Whether this was prepared from the model and the alphabet as they are now: both bump
  // their revision with every change.
  bool UpToDate(const LoadedModel& model, const Alphabet& alphabet) const {
    return model_ == &model && revision_ == model.revision && alphabetSource_ == &alphabet &&
           alphabetRevision_ == alphabet.revision;
  }
  void Prepare(const LoadedModel& model, const Alphabet& alphabet);

  const AlphabetCoding& alphabet() const { return alphabet_; }
  const PreparedRule& Rule(int index) const { return rules_[index]; }
  // -1 for a rule that is neither in RuleList nor in any order list.
  int IndexOf(const RuleRecord* rule) const;
  // Prepares a rule that none of the model's lists holds; returns its index.
  int Include(const RuleRecord* rule) { return Add(rule); }

  const IfLine& If(uint32_t i) const { return ifLines_[i]; }
  const ThenLine& Then(uint32_t i) const { return thenLines_[i]; }
  const ConstantItem& IfItem(uint32_t i) const { return ifItems_[i]; }
  const ConstantItem& ThenItem(uint32_t i) const { return thenItems_[i]; }
  const ConstantGroup& Group(uint32_t i) const { return groups_[i]; }

  std::span<const int> EtymonOrtho() const { return etymonOrtho_; }
  std::span<const PhonologicalStep> Phonological() const { return phonological_; }
  std::span<const int> Persistent() const { return persistent_; }
  std::span<const int> ReflexOrtho() const { return reflexOrtho_; }

 private:
  int Add(const RuleRecord* rule);
  void DecodeIfLines(PreparedRule& prepared);
  void DecodeThenLines(PreparedRule& prepared);
  void MakeGroups(IfLine& line);
  void LinkReferences(PreparedRule& prepared);

  const LoadedModel* model_ = nullptr;
  uint64_t revision_ = 0;
  const Alphabet* alphabetSource_ = nullptr;
  uint64_t alphabetRevision_ = 0;
  AlphabetCoding alphabet_;
  std::vector<PreparedRule> rules_;
  std::unordered_map<const RuleRecord*, int> index_;
  std::vector<IfLine> ifLines_;
  std::vector<ThenLine> thenLines_;
  std::vector<ConstantItem> ifItems_, thenItems_;
  std::vector<ConstantGroup> groups_;
  std::vector<int> etymonOrtho_, persistent_, reflexOrtho_;
  std::vector<PhonologicalStep> phonological_;
};

}  // namespace kirvo
