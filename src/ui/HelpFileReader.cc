#include "ui/HelpFileReader.h"

#include <string_view>

namespace kirvo {

namespace {
constexpr int kCtrlZ = 26;
constexpr int kPi = 227;
constexpr std::string_view kPage2 = "Page 2";
}  // namespace

bool HelpFileReader::Ended() {
  if (!ended_) {
    int c = file_.Peek();
    ended_ = c < 0 || c == kCtrlZ;
  }
  return ended_;
}

void HelpFileReader::Read(HelpLine& line) {
  line.text.clear();
  line.separator = false;
  line.pageBreak = false;
  if (Ended()) return;
  // "Page 2" has no prefix that is also its suffix, so on a mismatch the match can only
  // start again at this very character.
  std::size_t matched = 0;
  for (;;) {
    int c = file_.Get();
    if (c < 0 || c == kCtrlZ) {
      ended_ = true;
      break;
    }
    if (c == '\n') break;
    if (c == '\r') {
      if (file_.Peek() == '\n') file_.Get();
      break;
    }
    if (c == kPi) line.separator = true;
    if (static_cast<char>(c) == kPage2[matched]) {
      if (++matched == kPage2.size()) {
        line.pageBreak = true;
        matched = 0;
      }
    } else {
      matched = static_cast<char>(c) == kPage2[0] ? 1 : 0;
    }
    if (line.text.size() < kMaxKept) line.text.push_back(static_cast<char>(c));
  }
  while (!line.text.empty() && line.text.back() == ' ') line.text.pop_back();
}

}  // namespace kirvo
