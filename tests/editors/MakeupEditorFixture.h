#pragma once
// What the makeup editor's tests share: a world whose model LATIN has an alphabet and the
// rules a test gives it, the editor run over a script of keys with a recording stand-in for
// the rule-line editor, and the highlighted name read back from a screen.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "editors/makeup/EditMakeup.h"
#include "model/DefaultAlphabet.h"
#include "platform/Cp437.h"
#include "support/TestWorld.h"

namespace kirvo::testing {

// n names R0001, R0002 ... in list order.
inline std::vector<std::string> NumberedRules(int n) {
  std::vector<std::string> names;
  for (int i = 1; i <= n; ++i) {
    const std::string digits = std::to_string(10000 + i);
    names.push_back("R" + digits.substr(digits.size() - 4));
  }
  return names;
}

class MakeupEditorTest : public ::testing::Test {
 protected:
  MakeupEditorTest() {
    DefaultAlphabet(t.alphabet, "LATIN");
    FillWorkingCopies(t.alphabet);
    t.catalogue.Entry(2).name = "LATIN";
    t.catalogue.Entry(2).hasAlphabet = true;
    t.catalogue.CurrentModel = 2;
    t.catalogue.ModelName = "LATIN";
  }

  void AddRules(const std::vector<std::string>& names) {
    for (const std::string& name : names) t.model.LinkRule(t.model.NewRule(name));
  }

  // Runs the editor over the keys; the rule-line editor records what it was given and
  // incorporates a new rule when `incorporate` is set (otherwise it forgets).
  void Run(std::string_view keys) {
    t.keys.Script(keys);
    EditMakeup(t.world, [this](World& w, const RuleEdit& edit, MakeupEditorState& editor) {
      edits.push_back(edit);
      nameChangedSeen.push_back(editor.nameChanged);
      if (!incorporate) return RuleEditEnd::kForgotten;
      if (!edit.existing) w.model.LinkRule(edit.rule);
      return RuleEditEnd::kIncorporated;
    });
    EXPECT_EQ(t.keys.KeysLeft(), 0u) << "the editor ended before its keys were used";
  }

  std::vector<std::string> RuleNames() const {
    std::vector<std::string> names;
    for (const RuleRecord* r = t.model.RuleList; r != nullptr; r = r->next)
      names.push_back(r->name.str());
    return names;
  }

  // The screen the user saw when the n-th key (from 0) was asked for.
  const Screen& AtKey(std::size_t n) const { return t.keys.ScreensAtKeys().at(n); }

  TestWorld t;
  bool incorporate = false;
  std::vector<RuleEdit> edits;
  std::vector<bool> nameChangedSeen;
};

// The list column (from column 50) of a screen row, as UTF-8 without trailing blanks.
inline std::string ListRow(const Screen& s, int row) {
  std::string bytes;
  for (int c = 50; c <= Screen::kColumns; ++c) bytes += static_cast<char>(s.At(c, row).ch);
  while (!bytes.empty() && bytes.back() == ' ') bytes.pop_back();
  return Cp437ToUtf8(bytes);
}

// The text of a rectangle of the screen (absolute columns and rows), one line a row.
inline std::string ScreenArea(const Screen& s, int left, int top, int right, int bottom) {
  std::string text;
  for (int row = top; row <= bottom; ++row) {
    std::string cells;
    for (int c = left; c <= right; ++c) cells += static_cast<char>(s.At(c, row).ch);
    text += Cp437ToUtf8(cells) + "\n";
  }
  return text;
}

// The row whose name is shown in the highlight colours of a colour display; 0 for none.
inline int HighlightedListRow(const Screen& s) {
  for (int row = 1; row <= Screen::kRows; ++row)
    if (s.At(50, row).attr == 0x4F) return row;
  return 0;
}

}  // namespace kirvo::testing
