#include "model/MakeupWords.h"

#include "model/NameCharacters.h"
#include "platform/LetterCase.h"

namespace kirvo {

namespace {

constexpr int kQuote = '"';

void Append(std::string& word, char c) {
  if (word.size() < kMaxWordLength) word += c;
}

}  // namespace

bool IsTokenCharacter(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  // The second group are the characters a feature name may be given in the alphabet editor;
  // without them such a name would fall apart when the makeup is read back.
  for (char t : std::string_view("&*+-;<>=\\"
                                 "!#$%@_{}~"))
    if (c == t) return true;
  return false;
}

std::size_t SkipRemark(TextSource& in) {
  std::size_t length = 0;
  for (int c = in.Get(); c >= 0 && c != kQuote; c = in.Get()) ++length;
  return length;
}

MakeupWord ReadRuleName(TextSource& in, const std::function<void()>& onLongRemark) {
  MakeupWord word;
  for (;;) {
    int c = in.Peek();
    if (c < 0) {
      word.text = kEndOfFileWord;
      word.endOfFile = true;
      return word;
    }
    if (IsRuleNameCharacter(static_cast<uint8_t>(UpperCaseChar(static_cast<char>(c))))) break;
    in.Get();
    if (c == kQuote && SkipRemark(in) > kMaxRemarkLength && onLongRemark) onLongRemark();
  }
  for (int c = in.Peek();
       c >= 0 && IsRuleNameCharacter(static_cast<uint8_t>(UpperCaseChar(static_cast<char>(c))));
       c = in.Peek()) {
    Append(word.text, UpperCaseChar(static_cast<char>(in.Get())));
  }
  // The character that ends a name is skipped, except an opening quote: its remark belongs to
  // whatever is read next, and must not be taken for words.
  if (in.Peek() != kQuote) in.Get();
  return word;
}

MakeupWord ReadToken(TextSource& in) {
  MakeupWord word;
  for (;;) {
    int c = in.Get();
    if (c < 0) {
      word.text = kEndOfFileWord;
      word.endOfFile = true;
      return word;
    }
    char u = UpperCaseChar(static_cast<char>(c));
    if (IsTokenCharacter(u)) {
      Append(word.text, u);
      break;
    }
    if (c == kQuote) SkipRemark(in);
  }
  for (;;) {
    int c = in.Get();
    if (c < 0) break;
    char u = UpperCaseChar(static_cast<char>(c));
    if (!IsTokenCharacter(u)) {
      if (c == kQuote) SkipRemark(in);
      break;
    }
    Append(word.text, u);
  }
  return word;
}

}  // namespace kirvo
