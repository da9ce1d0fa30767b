#pragma once
// Lines of the help file, read one at a time from the open file: CR LF, LF or a lone CR end a
// line and a Ctrl-Z ends the file. A line is marked as a topic separator when it holds a π
// (byte 227) anywhere and as a page break when it holds "Page 2".
#include <cstddef>
#include <string>

#include "platform/Directory.h"

namespace kirvo {

struct HelpLine {
  std::string text;  // trailing blanks removed
  bool separator = false;
  bool pageBreak = false;
};

class HelpFileReader {
 public:
  // No help line is anywhere near this long; the cap only keeps a damaged file (a single
  // "line" of megabytes) from filling memory. Separators and page breaks are still found in
  // the part that is cut off.
  static constexpr std::size_t kMaxKept = 4096;

  explicit HelpFileReader(InputFile& file) : file_(file) {}

  // Reads the next line; at the end of the file it gives an empty line.
  void Read(HelpLine& line);
  bool Ended();

 private:
  InputFile& file_;
  bool ended_ = false;
};

}  // namespace kirvo
