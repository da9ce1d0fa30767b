#pragma once
// The changers: the THEN-lines of a rule carried out, one after the other, at a focus where
// its IF-part holds. Each line sees the word as the previous line left it.
//
// However a rule is written, nothing is read or written outside the word's 30-segment
// buffer: a change whose location falls outside the word leaves the word as it is. After a
// guard message the line that drew it changes nothing (a faulty Constant-type sign excepted:
// that item sets minus), and the following lines are carried out.
#include <string_view>

#include "engine/EngineMessages.h"
#include "engine/PreparedRules.h"
#include "engine/Segment.h"

namespace kirvo {

class Changers {
 public:
  Changers(const PreparedRules& rules, SegmentWord& word, EngineMessages& messages)
      : rules_(rules), word_(word), messages_(messages) {}

  void CHNGER(const PreparedRule& rule, int focus);

 private:
  void concha(const ThenLine& line, int focus);
  void varcha(const ThenLine& line, int focus);
  void INSCHA(const ThenLine& line, int focus, std::string_view ruleName);
  void delcha(const ThenLine& line, int focus);
  void swapcha(const ThenLine& line, int focus);

  int Resolve(const PreparedLocation& location, int focus);
  // Features 1..featmax of the segment from the letter.
  void SetLetter(int position, int letterIndex);

  const PreparedRules& rules_;
  SegmentWord& word_;
  EngineMessages& messages_;
};

}  // namespace kirvo
