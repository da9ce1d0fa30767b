#include "model/MakeupReader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/AvailableMemory.h"
#include "model/MakeupWords.h"
#include "model/ModelFiles.h"
#include "model/NameCharacters.h"
#include "model/TokenCodes.h"
#include "platform/LetterCase.h"

namespace kirvo {

DecimalNumber ParseDecimal(std::string_view text) {
  constexpr int64_t kHeld = 1'000'000'000'000'000;
  DecimalNumber n;
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return n;
  unsigned mod = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return n;
    mod = (mod * 10 + static_cast<unsigned>(c - '0')) & 0xFF;
    n.value = std::min(kHeld, n.value * 10 + (c - '0'));
  }
  n.valid = true;
  if (negative) {
    n.value = -n.value;
    mod = (256 - mod) & 0xFF;
  }
  n.mod256 = static_cast<uint8_t>(mod);
  return n;
}

namespace {

using Word = MakeupWord;
using Following = std::optional<Word>;  // the token after a line, when the parser read it

// So much of a file beyond a stopped reading is kept for the next save; a file that holds
// more cannot be saved over.
constexpr std::size_t kMaxUnreadKept = std::size_t{64} << 20;

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

bool IsSingleLetter(const Word& w) {
  return w.text.size() == 1 && w.text[0] >= 'A' && w.text[0] <= 'Z';
}

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = UpperCaseChar(c);
  return u;
}

class MakeupReader {
 public:
  MakeupReader(World& world, TextSource& in, ModelNotices& notices)
      : world_(world), model_(world.model), in_(in), notices_(notices) {}

  void Run() {
    model_.MakeupLoadAborted = false;
    model_.CurrentRule = nullptr;
    model_.unreadMakeup = {};
    notices_.BeginRules();
    std::size_t rulesRead = 0;
    for (;;) {
      Word name = RuleName();
      if (name == kEndOfFileWord) break;
      notices_.RuleRead(name.text, memory_.Figure());
      const RuleRecord* rule = model_.CreateRule(name.text);
      if (!model_.InsertRuleSorted(rule))
        notices_.Lines({"WARNING:  RULE \"" + name.text + "\" DUPLICATED!"});
      model_.CurrentRule = rule;
      ++rulesRead;
      const bool whole = ReadRuleBody(*rule);
      if (in_.AtEnd()) break;
      if (model_.MakeupLoadAborted) {
        KeepUnread(rulesRead, name.text, whole);
        break;
      }
    }
    notices_.EndRules();
    model_.NumberRules();
  }

 private:
  // ---- a reading that stops before the end of the file

  // What the file holds beyond the rule just read, so that no save drops it: the bytes after
  // a rule read whole are kept as they are, to be written back after the rules.
  void KeepUnread(std::size_t rulesRead, const std::string& lastRule, bool whole) {
    UnreadMakeup unread{true, rulesRead, lastRule, false, {}};
    if (whole) {
      // The character that ended the closing name was taken with it.
      const int last = in_.LastTaken();
      if (last >= 0 &&
          !IsRuleNameCharacter(static_cast<uint8_t>(UpperCaseChar(static_cast<char>(last)))))
        unread.rest += static_cast<char>(last);
      unread.kept = true;
      for (int c = in_.Get(); c >= 0; c = in_.Get()) {
        if (unread.rest.size() >= kMaxUnreadKept) {
          unread.kept = false;
          unread.rest.clear();
          break;
        }
        unread.rest += static_cast<char>(c);
      }
      // The line end of the END line is the writer's own.
      const std::size_t lineEnd = unread.rest.starts_with("\r\n") ? 2
                                  : unread.rest.starts_with('\n') || unread.rest.starts_with('\r')
                                      ? 1
                                      : 0;
      unread.rest.erase(0, lineEnd);
      // Blanks and remarks alone are no more rules.
      TextSource probe(unread.rest);
      if (unread.kept && ReadRuleName(probe).endOfFile) return;
    }
    model_.unreadMakeup = std::move(unread);
  }

  // ---- messages

  std::string Name() const {
    return model_.CurrentRule ? model_.CurrentRule->name.str() : std::string();
  }

  void Fatal(WarningBoxShape shape, std::initializer_list<std::string_view> text) {
    model_.MakeupLoadAborted = true;
    notices_.Warning(shape, text);
  }

  void ExpectedLabel(std::optional<char> letter, const Word& got) {
    // After line Z no further letter exists: only a THEN-line can follow.
    std::string first = letter ? "Expected label \"" + std::string(1, *letter) + "\" or \"1\""
                               : std::string("Expected label \"1\"");
    Fatal({5, true},
          {first + " in rule \"" + Name() + "\",", "but got \"" + got.text + "\" instead.",
           "(Be sure to make rule names be just one word,",
           "or use the underscore \"_\" to separate words.)"});
  }

