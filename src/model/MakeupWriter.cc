#include "model/MakeupWriter.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "model/FeatureNameList.h"
#include "model/LineDecoder.h"
#include "model/ModelFiles.h"
#include "model/ModelScan.h"
#include "model/TokenCodes.h"
#include "model/TokenWalker.h"

namespace kirvo {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Written where a list holds a code that no word of the file stands for: the reader takes it
// for a faulty word again, warns again and stores what it stored the first time.
constexpr std::string_view kNoWord = "none";
constexpr std::string_view kNoComparison = "<>";

class MakeupWriter {
 public:
  MakeupWriter(World& world, std::string& out, ModelNotices& notices)
      : world_(world), out_(out), notices_(notices) {
    for (const LostFeature& lost : world.model.LostFeatures)
      for (const TokenNode* node : lost.nodes) keptNames_[node] = lost.name.view();
  }

  void Run() {
    // The messages take the rule's name from CurrentRule, so it follows the loop and is put back
    // at the end.
    const RuleRecord* const before = world_.model.CurrentRule;
    bool first = true;
    for (const RuleRecord* r = world_.model.RuleList; r != nullptr; r = r->next) {
      if (!first) out_ += kLineEnd;
      first = false;
      world_.model.CurrentRule = r;
      out_ += r->name.view();
      out_ += "  ";
      out_ += kLineEnd;
      WriteIfLines(r->ifLines);
      for (const DecodedLine& line : SplitLines(r->thenLines)) {
        // The mask keeps the number within 0 to 255: a label one below the base is written as 255,
        // not -1.
        out_ += std::to_string((line.label - code::kThenLabelBase) & 0xFF);
        WriteLine(line);
      }
      out_ += "END ";
      out_ += r->name.view();
      out_ += kLineEnd;
    }
    world_.model.CurrentRule = before;
  }

 private:
  // ---- consistency messages

  void Say(std::string_view line) { notices_.Progress(line); }
  void Nil(std::string_view mark) { notices_.Lines({"UNEXPECTED NIL " + std::string(mark)}); }
  void NilInLocation(std::string_view test) {
    Say(test);
    Say("UNEXPECTED NIL IN LIST FOR RULE \"" + world_.model.CurrentRule->name.str() + "\"");
  }
  // Whether the line holds its operand number `operand`; says so when it does not.
  bool Holds(const DecodedLine& line, uint32_t operand, std::string_view mark) {
    // Operands count from 0 and held is how many are there: with held at 2, operands 0 and 1 pass
    // and operand 2 is reported.
    if (line.held > operand) return true;
    Nil(mark);
    return false;
  }

  // ---- pieces

  // The name of the feature at the line's next feature place. Where MARK stands for a feature
  // the alphabet lacks, the name the rule had: a save must not turn it into MARK unseen.
  std::string_view Feature(uint8_t c) {
    if (placeAt_ < places_.size()) {
      auto kept = keptNames_.find(places_[placeAt_++]);
      if (kept != keptNames_.end()) return kept->second;
    }
    if (!code::IsFeature(c)) return {};
    const int index = code::FeatureIndex(c);
    // While the alphabet is being edited the codes still refer to the alphabet it started with.
    const FeatureNameList* names = world_.model.RuleFeatureNames;
    if (names != nullptr && index >= 1)
      return index <= names->count ? names->names[index].view() : std::string_view();
    return world_.alphabet.FeatureName(index).view();
  }
  static char Sign(uint8_t c) { return c == code::kPlus ? '+' : '-'; }
  static char LabelLetter(uint8_t c) { return static_cast<char>('A' + c - 1); }
  static char ReferencedLetter(uint8_t c) { return LabelLetter(static_cast<uint8_t>(c - 140)); }

