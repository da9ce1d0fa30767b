#include "model/MakeupWriter.h"

#include <algorithm>
#include <vector>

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
      : world_(world), out_(out), notices_(notices) {}

  void Run() {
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
      for (const LineSpan& line : SplitLines(r->thenLines)) {
        out_ += std::to_string((line.first->code - code::kThenLabelBase) & 0xFF);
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
  std::optional<uint8_t> Take(TokenCursor& c, std::string_view mark) {
    auto code = c.Take();
    if (!code) Nil(mark);
    return code;
  }

  // ---- pieces

  std::string_view Feature(uint8_t c) const {
    return code::IsFeature(c) ? world_.alphabet.FeatureName(code::FeatureIndex(c)).view()
                              : std::string_view();
  }
  static char Sign(uint8_t c) { return c == code::kPlus ? '+' : '-'; }
  static char LabelLetter(uint8_t c) { return static_cast<char>('A' + c - 1); }
  static char ReferencedLetter(uint8_t c) { return LabelLetter(static_cast<uint8_t>(c - 140)); }

  // The text inside a location's parentheses; the three marks name the place of each code
  // for a location of a Count-type line, which reports its own gaps.
  bool LocationText(TokenCursor& c, std::string& text, const char* marks[3]) {
    auto type = marks ? Take(c, marks[0]) : c.Take();
    if (!type) {
      if (!marks) NilInLocation("TEST 1");
      return false;
    }
    auto value = marks ? Take(c, marks[1]) : c.Take();
    if (!value) {
      if (!marks) NilInLocation("TEST 2");
      return false;
    }
    if (*type == code::kSearch) {
      auto feature = marks ? Take(c, marks[2]) : c.Take();
      if (!feature) {
        if (!marks) NilInLocation("TEST 2");
        return false;
      }
      text += Sign(*value);
      text += Feature(*feature);
      return true;
    }
    const int n = code::LocationOffset(*value);
    if (*type == code::kRelative) {
      text += '*';
      if (n > 0) text += '+';
      if (n != 0) text += std::to_string(n);
    } else {
      text += std::to_string(n);
    }
    return true;
  }

  bool Location(TokenCursor& c, std::string& body, bool trailingSpace = true,
                const char* marks[3] = nullptr) {
    std::string text;
    if (!LocationText(c, text, marks)) return false;
    body += '(';
    body += text;
    body += ')';
    if (trailingSpace) body += ' ';
    return true;
  }

  // ---- bodies; each stops at the first gap

  void Constant(TokenCursor& c, std::string& body) {
    do {
      auto sign = Take(c, "1A");
      if (!sign) return;
      auto feature = Take(c, "1A");
      if (!feature) return;
      body += Sign(*sign);
      body += Feature(*feature);
      if (!Location(c, body)) return;
    } while (c.Peek() == code::kPlus || c.Peek() == code::kMinus);
  }

  void Alpha(TokenCursor& c, std::string& body) {
    auto first = Take(c, "2A");
    if (!first) return;
    body += Feature(*first);
    if (!Location(c, body)) return;
    auto relation = Take(c, "2D");
    if (!relation) return;
    if (*relation == code::kEqual) {
      body += "= ";
    } else if (*relation == code::kNotEqual) {
      body += " \\= ";
    } else {
      Say("WARNING:  (\\)= SIGN ERROR IN " + world_.model.CurrentRule->name.str());
      body += kNoComparison;
      body += ' ';
    }
    auto second = Take(c, "2E");
    if (!second) return;
    body += Feature(*second);
    Location(c, body);
  }

  void Count(TokenCursor& c, std::string& body) {
    body += "COUNT ";
    auto sign = Take(c, "3A");
    if (!sign) return;
    auto feature = Take(c, "3B");
    if (!feature) return;
    // A sign the reader could not read was stored as the glosstype again; "=" brings that
    // warning back when the file is read.
    body += *sign == code::kPlus ? '+' : *sign == code::kMinus ? '-' : '=';
    body += Feature(*feature);
    const char* from[3] = {"3C", "3D", "3E"};
    const char* to[3] = {"3H", "3I", "3I"};
    if (!Location(c, body, false, from) || !Location(c, body, false, to)) return;
    auto comparison = Take(c, "3K");
    if (!comparison) return;
    body += ' ';
    switch (*comparison) {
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
    if (!c.Peek() || !IsCountCode(*c.Peek())) {
      Nil("3L");
      body += kNoWord;
      return;
    }
    body += std::to_string(static_cast<int>(*c.Take()) - code::kCountBase);
  }

  void Branching(TokenCursor& c, std::string& body) {
    auto first = Take(c, "4A");
    if (!first) return;
    body += ReferencedLetter(*first);
    auto conjunction = Take(c, "4B");
    if (!conjunction) return;
    if (*conjunction == code::kAnd) {
      body += " and ";
    } else if (*conjunction == code::kOr) {
      body += " or ";
    } else {
      Say("ERROR WITH CONJUNCTION NUMBER");
      body += " ";
      body += kNoWord;
      body += " ";
    }
    auto second = Take(c, "4C");
    if (!second) return;
    body += ReferencedLetter(*second);
  }

  void WriteLine(const LineSpan& line) {
    TokenCursor c(line.first, line.next);
    c.Take();  // the label, written by the caller
    std::string body;
    if (auto glosstype = c.Take()) {
      switch (*glosstype) {
        case code::kConstant:
          Constant(c, body);
          break;
        case code::kAlpha:
          Alpha(c, body);
          break;
        case code::kCount:
          Count(c, body);
          break;
        case code::kBranching:
          Branching(c, body);
          break;
        case code::kInsert:
          if (auto letter = Take(c, "5A")) {
            body += "INSERT  ";
            body += static_cast<char>(*letter);
            body += "  ";
            Location(c, body);
          }
          break;
        case code::kDelete:
          body += "DELETE ";
          Location(c, body);
          break;
        case code::kSwap:
          body += "SWAP ";
          if (Location(c, body)) Location(c, body);
          break;
        default:
          Say("UNEXPECTED, THIS LINE-TYPE, NUM=" + std::to_string(*glosstype));
      }
    }
    out_ += ":  ";
    out_ += body;
    out_ += kLineEnd;
  }

  // IF-lines are held last line first; the file has them from A on.
  void WriteIfLines(const TokenNode* list) {
    std::vector<LineSpan> lines = SplitLines(list);
    std::reverse(lines.begin(), lines.end());
    std::stable_sort(lines.begin(), lines.end(), [](const LineSpan& a, const LineSpan& b) {
      return a.first->code < b.first->code;
    });
    for (const LineSpan& line : lines) {
      out_ += LabelLetter(line.first->code);
      WriteLine(line);
    }
  }

  World& world_;
  std::string& out_;
  ModelNotices& notices_;
};

}  // namespace

std::string MakeupText(World& world, ModelNotices& notices) {
  std::string text;
  MakeupWriter(world, text, notices).Run();
  return text;
}

std::optional<FileError> WriteMakeupFile(World& world, std::string_view fileName,
                                         ModelNotices& notices) {
  auto error = world.directory.Save(fileName, MakeupText(world, notices));
  if (!error) {
    ScanModels(world);
    world.session.RescanModels = true;
  }
  return error;
}

}  // namespace kirvo
