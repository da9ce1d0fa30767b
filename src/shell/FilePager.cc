#include "shell/FilePager.h"

#include <string>

#include "engine/InputWords.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"
#include "ui/MessageBox.h"

namespace kirvo {

namespace {

constexpr int kLinesPerPage = 22;
constexpr std::size_t kMaxLineLength = 255;
constexpr int kCtrlZ = 0x1A;
// Enough for any burst of typing; a key held down must not keep the paging from starting.
constexpr int kMostKeysDropped = 256;

// Lines of a text file as the viewers show them. CR LF ends a line, and so does a lone CR or
// LF, so that files written elsewhere page as well.
class TextLines {
 public:
  explicit TextLines(InputFile& file) : file_(file) {}

  bool Ended() {
    const int b = file_.Peek();
    return b < 0 || b == kCtrlZ;
  }

  std::string Next() {
    std::string line;
    while (!Ended()) {
      const int b = file_.Get();
      if (b == '\n') break;
      if (b == '\r') {
        if (file_.Peek() == '\n') file_.Get();
        break;
      }
      if (line.size() < kMaxLineLength) line += static_cast<char>(b);
    }
    return line;
  }

 private:
  InputFile& file_;
};

void DropTypedAhead(Console& console) {
  for (int i = 0; i < kMostKeysDropped && console.KeyPressed(); ++i) console.ReadFullKey();
}

}  // namespace

void PageThroughFile(World& world, std::string_view name) {
  Console& con = world.console;
  con.ClearWindow();
  FileResult<InputFile> file = world.directory.Open(name);
  if (!file) {
    ShowFileError(world, file.Error());
    return;
  }
  DropTypedAhead(con);
  // Word lists and their results may be UTF-8: shown in the letters of the screen.
  const bool utf8 = WordListIsUtf8(world.directory, name);
  TextLines lines(*file);
  // Even an empty file gets its page, so that the user sees what it holds.
  do {
    for (int n = 0; n < kLinesPerPage && !lines.Ended(); ++n) {
      const std::string line = lines.Next();
      con.WriteLetters(utf8 ? world.alphabet.map.LineToLetters(line) : line);
      con.WriteLine();
    }
    if (WaitForAnyKey(world).ch == key::kEsc) break;
  } while (!lines.Ended());
  file->Close();
}

}  // namespace kirvo