  Word RuleName() {
    return ReadRuleName(in_, [this] {
      Fatal({2, false},
            {"In rule \"" + Name() + "\",", "remark exceeds maximum allowable length."});
    });
  }

  Word Token() { return ReadToken(in_); }

  // ---- building lists (front-first, so the last code pushed is the list's head)

  void Push(TokenNode*& list, uint8_t c) { PushToken(model_, list, c); }
  static uint8_t LastPushed(const TokenNode* list) { return list ? list->code : 0; }

  std::optional<int> FindFeature(std::string_view name) const {
    if (name == "ALL") return -2;
    if (name == "SEGMENT") return -1;
    if (name == "MARK") return 0;
    const Alphabet& a = world_.alphabet;
    const int last = std::clamp(a.featmax, 0, kMaxFeatures);
    for (int i = 1; i <= last && !a.FeatureName(i).empty(); ++i)
      if (Upper(a.FeatureName(i).view()) == name) return i;
    return std::nullopt;
  }

  // An unknown feature is reported; MARK stands in its place so the line keeps its shape,
  // and the name is kept for the writer, so that a save writes the rule as the file had it.
  void PushFeature(TokenNode*& list, std::string_view name) {
    if (auto f = FindFeature(name)) return Push(list, code::Feature(*f));
    Fatal({3, false},
          {"Feature name \"" + std::string(name) + "\" in rule \"" + Name() + "\"",
           "is not found in Alphabet.", "Edit Alphabet or Makeup so they agree on feature names."});
    Push(list, code::kMark);
    unknown_.push_back({list, std::string(name)});
  }

  // MoveTokens; an unknown feature recorded at a node of source follows its code.
  void Move(TokenNode*& source, TokenNode*& destination) {
    std::vector<const TokenNode*> from;
    if (!unknown_.empty())
      for (const TokenNode* n = source; n != nullptr; n = n->next) from.push_back(n);
    MoveTokens(model_, source, destination);
    // Source's head was pushed first, so node i of source is node n - 1 - i of destination.
    for (UnknownFeature& u : unknown_) {
      const auto at = std::find(from.begin(), from.end(), u.node);
      if (at == from.end()) continue;
      const TokenNode* moved = destination;
      for (auto i = from.end() - at - 1; i > 0; --i) moved = moved->next;
      u.node = moved;
    }
  }

  void InvalidLocation(const Word& w) {
    Fatal({2, true},
          {"Invalid location expression \"" + w.text + "\"", "in rule \"" + Name() + "\""});
  }

  // An invalid location is reported and stored as the focus, so the line keeps its shape.
  void Location(TokenNode*& list, const Word& w) {
    const std::string& t = w.text;
    if (DecimalNumber n = ParseDecimal(t); n.valid) {
      Push(list, code::kWordPosition);
      Push(list, static_cast<uint8_t>(code::kLocationBase + n.mod256));
    } else if (t[0] == '*') {
      Push(list, code::kRelative);
      std::string_view rest = std::string_view(t).substr(1);
      if (!rest.empty() && rest[0] == '+') rest.remove_prefix(1);
      DecimalNumber d = ParseDecimal(rest);
      if (t.size() > 1 && !d.valid) InvalidLocation(w);
      Push(list, static_cast<uint8_t>(code::kLocationBase + (d.valid ? d.mod256 : 0)));
    } else if (t[0] == '+' || t[0] == '-') {
      Push(list, code::kSearch);
      Push(list, t[0] == '+' ? code::kPlus : code::kMinus);
      PushFeature(list, std::string_view(t).substr(1));
    } else {
      InvalidLocation(w);
      Push(list, code::kRelative);
      Push(list, code::kLocationBase);
    }
  }

  // ---- lines

  Following Constant(TokenNode*& list, Word item) {
    Push(list, code::kConstant);
    for (;;) {
      Push(list, item.text[0] == '+' ? code::kPlus : code::kMinus);
      PushFeature(list, std::string_view(item.text).substr(1));
      Location(list, Token());
      Word next = Token();
      // A label has at most two characters; a THEN label above 99 is all digits. Neither can
      // be an item, which needs a sign and a feature name.
      if (next.endOfFile || next.text.size() <= 2 || next == "END" || AllDigits(next.text))
        return next;
      item = std::move(next);
    }
  }

