#include "model/OrderFile.h"

#include <set>
#include <string>

#include "model/MakeupWords.h"
#include "model/ModelFiles.h"
#include "model/ModelScan.h"
#include "model/NameCharacters.h"
#include "platform/LetterCase.h"

namespace kirvo {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Rule names have at most 20 characters; order files rely on longer words being cut.
constexpr std::size_t kOrderWordLength = 20;

bool IsWordCharacter(char c) {
  return IsRuleNameCharacter(static_cast<uint8_t>(UpperCaseChar(c)));
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

std::string Lower(std::string_view s) {
  std::string l(s);
  for (char& c : l)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return l;
}

void WriteSection(std::string& out, std::string_view heading, const OrderList& list) {
  out += heading;
  out += kLineEnd;
  for (const OrderNode* n = list.head; n != nullptr; n = n->next) {
    out += "  ";
    out += Lower(n->rule->name.view());
    out += kLineEnd;
  }
}

}  // namespace

std::string ReadOrderWord(TextSource& in) {
  for (;;) {
    int c = in.Get();
    if (c < 0) return std::string(kEndOfFileWord);
    if (IsWordCharacter(static_cast<char>(c))) {
      std::string word(1, UpperCaseChar(static_cast<char>(c)));
      for (c = in.Peek(); c >= 0 && IsWordCharacter(static_cast<char>(c)); c = in.Peek()) {
        in.Get();
        if (word.size() < kMaxWordLength) word += UpperCaseChar(static_cast<char>(c));
      }
      return word;
    }
    if (c == '"') SkipRemark(in);
  }
}

void ReadOrder(World& world, TextSource& in, ModelNotices& notices) {
  LoadedModel& model = world.model;
  enum class Section { kEtymonOrtho, kPhonological, kReflexOrtho };
  Section section = Section::kPhonological;
  bool persistent = false;
  std::set<std::string> notLoaded;
  notices.Progress("Loading Order list.");

  std::string word = ReadOrderWord(in);
  if (StartsWith(word, "ORT")) {
    section = Section::kEtymonOrtho;
    word = ReadOrderWord(in);
  } else if (StartsWith(word, "PHO")) {
    word = ReadOrderWord(in);
  }
  // The word EMPTY ends reading, whether the file ended or a rule of that name is listed.
  for (; word != kEndOfFileWord; word = ReadOrderWord(in)) {
    if (StartsWith(word, "ORT")) {
      section = Section::kReflexOrtho;
    } else if (StartsWith(word, "PHO")) {
      section = Section::kPhonological;
    } else if (StartsWith(word, "PERS")) {
      if (section == Section::kPhonological) {
        persistent = true;
      } else {
        notices.Warning({3, false},
                        {"In file \"" + ModelFileName(world.catalogue, ModelFile::kOrder) +
                             "\", keyword \"PERSistent\"",
                         "appears outside the PHOnological section.", "Edit that file."});
      }
    } else {
      // Names the makeup reader kept longer than 20 characters are found whole; otherwise a
      // long word is cut to 20, as rule names have at most 20 characters.
      const RuleRecord* rule = model.FindRule(word);
      const std::string cut = word.substr(0, kOrderWordLength);
      if (rule == nullptr) rule = model.FindRule(cut);
      // A name the makeup lacks (a rule deleted and only the makeup saved, a typing slip in
      // a file written by hand, a rule the stopped makeup did not reach) stays in the order,
      // mark and all, and reading goes on: stopping, or leaving it out, would drop it and
      // every rule after it from the file at the next save. Without lines it never applies.
      if (rule == nullptr) {
        rule = model.RuleNotLoaded(cut);
        // When the makeup's reading stopped, most such names are of rules it did not reach:
        // one notice says so at the end rather than a box for each.
        if (model.unreadMakeup.any) {
          notLoaded.insert(cut);
        } else {
          notices.Warning({3, false}, {"Rule \"" + cut + "\" appears in Order list,",
                                       "but not in Makeup.  Edit Makeup or Order",
                                       "so the name is spelled the same in both of them;"});
        }
      }
      switch (section) {
        case Section::kEtymonOrtho:
          model.AppendOrder(model.EtymonOrthoList, rule);
          break;
        case Section::kPhonological:
          model.AppendOrder(model.PhonologicalList, rule);
          if (persistent) model.AppendOrder(model.PersistentList, rule);
          break;
        case Section::kReflexOrtho:
          model.AppendOrder(model.ReflexOrthoList, rule);
          break;
      }
      persistent = false;
    }
  }
  if (!notLoaded.empty()) {
    const UnreadMakeup& unread = model.unreadMakeup;
    const std::size_t n = notLoaded.size();
    notices.Notice({"The order names " + std::to_string(n) + (n == 1 ? " rule" : " rules") +
                        " that the makeup did not load",
                    "(its reading stopped after " + std::to_string(unread.rulesRead) +
                        (unread.rulesRead == 1 ? " rule" : " rules") + ").",
                    "They stay in the order and are saved with it, but the runs",
                    "leave them out until the model is chosen again and the", "makeup loads whole.",
                    "(Press any key to continue.)"});
  }
}

void LoadOrder(World& world, ModelNotices& notices) {
  const std::string name = ModelFileName(world.catalogue, ModelFile::kOrder);
  auto file = world.directory.Open(name);
  if (!file) {
    notices.Progress("Loading Order list.");
    notices.FileTrouble(file.Error(), "The order lists stay empty.");
    return;
  }
  TextSource source(*file);
  ReadOrder(world, source, notices);
}

std::string OrderText(const LoadedModel& model) {
  std::string out;
  WriteSection(out, "ORTHOGRAPHIC", model.EtymonOrthoList);
  out += "PHONOLOGICAL";
  out += kLineEnd;
  for (const PairedOrderNode paired : model.PhonologicalPairing()) {
    if (paired.persistent()) {
      out += "    PERSISTENT";
      out += kLineEnd;
    }
    out += "  ";
    out += Lower(paired.node->rule->name.view());
    out += kLineEnd;
  }
  WriteSection(out, "ORTHOGRAPHIC", model.ReflexOrthoList);
  return out;
}

std::optional<FileError> SaveOrder(World& world) {
  auto error = world.directory.Save(ModelFileName(world.catalogue, ModelFile::kOrder),
                                    OrderText(world.model));
  if (!error) {
    ScanModels(world);
    world.session.RescanModels = true;
    world.model.OrderSaved();
  }
  return error;
}

}  // namespace kirvo
