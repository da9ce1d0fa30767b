#pragma once
// Pop-up boxes over a screen: the one way every screen of the program shows a box. OpenBox
// saves the whole screen and the cursor in the one save area of the World and takes a mark of
// the model's arena; CloseBox puts the screen and the cursor back and releases the arena to
// that mark, so nothing that must last may be allocated from the arena while a box is open.
//
// Boxes never nest. A box asked for while one is open is still drawn (its window is set and
// cleared, so its message is seen), but it saves nothing: the saved screen stays the one from
// before the first box, and its CloseBox only gives the first box its window back. The screen
// under the boxes therefore always comes back whole.
#include <initializer_list>
#include <string>
#include <string_view>

#include "model/World.h"

namespace kirvo {

// The rectangle is in absolute 1-based columns and rows, kept inside the screen. Returns false
// when a box was already open (see above).
bool OpenBox(World& world, int x1, int y1, int x2, int y2);
// The screen and the cursor as they were; the whole screen is the text window again.
void CloseBox(World& world);
// As CloseBox, and the text window, the cursor and the colours are also given back as they
// were when the box opened: for a box shown in the middle of another screen's writing (a
// message, a caution during a run, a warning while loading), which goes on where it was.
void CloseBoxRestoringAll(World& world);
bool BoxIsOpen(const World& world);

// Writes each line followed by a line end, from the cursor: the frame and text of a box.
void WriteLines(World& world, std::initializer_list<std::string_view> lines);

// Single-line frame pieces for boxes built to a width: a horizontal rule between two corner
// characters, and a text line between two bars, the text cut or padded with blanks to inner
// columns (so that a long name never pushes the right frame out).
std::string FrameRule(std::string_view left, std::string_view right, int inner);
std::string FramedText(std::string_view text, int inner);
// The same pieces of a double-line frame.
std::string DoubleFrameRule(std::string_view left, std::string_view right, int inner);
std::string DoubleFramedText(std::string_view text, int inner);

// A double-line box with its top-left corner at column, row: the lines between the frame,
// each cut or padded to inner columns, in the current colours. The cursor is left at the
// start of the first inner line's text.
void DrawDoubleBox(World& world, int column, int row, int inner,
                   std::initializer_list<std::string_view> lines);
// The same box over the screen, a key, and the screen as it was. Returns the key.
PcKey ShowDoubleBox(World& world, int column, int row, int inner,
                    std::initializer_list<std::string_view> lines);

}  // namespace kirvo
