// The prose panel over the rule-line editor's screen.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "editors/RuleLineTestSupport.h"
#include "editors/makeup/ProsePanel.h"
#include "editors/makeup/RuleDisplay.h"
#include "platform/Console.h"

namespace kirvo {
namespace {

using testing::Cells;
using testing::StateOf;
using testing::Tables;

class ProsePanelTest : public testing::RuleLineTest {
 protected:
  // The panel as it stood when its key was read.
  const Screen& Panel() const { return t.keys.ScreensAtKeys().back(); }
  std::string PanelRow(int row) const {
    std::string text = Panel().RowText(row);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }
};

constexpr const char* kCountPanel =
    "\n"
    "  DEMO_RULE\n"
    "  A:  COUNT +voice (1) (*) > 2\n"
    "  B:  -cons(*-1)\n"
    "  1:  DELETE (*)\n"
    "  END DEMO_RULE\n"
    "\n\n\n\n\n\n\n\n"
    "====================  PROSE \"TRANSLATION\" OF HIGHLIGHTED LINE:  ============\n"
    "\n"
    "IF-Line A:\n"
    "  If the number of \"voice\" segments, counting\n"
    "FROM the word's initial segment\n"
    "TO the focus segment -- inclusive --\n"
    "is greater than 2, ...\n";

// The editor's highlight on the label above the panel; the panel in the colours in force.
constexpr const char* kCountPanelColours =
    "\n"
    "\n"
    "..HH\n";

TEST_F(ProsePanelTest, ReadsTheHighlightedLineUntilAKeyThatIsNotLeftBehind) {
  const RuleLineState s = StateOf(Tables({
                                      {1, 113, 121, 44, 73, 61, 74, 60, 93, 102},
                                      {2, 111, 122, 31, 74, 59},
                                      {201, 116, 74, 60},
                                  }),
                                  2, 1);
  ShowRule(t.world, s, "DEMO_RULE");
  const Screen editor = t.console.screen();
  // The cursor where the editor left it, in screen columns and rows.
  const auto cursor = [this] {
    const TextWindow& w = t.console.Window();
    return std::pair(w.left + t.console.WhereX() - 1, w.top + t.console.WhereY() - 1);
  };
  const auto before = cursor();
  t.keys.Script("<Down>");

  ShowProse(t.world, s);

  ASSERT_EQ(t.keys.ScreensAtKeys().size(), 1u);
  EXPECT_TRUE(testing::ScreenMatches(Panel(), kCountPanel, kCountPanelColours));
  EXPECT_EQ(t.keys.KeysLeft(), 0u);  // the arrow's scan code was read with it
  EXPECT_EQ(t.session.LastKey, 0);
  EXPECT_TRUE(testing::ScreenMatches(t.console.screen(), editor.Text()));
  EXPECT_EQ(t.console.Window(), TextWindow{});
  EXPECT_EQ(cursor(), before);
}

TEST_F(ProsePanelTest, AReadingLongerThanThePanelScrollsItsTitleAway) {
  Cells ten = {212, 111};
  for (int g = 0; g < 10; ++g) ten.insert(ten.end(), {122, 31, 74, 60});
  // Two IF-lines, so THEN-line 12 is display line 2 + 1 + 12.
  const RuleLineState s = StateOf(Tables({{1, 116}, {2, 116}, ten}), 15, 1);
  t.keys.Script("a");

  ShowProse(t.world, s);

  EXPECT_EQ(PanelRow(15), "THEN-Line 12:");
  EXPECT_EQ(PanelRow(16), "  ...then the focus segment becomes \"non-cons\", and");
  for (int row = 17; row <= 24; ++row)
    EXPECT_EQ(PanelRow(row), "the focus segment becomes \"non-cons\", and") << "row " << row;
  EXPECT_EQ(PanelRow(25), "the focus segment becomes \"non-cons\"");
  EXPECT_EQ(t.session.LastKey, 'a');
}

TEST_F(ProsePanelTest, TheRuleNameLineHasNoReading) {
  t.keys.Script("a");
  ShowProse(t.world, StateOf(Tables({{1, 111, 121, 31, 74, 60}}), 1, 1));
  EXPECT_EQ(t.keys.KeysLeft(), 1u);
}

}  // namespace
}  // namespace kirvo
