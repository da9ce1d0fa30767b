// The number picker: its table of codes and the number field.
#include <gtest/gtest.h>

#include "editors/alphabet/PickerTestSupport.h"

namespace kirvo {
namespace {

using NumberPickerTest = testing::PickerTest;

// Cells 60 to 62 of row 4.
std::string Field(const Screen& s) {
  return testing::Cells(s, 4, 60, 62);
}

TEST_F(NumberPickerTest, TheTableOfCodes) {
  Choose("<Up><Enter><Esc>");
  EXPECT_TRUE(testing::ScreenMatches(AtKey(2), R"(
╔═════════════════════════════════════════════════════════════════════════════╗
║                                                                             ║
║               TYPE AND ENTER THE NUMBER OF YOUR CHOICE:  ▒░▒                ║
║                                                                             ║
║                                                                             ║
║          1  ☺        24  ↑        179  │        195  ├        211  ╙        ║
║          2  ☻        25  ↓        180   ┤       196   ─       212   ╘       ║
║          3  ♥        26  →        181  ╡        197  ┼        213  ╒        ║
║          4  ♦        27  ←        182   ╢       198   ╞       214   ╓       ║
║          5  ♣        28  ∟        183  ╖        199  ╟        215  ╫        ║
║          6  ♠        29  ↔        184   ╕       200   ╚       216   ╪       ║
║          9  ○        30  ▲        185  ╣        201  ╔        217  ┘        ║
║         11  ♂        31  ▼        186   ║       202   ╩       218   ┌       ║
║         12  ♀       127  ⌂        187  ╗        203  ╦        219  █        ║
║         14  ♫       168  ¿        188   ╝       204   ╠       220   ▄       ║
║         15  ☼       169  ⌐        189  ╜        205  ═        221  ▌        ║
║         16  ►       170  ¬        190   ╛       206   ╬       222   ▐       ║
║         17  ◄       173  ¡        191  ┐        207  ╧        223  ▀        ║
║         18  ↕       176  ░        192   └       208   ╨       249  ∙        ║
║         22  ▬       177  ▒        193  ┴        209  ╤        250  ·        ║
║         23  ↨       178  ▓        194   ┬       210   ╥       254  ■        ║
║                                                                             ║
╚═════════════════════════════════════════════════════════════════════════════╝
)"));
  // The cursor stands at the field while it is read, and is hidden afterwards.
  const CursorState& cursor = t.keys.PresentedCursor();
  EXPECT_TRUE(cursor.visible);
  EXPECT_EQ(cursor.column, 60);
  EXPECT_EQ(cursor.row, 4);
  EXPECT_FALSE(t.console.CursorVisible());
}

TEST_F(NumberPickerTest, TheFieldTakesTheCodesOfTheTableAndRefusesTheRest) {
  t.alphabet.LetterString.Clear();
  struct Case {
    const char* keys;  // in the field
    int code;
    const char* field;  // as shown when the last key was read
  };
  // A refused number clears the field and reading goes on: 300 is no code, 65 is offered by
  // the letter-like picker, 7 is never taken.
  const Case cases[] = {
      {"300<Enter><Esc>", 0, "▒░▒"},  {"65<Enter><Esc>", 0, "▒░▒"}, {"7<Enter><Esc>", 0, "▒░▒"},
      {"7<Enter>9<Enter>", 9, "9░▒"}, {"2000<Enter>", 200, "200"},  // three digits at most
      {"66<BS><Enter>", 6, "6▒▒"},    {"1<BS><Esc>", 0, "▒░▒"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(Choose(std::string("<Up><Enter>") + c.keys), c.code);
    EXPECT_EQ(Field(t.keys.ScreensAtKeys().back()), c.field);
  }
}

TEST_F(NumberPickerTest, ALetterInUseIsRefusedWithABoxOverTheTable) {
  t.alphabet.LetterString.PushBack('\t');
  EXPECT_EQ(Choose("<Up><Enter>9<Enter><Space><Esc>"), 0);
  const std::string boxRows[] = {"╔═══════════════════╗", "║                   ║",
                                 "║  ALREADY IN USE!  ║", "║                   ║",
                                 "╚═══════════════════╝"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(testing::Cells(AtKey(4), 8 + i, 30, 50), boxRows[i]) << i;
  EXPECT_EQ(AtKey(4).At(33, 10).attr, 0x9F);  // blinking
  // The key puts the table back whole, with the field empty.
  EXPECT_EQ(AtKey(5).Text(), AtKey(2).Text());
  EXPECT_TRUE(testing::AttributesMatch(AtKey(5), ""));
}

}  // namespace
}  // namespace kirvo