  // The text inside a location's parentheses; the three marks name the place of each code
  // for a location of a Count-type line, which reports its own gaps.
  bool LocationText(const DecodedLocation& l, std::string& text, const char* marks[3]) {
    // A location with a gap adds nothing to text. The number of codes held selects the mark, so
    // held must stay below 3 here.
    if (!l.Whole()) {
      if (marks) {
        Nil(marks[l.held]);
      } else {
        NilInLocation(l.held == 0 ? "TEST 1" : "TEST 2");
      }
      return false;
    }
    if (l.IsSearch()) {
      text += Sign(l.value);
      text += Feature(l.feature);
      return true;
    }
    const int n = l.Offset();
    // A relative offset of 0 is a bare *, 2 gives *+2 and -1 gives *-1, the minus coming from
    // to_string.
    if (l.type == code::kRelative) {
      text += '*';
      if (n > 0) text += '+';
      if (n != 0) text += std::to_string(n);
    } else {
      text += std::to_string(n);
    }
    return true;
  }

  bool Location(const DecodedLocation& l, std::string& body, bool trailingSpace = true,
                const char* marks[3] = nullptr) {
    // Built aside so that a gap leaves no open parenthesis in the body.
    std::string text;
    if (!LocationText(l, text, marks)) return false;
    body += '(';
    body += text;
    body += ')';
    if (trailingSpace) body += ' ';
    return true;
  }

  // ---- bodies; each stops at the first gap

  void Item(const DecodedItem& item, std::string& body) {
    body += Sign(item.sign);
    body += Feature(item.feature);
  }

  void Constant(const DecodedLine& line, std::string& body) {
    for (const DecodedItem& item : line.Items()) {
      Item(item, body);
      Location(item.location, body);
    }
    if (line.complete) return;
    // The list ended inside the item after the whole ones: in its sign or feature, or in
    // its location.
    if (line.held - 3 * line.itemCount < 2) {
      // Each whole item takes three codes: with two items and held at 7, one code is left over, so
      // the feature is missing.
      Nil("1A");
      return;
    }
    Item(line.last, body);
    Location(line.last.location, body);
  }

  // Operands run feature, location, relation, feature, location, numbered 0 to 4. Location reports
  // gaps at 1 and 4 itself, so Holds is asked only about the other three.
  void Alpha(const DecodedLine& line, std::string& body) {
    if (!Holds(line, 0, "2A")) return;
    body += Feature(line.featureA);
    if (!Location(line.locationA, body)) return;
    if (!Holds(line, 2, "2D")) return;
    if (line.relation == code::kEqual) {
      body += "= ";
    } else if (line.relation == code::kNotEqual) {
      body += " \\= ";
    } else {
      Say("WARNING:  (\\)= SIGN ERROR IN " + world_.model.CurrentRule->name.str());
      body += kNoComparison;
      body += ' ';
    }
    if (!Holds(line, 3, "2E")) return;
    body += Feature(line.featureB);
    Location(line.locationB, body);
  }

  // The two locations are operands 2 and 3, so the comparison is operand 4. They are written
  // without a trailing space and stand directly together, as in (*-2)(*+2) > 1.
  void Count(const DecodedLine& line, std::string& body) {
    body += "COUNT ";
    if (!Holds(line, 0, "3A") || !Holds(line, 1, "3B")) return;
    // A sign the reader could not read was stored as the glosstype again; "=" brings that
    // warning back when the file is read.
    body += line.sign == code::kPlus ? '+' : line.sign == code::kMinus ? '-' : '=';
    body += Feature(line.featureA);
    const char* from[3] = {"3C", "3D", "3E"};
    const char* to[3] = {"3H", "3I", "3I"};
    if (!Location(line.locationA, body, false, from) || !Location(line.locationB, body, false, to))
      return;
    if (!Holds(line, 4, "3K")) return;
    body += ' ';
    switch (line.comparison) {
      case code::kLess:
        body += '<';
        break;
      case code::kEqualTo:
        body += '=';
        break;
      case code::kGreater:
        body += '>';
        break;
      default:
        body += kNoComparison;
    }
    body += ' ';
    if (!line.hasCount) {
      Nil("3L");
      body += kNoWord;
      return;
    }
    body += std::to_string(static_cast<int>(line.count) - code::kCountBase);
  }

