/*
 * Draws the four boxes that turn down an Edit/Run item, each written line by line in the normal
 * colours and held until a key is read. The two run refusals set their own text window and return
 * with the window and the box still in place. The trace and view refusals go through OpenBox and
 * CloseBox, which bring the old screen back, and they hand the closing key to the caller. Lines
 * that carry a file name are padded by FramedText and written as glyphs, so the right bar stays in
 * its column.
 */
#include "shell/EditRunRefusals.h"

#include <algorithm>
#include <string>

#include "engine/RunFiles.h"
#include "platform/Cp437.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Colours.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

constexpr int kRefusalLeft = 5;
constexpr int kRefusalTop = 10;

// Model names come from file names, which may hold any byte; the boxes show at most the
// eight characters a model name has.
std::string ShownName(const World& world) {
  // With eight characters the longest line built around a name is 17 + 8 + 19 = 44 characters,
  // within the 49 inner columns of its box, so FramedText pads it and cuts nothing.
  return std::string(world.catalogue.ModelName.view().substr(0, kMaxModelName));
}

void WriteLineOfGlyphs(Console& con, std::string_view line) {
  con.WriteGlyphs(line);
  con.WriteLine();
}

// The last line of a box is written without a line end: a box that fills its window to the
// bottom row must not scroll its own top line away.
void WriteBoxBottom(Console& con, std::string_view line) {
  con.Write(line);
}

}  // namespace

void ShowRunRefusal(World& world) {
  Console& con = world.console;
  NormalColours(world);
  // Columns 5 to 54 make a window of 50, exactly the width of the frame. A wider frame would wrap
  // unless the right edge moves with it.
  con.SetWindow(kRefusalLeft, kRefusalTop, kRefusalLeft + 49, Screen::kRows);
  WriteLines(world, {
                        "┌────────────────────────────────────────────────┐"_cp,
                        "│  Alphabet, Makeup, and Order must all exist    │"_cp,
                        "│  before you can run the model.                 │"_cp,
                    });
  con.Write("│  "_cp);
  // Only the arrows blink, so the row is written in three pieces of 3, 5 and 42 characters.
  // Together they must come to the 50 columns of the frame.
  WriteBlinking(world, ">>>  ");
  con.WriteLine("Press any key to continue.               │"_cp);
  WriteBoxBottom(con, "└────────────────────────────────────────────────┘"_cp);
  WaitForAnyKey(world);
}

void ShowInputRefusal(World& world, bool pairMode) {
  Console& con = world.console;
  NormalColours(world);
  // One column wider than the box above: columns 5 to 55 hold 49 inner columns and two bars. The
  // 49 passed to FramedText has to match this.
  con.SetWindow(kRefusalLeft, kRefusalTop, kRefusalLeft + 50, Screen::kRows);
  con.WriteLine("┌─────────────────────────────────────────────────┐"_cp);
  const std::string name = ShownName(world);
  if (pairMode) {
    con.WriteLine("│  Pair mode cannot run without the existence     │"_cp);
    WriteLineOfGlyphs(con, FramedText("  of Word Pairs (" + name + ".PAR).  Quit KIRVO,", 49));
  } else {
    con.WriteLine("│  Singleton mode cannot run without the          │"_cp);
    WriteLineOfGlyphs(con, FramedText("  existence of " + name + ".SNG).  Quit KIRVO,", 49));
  }
  con.WriteLine("│  and use a word-processor to create that file.  │"_cp);
  con.Write("│  "_cp);
  WriteBlinking(world, ">>>  ");
  con.WriteLine("Now press any key to continue.            │"_cp);
  WriteBoxBottom(con, "└─────────────────────────────────────────────────┘"_cp);
  WaitForAnyKey(world);
}

PcKey ShowTraceRefusal(World& world) {
  NormalColours(world);
  OpenBox(world, 20, 8, 66, 17);
  WriteLines(world, {
                        "┌──────────────────────────────────┐"_cp,
                        "│                                  │"_cp,
                        "│  Before running Rule Trace,      │"_cp,
                        "│  first carry out a Batch run --  │"_cp,
                        "│  Pair or Singleton.              │"_cp,
                        "│                                  │"_cp,
                        "│   Press any key to continue.     │"_cp,
                        "│                                  │"_cp,
                    });
  WriteBoxBottom(world.console, "└──────────────────────────────────┘"_cp);
  // The key is read while the box is still up. After CloseBox the whole screen is the text window,
  // so a caller that used a smaller one must set it again.
  const PcKey k = WaitForAnyKey(world);
  CloseBox(world);
  return k;
}

PcKey ShowViewRefusal(World& world, ViewedFile file) {
  Console& con = world.console;
  NormalColours(world);
  // Rows 8 to 13 are six rows and the box has six lines, so a line end after the bottom rule would
  // scroll the top rule away.
  OpenBox(world, 5, 8, 66, 13);
  WriteLines(world, {
                        "┌────────────────────────────────────────────┐"_cp,
                        "│                                            │"_cp,
                    });
  constexpr int kInner = 44;
  const std::string name = ShownName(world);
  // Each case writes exactly two lines, which the six-row window counts on. The second line tells
  // how to get the file: input files are made outside the program, result files by a batch run.
  switch (file) {
    case ViewedFile::kPairInput:
      WriteLineOfGlyphs(con, FramedText("  " + name + ".PAR doesn't exist.", kInner));
      con.WriteLine("│  Exit Kirvo and create this file.          │"_cp);
      break;
    case ViewedFile::kGoodPairs:
    case ViewedFile::kBadPairs: {
      const RunFile missing =
          file == ViewedFile::kGoodPairs ? RunFile::kGoodPairs : RunFile::kBadPairs;
      WriteLineOfGlyphs(con,
                        FramedText(WithRunFileName("  File ", missing, " doesn't exist."), kInner));
      con.WriteLine("│  Run Pair batch to create this file.       │"_cp);
      break;
    }
    case ViewedFile::kSingletonInput:
      WriteLineOfGlyphs(con, FramedText("  " + name + ".SNG doesn't exist.", kInner));
      con.WriteLine("│  Exit Kirvo and create this file.          │"_cp);
      break;
    case ViewedFile::kSingletonOutput:
      WriteLineOfGlyphs(con, FramedText(WithRunFileName("  The file ", RunFile::kSingletonOutput,
                                                        " doesn't exist."),
                                        kInner));
      con.WriteLine("│  Run Singleton Batch to create it.         │"_cp);
      break;
  }
  con.WriteLine("│                                            │"_cp);
  WriteBoxBottom(con, "└────────────────────────────────────────────┘"_cp);
  const PcKey k = WaitForAnyKey(world);
  CloseBox(world);
  return k;
}

}  // namespace kirvo
