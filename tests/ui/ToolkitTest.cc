/*
 * Checks the small helpers the screens are built from: the colour scheme, the box that saves and
 * restores what it covers, letter case, the file test and the wait for a key. The box tests carry
 * most of the rules: OpenBox and CloseBox are paired, and what the arena gives out between them is
 * released on closing.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/Cp437.h"
#include "platform/LetterCase.h"
#include "support/TestWorld.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Colours.h"
#include "ui/FileExists.h"

namespace kirvo {
namespace {

using namespace kirvo::literals;
using testing::TestWorld;

struct SchemeCase {
  bool colour;
  // The high half of an attribute is the background, the low half the text colour; blinking is
  // normal with bit 0x80 set, as 0x1F becomes 0x9F.
  uint8_t normal, highlight, blinking;
};

TEST(Colours, FollowTheDisplayType) {
  for (SchemeCase c : {SchemeCase{true, 0x1F, 0x4F, 0x9F}, SchemeCase{false, 0x07, 0x70, 0x87}}) {
    SCOPED_TRACE(c.colour ? "colour" : "monochrome");
    TestWorld t;
    t.session.ColourDisplay = c.colour;
    NormalColours(t.world);
    EXPECT_EQ(t.console.Attribute(), c.normal);
    WriteHighlighted(t.world, "ab");
    WriteBlinking(t.world, "c");
    EXPECT_EQ(t.console.screen().At(1, 1).attr, c.highlight);
    EXPECT_EQ(t.console.screen().At(2, 1).attr, c.highlight);
    EXPECT_EQ(t.console.screen().At(3, 1).attr, c.blinking);
    EXPECT_EQ(t.console.Attribute(), c.normal) << "back to normal after the word";
  }
}

TEST(Box, CloseBoxPutsBackCellsCursorAndArena) {
  TestWorld t;
  Console& con = t.console;
  NormalColours(t.world);
  con.ClearWindow();
  con.Write("under the box");
  con.SetWindow(10, 5, 40, 20);
  con.GotoXY(3, 4);
  t.model.arena.New<int>(1);  // something that must outlive the box
  const Screen before = con.screen();
  const Arena::Mark markBefore = t.model.arena.GetMark();

  ASSERT_TRUE(OpenBox(t.world, 20, 8, 45, 15));
  EXPECT_EQ(con.Window(), (TextWindow{20, 8, 45, 15}));
  con.Write("inside");
  // Taken while the box is open, so CloseBox must release them; what has to outlive a box is
  // allocated before it.
  for (int i = 0; i < 100; ++i) t.model.arena.New<long>(i);
  CloseBox(t.world);

  EXPECT_EQ(con.screen(), before);
  EXPECT_EQ(con.Window(), TextWindow{}) << "the whole screen is the window again";
  // The cursor keeps its place on the screen, not its window coordinates: 3,4 in a window starting
  // at 10,5 is 12,8.
  EXPECT_EQ(con.WhereX(), 12);
  EXPECT_EQ(con.WhereY(), 8);
  EXPECT_EQ(t.model.arena.GetMark(), markBefore);
  EXPECT_FALSE(BoxIsOpen(t.world));
}

TEST(Box, EmptyBoxLeavesTheArenaExactlyAsItWas) {
  TestWorld t;
  t.model.arena.New<int>(7);
  const size_t used = t.model.arena.BytesUsed();
  OpenBox(t.world, 1, 1, 10, 3);
  CloseBox(t.world);
  EXPECT_EQ(t.model.arena.BytesUsed(), used);
}

TEST(Box, ASecondBoxSavesNothingAndTheFirstStillRestoresTheScreen) {
  TestWorld t;
  Console& con = t.console;
  con.Write("original");
  const Screen before = con.screen();
  ASSERT_TRUE(OpenBox(t.world, 5, 5, 30, 10));
  con.Write("first box");
  EXPECT_FALSE(OpenBox(t.world, 10, 7, 20, 9));
  EXPECT_EQ(con.Window(), (TextWindow{10, 7, 20, 9})) << "the second message is still seen";
  // Ends the second message although its OpenBox returned false: every OpenBox needs its own
  // CloseBox.
  CloseBox(t.world);
  EXPECT_TRUE(BoxIsOpen(t.world));
  EXPECT_EQ(con.Window(), (TextWindow{5, 5, 30, 10})) << "the first box goes on in its window";
  CloseBox(t.world);
  EXPECT_FALSE(BoxIsOpen(t.world));
  EXPECT_EQ(con.screen(), before);
  CloseBox(t.world);  // one too many: harmless
  EXPECT_EQ(con.screen(), before);
}

TEST(Box, RectanglesOffTheScreenAreKeptOnIt) {
  TestWorld t;
  OpenBox(t.world, -3, 0, 200, 90);
  EXPECT_EQ(t.console.Window(), TextWindow{});
  CloseBox(t.world);
}

TEST(LetterCase, ChangesOnlyAsciiLetters) {
  const std::string accented("éÄ"_cp);
  // '{' follows 'z' in ASCII, so a letter range one too long would change it.
  std::string upper = "abz AZ {}~ " + accented, lower = upper;
  UpperCaseString(upper);
  LowerCaseString(lower);
  EXPECT_EQ(upper, "ABZ AZ {}~ " + accented);
  EXPECT_EQ(lower, "abz az {}~ " + accented);
  BoundedString<8> name("latin");
  UpperCaseString(name);
  EXPECT_EQ(name, "LATIN");
}

TEST(FileExists, MatchesAnyCaseAndOnlyFiles) {
  TestWorld t;
  t.dir.Write("latin.alf", "x");
  EXPECT_TRUE(FileExists(t.world, "LATIN.ALF"));
  EXPECT_TRUE(FileExists(t.world, "Latin.Alf"));
  EXPECT_FALSE(FileExists(t.world, "LATIN.MAK"));
  // ASSERT, because without the directory the check below would pass for the wrong reason.
  ASSERT_EQ(mkdir((t.dir.Path() + "/ROMANCE.ALF").c_str(), 0755), 0);
  EXPECT_FALSE(FileExists(t.world, "ROMANCE.ALF"));
}

TEST(AnyKey, ReadsAnExtendedKeyWhole) {
  TestWorld t;
  t.keys.Script("<F1>x");

  EXPECT_EQ(WaitForAnyKey(t.world), (PcKey{0, scan::kF1}));
  // F1 is a 0 and a scan code, and LastKey keeps the 0. Had the scan code stayed unread, the next
  // wait would not give 'x'.
  EXPECT_EQ(t.session.LastKey, 0);
  EXPECT_EQ(WaitForAnyKey(t.world), (PcKey{'x', 0}));
  EXPECT_EQ(t.session.LastKey, 'x');
}

}  // namespace
}  // namespace kirvo