  // Codes 141, kAnd, 142 come out as "A and B"; an unknown conjunction is replaced by a word and
  // the second label still follows.
  void Branching(const DecodedLine& line, std::string& body) {
    if (!Holds(line, 0, "4A")) return;
    body += ReferencedLetter(line.refA);
    if (!Holds(line, 1, "4B")) return;
    if (line.conjunction == code::kAnd) {
      body += " and ";
    } else if (line.conjunction == code::kOr) {
      body += " or ";
    } else {
      Say("ERROR WITH CONJUNCTION NUMBER");
      body += " ";
      body += kNoWord;
      body += " ";
    }
    if (!Holds(line, 2, "4C")) return;
    body += ReferencedLetter(line.refB);
  }

  void WriteLine(const DecodedLine& line) {
    // The body names the features in the order the decoder meets their places.
    places_.clear();
    placeAt_ = 0;
    if (!keptNames_.empty())
      ForEachFeaturePlace(line.first, [this](const TokenNode* node) { places_.push_back(node); });
    std::string body;
    if (line.hasGlosstype) {
      switch (line.glosstype) {
        case code::kConstant:
          Constant(line, body);
          break;
        case code::kAlpha:
          Alpha(line, body);
          break;
        case code::kCount:
          Count(line, body);
          break;
        case code::kBranching:
          Branching(line, body);
          break;
        case code::kInsert:
          if (Holds(line, 0, "5A")) {
            body += "INSERT  ";
            body += static_cast<char>(line.letter);
            body += "  ";
            Location(line.locationA, body);
          }
          break;
        case code::kDelete:
          body += "DELETE ";
          Location(line.locationA, body);
          break;
        case code::kSwap:
          body += "SWAP ";
          if (Location(line.locationA, body)) Location(line.locationB, body);
          break;
        default:
          Say("UNEXPECTED, THIS LINE-TYPE, NUM=" + std::to_string(line.glosstype));
      }
    }
    out_ += ":  ";
    out_ += body;
    out_ += kLineEnd;
  }

  // IF-lines are held last line first; the file has them from A on.
  void WriteIfLines(const TokenNode* list) {
    std::vector<DecodedLine> lines = SplitLines(list);
    // Reversing comes before the stable sort so that lines sharing a label end up in file order:
    // held as B, second A, first A, they become first A, second A, B. An unstable sort could swap
    // the two A lines.
    std::reverse(lines.begin(), lines.end());
    std::stable_sort(lines.begin(), lines.end(),
                     [](const DecodedLine& a, const DecodedLine& b) { return a.label < b.label; });
    for (const DecodedLine& line : lines) {
      out_ += LabelLetter(line.label);
      WriteLine(line);
    }
  }

  World& world_;
  std::string& out_;
  ModelNotices& notices_;
  std::unordered_map<const TokenNode*, std::string_view> keptNames_;
  std::vector<const TokenNode*> places_;  // of the line being written
  std::size_t placeAt_ = 0;
};

}  // namespace

std::string MakeupText(World& world, ModelNotices& notices) {
  std::string text;
  MakeupWriter(world, text, notices).Run();
  return text;
}

std::optional<FileError> WriteMakeupFile(World& world, std::string_view fileName,
                                         ModelNotices& notices) {
  std::string name(fileName);
  UpperCaseString(name);
  const bool own = name == ModelFileName(world.catalogue, ModelFile::kMakeup);
  const UnreadMakeup& unread = world.model.unreadMakeup;
  if (own && unread.any && !unread.kept)
    return FileError{std::string(fileName), std::string(kUnreadRulesWouldGo)};
  std::string text = MakeupText(world, notices);
  if (unread.any) text += unread.rest;
  auto error = world.directory.Save(fileName, text);
  if (!error) {
    ScanModels(world);
    world.session.RescanModels = true;
    if (own) world.model.MakeupSaved();
  }
  return error;
}

}  // namespace kirvo
