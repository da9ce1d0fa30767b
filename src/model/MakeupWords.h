#pragma once
// The two word readers of the makeup file. Both upper-case what they look at, skip remarks in
// double quotes, and give the word "EMPTY" at the end of the file. Words keep at most their
// first 255 characters; the rest of a longer word is read and dropped.
#include <functional>
#include <string>
#include <string_view>

#include "model/TextSource.h"

namespace kirvo {

inline constexpr std::string_view kEndOfFileWord = "EMPTY";
inline constexpr std::size_t kMaxWordLength = 255;
// A remark met between rules may have this many characters.
inline constexpr std::size_t kMaxRemarkLength = 70;

struct MakeupWord {
  std::string text;
  bool endOfFile = false;  // the file ended before any character of a word

  bool operator==(std::string_view s) const { return text == s; }
};

// A rule name: letters, digits and the underscore. onLongRemark is called once for every
// remark of more than 70 characters met before the name.
MakeupWord ReadRuleName(TextSource& in, const std::function<void()>& onLongRemark = {});

// A token inside a rule: letters, digits and the characters &*+-;<>=\ together with the
// other characters a feature name may hold (!#$%@_{}~). Any other character ends it and is
// skipped; a double quote right after a token opens a remark, which is skipped too.
MakeupWord ReadToken(TextSource& in);

// Skips the rest of a remark whose opening quote has been read; the number of its characters.
std::size_t SkipRemark(TextSource& in);

bool IsTokenCharacter(char upper);

}  // namespace kirvo