  void Alpha(TokenNode*& list, const Word& first) {
    Push(list, code::kAlpha);
    PushFeature(list, first.text);
    Location(list, Token());
    Word relation = Token();
    uint8_t r;
    if (relation == "=") {
      r = code::kEqual;
    } else if (relation == "\\=") {
      r = code::kNotEqual;
    } else {
      notices_.Warning({3, false},
                       {"Expected \"=\" OR \"\\=\" in Alpha-type line of rule \"" + Name() + "\"",
                        "(or +/- sign missing from Constant-type)."});
      r = LastPushed(list);
    }
    Push(list, r);
    PushFeature(list, Token().text);
    Location(list, Token());
  }

  void Count(TokenNode*& list) {
    Push(list, code::kCount);
    Word sign = Token();
    if (sign.text[0] == '+') {
      Push(list, code::kPlus);
    } else if (sign.text[0] == '-') {
      Push(list, code::kMinus);
    } else {
      notices_.Lines(
          {"WARNING:  EXPECTED \"+\" OR \"-\" AFTER \"COUNT\" IN RULE \"" + Name() + "\"",
           "(Press any key to continue.)"});
      Push(list, code::kCount);
    }
    PushFeature(list, std::string_view(sign.text).substr(1));
    Location(list, Token());
    Location(list, Token());
    Word comparison = Token();
    uint8_t c = code::kNoComparison;
    if (comparison == "<") c = code::kLess;
    if (comparison == "=") c = code::kEqualTo;
    if (comparison == ">") c = code::kGreater;
    Push(list, c);
    DecimalNumber n = ParseDecimal(Token().text);
    if (!n.valid) {
      notices_.Lines({"WARNING:  INVALID EXPR. AFTER <=> SIGN",
                      "IN A COUNT-TYPE LINE OF RULE \"" + Name() + "\"",
                      "(Press any key to continue.)"});
      return;
    }
    // Words have at most 30 segments, so a count held at 0 or 155 compares as the larger
    // figure did; a count code is therefore always 100 or more.
    Push(list, code::Count(static_cast<int>(std::clamp<int64_t>(n.value, 0, code::kMaxCount))));
  }

  void Branching(TokenNode*& list, const Word& first) {
    Push(list, code::kBranching);
    const int label = first.text[0] - 'A' + 1;
    Push(list, code::LabelRef(static_cast<uint8_t>(label)));
    referenced_[label] = true;
    Word conjunction = Token();
    uint8_t c;
    if (conjunction == "AND" || conjunction == "&") {
      c = code::kAnd;
    } else if (conjunction == "OR") {
      c = code::kOr;
    } else {
      notices_.Warning({3, false}, {"Invalid conjunction",
                                    "in a Branching-type line of rule \"" + Name() + "\""});
      c = LastPushed(list);
    }
    Push(list, c);
    const char second = Token().text[0];
    Push(list, static_cast<uint8_t>(code::kLabelRefBase + (second - 'A' + 1)));
    if (second >= 'A' && second <= 'Z') referenced_[second - 'A' + 1] = true;
  }

  // The letter is read as it stands in the file, right after the INS word.
  void InsertLetter(TokenNode*& list) {
    int c;
    do {
      c = in_.Get();
    } while (c == 0 || c == ' ' || c == 0xFF);
    if (c < 0) return;
    const char letter = static_cast<char>(c);
    if (world_.alphabet.LetterString.view().find(letter) == std::string_view::npos) {
      Fatal({3, false},
            {"Rule \"" + Name() + "\" tries to INSert ->" + std::string(1, letter) + "<-",
             "but this character is not found in the Alphabet.",
             "Edit Makeup or Alphabet before contintuing with this model."});
    }
    // Kept even when unknown: without it the codes after it would be read as the letter and
    // the rest of the rule would fall apart. The engine meets such letters anyway once the
    // alphabet editor removes a letter that rules insert.
    Push(list, static_cast<uint8_t>(c));
  }

  Following IfLine(TokenNode*& list, const Word& type) {
    if (type == "COUNT") {
      Count(list);
    } else if (IsSingleLetter(type)) {
      Branching(list, type);
    } else if (type.text[0] == '+' || type.text[0] == '-') {
      return Constant(list, type);
    } else {
      Alpha(list, type);
    }
    return std::nullopt;
  }

  Following ThenLine(TokenNode*& list, const Word& type) {
    if (type == "DELETE") {
      Push(list, code::kDelete);
      Location(list, Token());
    } else if (StartsWith(type.text, "INS")) {
      Push(list, code::kInsert);
      InsertLetter(list);
      Location(list, Token());
    } else if (type == "SWAP") {
      Push(list, code::kSwap);
      Location(list, Token());
      Location(list, Token());
    } else if (type.text[0] == '+' || type.text[0] == '-') {
      return Constant(list, type);
    } else {
      Alpha(list, type);
    }
    return std::nullopt;
  }

