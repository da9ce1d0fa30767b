#pragma once
// What the model tests share: a fresh world with the default alphabet and the model name
// "T", reading a makeup or order text from memory, and the text of screen areas.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/DefaultAlphabet.h"
#include "model/MakeupReader.h"
#include "model/OrderFile.h"
#include "model/TokenWalker.h"
#include "platform/Cp437.h"
#include "support/TestWorld.h"

namespace kirvo::testing {

class ModelTest : public ::testing::Test {
 protected:
  ModelTest() {
    DefaultAlphabet(t.alphabet, "T");
    FillWorkingCopies(t.alphabet);
    t.catalogue.ModelName = "T";
  }

  // A token list of the codes, front to back, in the model's arena.
  TokenNode* List(const std::vector<uint8_t>& codes) {
    TokenNode* l = nullptr;
    for (auto it = codes.rbegin(); it != codes.rend(); ++it) PushToken(t.model, l, *it);
    return l;
  }

  // The first entry of the Choose Model menu chosen and the new model named.
  void ChooseNewModel(std::string_view name) {
    t.alphabet = Alphabet{};
    t.catalogue.Entry(1).name = "(new)";
    t.catalogue.CurrentModel = 1;
    t.catalogue.ModelName = name;
  }

  void Keys(int n) { t.keys.Script(std::string(n, ' ')); }
  // Reads the text as NAME.MAK with n keys for the messages it shows.
  void ReadMakeupText(std::string_view text, int keys = 0) {
    Keys(keys);
    TextSource source(text);
    ReadMakeup(t.world, source, t.notices);
  }
  void ReadOrderText(std::string_view text, int keys = 0) {
    Keys(keys);
    TextSource source(text);
    ReadOrder(t.world, source, t.notices);
  }
  std::vector<std::string> RuleNames() const {
    std::vector<std::string> names;
    for (const RuleRecord* r = t.model.RuleList; r != nullptr; r = r->next)
      names.push_back(r->name.str());
    return names;
  }
  const RuleRecord* Rule(std::string_view name) const { return t.model.FindRule(name); }

  TestWorld t;
};

// Columns from..to of a row, as UTF-8, trailing blanks removed.
inline std::string Cells(const Screen& s, int row, int from, int to) {
  std::string bytes;
  for (int c = from; c <= to; ++c) bytes += static_cast<char>(s.At(c, row).ch);
  while (!bytes.empty() && bytes.back() == ' ') bytes.pop_back();
  return Cp437ToUtf8(bytes);
}

// How lines written into a window of the given width fill its rows.
inline std::vector<std::string> Wrapped(const std::vector<std::string>& lines, std::size_t width) {
  std::vector<std::string> rows;
  for (const std::string& l : lines) {
    std::size_t at = 0;
    do {
      std::string part = l.substr(at, width);
      while (!part.empty() && part.back() == ' ') part.pop_back();
      rows.push_back(part);
      at += width;
    } while (at < l.size());
  }
  return rows;
}

// The text written into the warning box (columns 4 to 60 from row 7), as many rows as given.
inline std::vector<std::string> BoxText(const Screen& s, std::size_t rows) {
  std::vector<std::string> text;
  for (std::size_t i = 0; i < rows; ++i) text.push_back(Cells(s, 7 + static_cast<int>(i), 4, 60));
  return text;
}

}  // namespace kirvo::testing
