#include "ui/HelpViewer.h"

#include <algorithm>
#include <deque>
#include <string>

#include "platform/Cp437.h"
#include "platform/LetterCase.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Colours.h"
#include "ui/HelpFileReader.h"
#include "ui/MessageBox.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

constexpr int kFrameInner = 77;

void DrawHelpFrame(World& world) {
  Console& con = world.console;
  // Appended rather than constructed from the literals: clang 14 crashes on the latter.
  std::string top, middle, bottom;
  top += "╔"_cp;
  middle += "║"_cp;
  bottom += "╚"_cp;
  for (int i = 0; i < kFrameInner; ++i) {
    top += "═"_cp;
    middle += ' ';
    bottom += "═"_cp;
  }
  top += "╗"_cp;
  middle += "║"_cp;
  bottom += "╝"_cp;
  // More rows than the screen has would scroll the frame away.
  const int lines = std::clamp(world.session.ScreenLines, 1, Screen::kRows - 1);
  con.WriteLine(top);
  for (int row = 2; row <= lines; ++row) con.WriteLine(middle);
  con.Write(bottom);
}

// The lines of one screen of a topic, written when the viewer is about to wait. Only the last
// lines can still be seen once a long topic has scrolled inside its window, and every line
// takes at least one row, so keeping one line more than the window has rows gives exactly the
// screen that writing every line would, without scrolling the window once per line of a long
// (or damaged) file.
class ScreenOfHelp {
 public:
  explicit ScreenOfHelp(int rows) : keep_(static_cast<size_t>(rows) + 1) {}

  void Add(std::string text, bool afterLineEnd) {
    if (lines_.size() == keep_) lines_.pop_front();
    lines_.push_back({std::move(text), afterLineEnd});
  }

  void Show(Console& con) {
    for (const auto& line : lines_) {
      if (line.afterLineEnd) {
        con.WriteChar(13);
        con.WriteChar(10);
      }
      con.Write(line.text);
    }
    lines_.clear();
  }

 private:
  struct Line {
    std::string text;
    bool afterLineEnd;
  };
  size_t keep_;
  std::deque<Line> lines_;
};

void ShowHelpFileMissing(World& world, const FileError& error) {
  std::string name = world.session.HelpFileName.str();
  UpperCaseString(name);
  std::string why = error.reason == "file not found"
                        ? name + " cannot be found in this directory."
                        : name + " cannot be read (" + error.reason + ").";
  ShowMessage(world, 15, 10,
              {"Help is not available: the help file", why, "Press any key to continue."});
}

void ShowTopic(World& world, HelpFileReader& reader) {
  Console& con = world.console;
  HelpLine line;
  for (int i = 0; i < world.session.HelpPage && !reader.Ended(); ++i) {
    do {
      reader.Read(line);
    } while (!line.separator && !reader.Ended());
  }
  ScreenOfHelp screen(con.Window().Height());
  reader.Read(line);
  // An empty topic (two separators in a row) shows nothing: separators are never shown.
  if (!line.separator) screen.Add(std::move(line.text), false);
  bool lastWasSeparator = line.separator;
  while (!lastWasSeparator && !reader.Ended()) {
    reader.Read(line);
    if (line.pageBreak) {
      screen.Show(con);
      WaitForAnyKey(world);
      con.ClearWindow();
    }
    lastWasSeparator = line.separator;
    if (!line.separator) screen.Add(std::move(line.text), true);
  }
  screen.Show(con);
}

}  // namespace

void ShowHelp(World& world) {
  Console& con = world.console;
  // The viewer needs the one save area; a caller inside a box must close it first.
  if (BoxIsOpen(world)) {
    con.Bell();
    return;
  }
  // Boxes give back the whole screen as the window; the caller gets its own back.
  const TextWindow window = con.Window();
  const int x = con.WhereX(), y = con.WhereY();
  if (auto file = world.directory.Open(world.session.HelpFileName.view())) {
    OpenBox(world, 1, 1, Screen::kColumns, Screen::kRows);
    HelpColours(world);
    con.ClearWindow();
    if (world.session.HelpFramed) {
      DrawHelpFrame(world);
      con.SetWindow(2, 2, 78, 24);
    }
    HelpFileReader reader(*file);
    ShowTopic(world, reader);
    WaitForAnyKey(world);
    file->Close();
    NormalColours(world);
    CloseBox(world);
  } else {
    ShowHelpFileMissing(world, file.Error());
  }
  con.SetWindow(window.left, window.top, window.right, window.bottom);
  con.GotoXY(x, y);
}

}  // namespace kirvo