  // ---- one rule

  // True when the rule was read up to its END and the closing name that matches it.
  bool ReadRuleBody(const RuleRecord& rule) {
    TokenNode* ifLine = nullptr;
    TokenNode* thenLines = nullptr;
    // The lines go to the rule, which is in the model already, whole at the end.
    TokenNode* ruleIf = nullptr;
    TokenNode* ruleThen = nullptr;
    referenced_.fill(false);
    unknown_.clear();

    Word token = Token();
    if (!(token == "A")) {
      ExpectedLabel('A', token);
      return false;
    }
    for (char letter = 'A';; ++letter) {
      const int label = letter - 'A' + 1;
      if (letter != 'A' && !referenced_[label]) {
        const std::string l(1, letter);
        Fatal({2, true}, {"Label \"" + l + "\" in rule \"" + Name() + "\"",
                          "does not appear above Line " + l + " in a Branching-type line."});
      }
      referenced_[label] = false;
      Push(ifLine, static_cast<uint8_t>(label));
      Following following = IfLine(ifLine, Token());
      Move(ifLine, ruleIf);
      token = following ? std::move(*following) : Token();
      if (letter == 'Z') {
        if (!(token == "1")) ExpectedLabel(std::nullopt, token);
        break;
      }
      const char next = static_cast<char>(letter + 1);
      if (!(token == std::string_view(&next, 1))) {
        if (!(token == "1")) ExpectedLabel(next, token);
        break;
      }
    }

    if (token == "1") {
      while (!(token == "END") && !token.endOfFile) {
        DecimalNumber n = ParseDecimal(token.text);
        uint8_t label = code::ThenLabel(n.valid ? n.mod256 : 0);
        // 177 and 178 would be stored as the sign codes, and after a Constant-type line every
        // walker would take the label for one more item. The number means nothing to the
        // program (the editor numbers THEN-lines itself), so such a label counts as 0.
        if (label == code::kPlus || label == code::kMinus) label = code::ThenLabel(0);
        Push(thenLines, label);
        Word type = Token();
        // A label right before END, or before the end of the file, heads an empty line (the
        // writer never makes one); taking END for a feature would swallow the closing name
        // and the next rule with it.
        if (type.endOfFile || (type == "END" && !FindFeature("END"))) {
          thenLines = thenLines->next;
          token = std::move(type);
          break;
        }
        Following following = ThenLine(thenLines, type);
        token = following ? std::move(*following) : Token();
      }
    }

    bool whole = false;
    if (token == "END") {
      Word end = RuleName();
      whole = end == rule.name.view();
      if (!whole) {
        notices_.Lines(
            {"CAUTION:  In file \"" + ModelFileName(world_.catalogue, ModelFile::kMakeup) + "\",",
             "\"END " + end.text + "\" doesn't match rule-name \"" + Name() + "\".",
             "(Press any key to continue.)"});
      }
    }
    Move(thenLines, ruleThen);
    model_.ReplaceLines(&rule, ruleIf, ruleThen);
    for (const UnknownFeature& u : unknown_) model_.KeepUnknownFeature(&rule, u.name, u.node);

    for (int label = 1; label <= 26; ++label) {
      if (!referenced_[label]) continue;
      const std::string x(1, code::IfLabelLetter(static_cast<uint8_t>(label)));
      Fatal({2, true}, {"Label \"" + x + "\" in rule \"" + Name() + "\" appears in a",
                        "Branching-type line, but not heading a line of its own."});
    }
    return whole;
  }

  World& world_;
  LoadedModel& model_;
  TextSource& in_;
  ModelNotices& notices_;
  MemoryGauge memory_;
  std::array<bool, 27> referenced_{};  // by label, 1..26
  // The unknown features of the rule being read, at the nodes that hold MARK for them.
  struct UnknownFeature {
    const TokenNode* node;
    std::string name;
  };
  std::vector<UnknownFeature> unknown_;
};

}  // namespace

void ReadMakeup(World& world, TextSource& in, ModelNotices& notices) {
  MakeupReader(world, in, notices).Run();
}

void LoadMakeup(World& world, ModelNotices& notices) {
  const std::string name = ModelFileName(world.catalogue, ModelFile::kMakeup);
  auto file = world.directory.Open(name);
  if (!file) {
    notices.FileTrouble(file.Error(), "No rules could be loaded from it.");
    world.model.NumberRules();
    // A file that is there but could not be read must not be saved over with no rules.
    if (world.directory.FileExists(name)) world.model.unreadMakeup = {true, 0, {}, false, {}};
    return;
  }
  TextSource source(*file);
  ReadMakeup(world, source, notices);
}

}  // namespace kirvo
