// The ways the Edit/Run menu gives up the model in memory (Esc, Esc on a refusal box, the
// Rule Trace) ask first when some of it is unsaved, and take the answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/EditRunItems.h"
#include "shell/EditRunMenuTestWorld.h"

namespace kirvo::testing {
namespace {

// The three section headings and no rule name, so an order saved with rule A in it cannot have
// these same bytes.
const std::string kOrder = "ORTHOGRAPHIC\r\nPHONOLOGICAL\r\nORTHOGRAPHIC\r\n";

struct UnsavedMenuWorld : MenuTestWorld {
  // Rule A loaded, then put into the order: the order is unsaved.
  UnsavedMenuWorld() {
    dir.Write("SPANISH.ORD", kOrder);
    // The sequence matters: rule A is linked before MarkAsLoaded, so it counts as loaded, and
    // InsertOrder comes after it, so only the order is left as a change.
    model.TakeMark();
    model.LinkRule(model.NewRule("A"));
    model.MarkAsLoaded();
    model.InsertOrder(model.PhonologicalList, nullptr, model.FindRule("A"));
  }
  // The key counts from 0 through the script and picks the screen shown when that key was read: in
  // "<Esc>s", screen 0 is the menu and screen 1 the question that s answers.
  bool Asked(std::size_t key) const {
    return keys.ScreensAtKeys().at(key).Text().find(
               "Going back to the Choose Model menu drops them.") != std::string::npos;
  }
  // Compares the file on disk with the bytes the constructor wrote, so any rewrite with other
  // contents counts as saved.
  bool OrderSaved() const { return dir.Read("SPANISH.ORD") != kOrder; }
};

// In the third case the second Esc answers the question by going back to the menu, the third asks
// again and n leaves without saving.
TEST(EditRunMenuUnsaved, EscAsksAndLeavesOnlyWhenTheUserSavesOrGoesOn) {
  const struct {
    const char* keys;
    bool saved;
  } cases[] = {{"<Esc>s", true}, {"<Esc>n", false}, {"<Esc><Esc><Esc>n", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    UnsavedMenuWorld t;
    t.keys.Script(c.keys);
    t.Run();
    EXPECT_EQ(t.keys.KeysLeft(), 0u);
    EXPECT_TRUE(t.Asked(1));
    EXPECT_TRUE(t.session.LeaveEditRun);
    EXPECT_EQ(t.OrderSaved(), c.saved);
    // Answering n leaves the menu but does not clear the change marks; only saving does.
    EXPECT_EQ(t.model.OrderChanges.Any(), !c.saved);
  }
}

TEST(EditRunMenuUnsaved, GoingBackShowsTheMenuAgain) {
  UnsavedMenuWorld t;
  t.keys.Script("<Esc>x<Down><Esc>n");
  t.Run();
  EXPECT_TRUE(t.Asked(1));
  const Screen& menu = t.keys.ScreensAtKeys().at(2);
  EXPECT_NE(menu.Text().find("EDIT OR RUN MODEL \"SPANISH\""), std::string::npos);
  EXPECT_EQ(menu.Text().find("CAUTION:"), std::string::npos);
  // Screen 3 is the one at the second Esc, after Down has moved the highlight.
  EXPECT_EQ(MenuTestWorld::Highlighted(t.keys.ScreensAtKeys().at(3)), kPairBatch)
      << "the menu went on where it was";
  EXPECT_FALSE(t.OrderSaved());
}

// Keys 2 and 4 answer the question: x goes back, and the next Esc must ask afresh.
TEST(EditRunMenuUnsaved, EscOnARefusalBoxAsksToo) {
  UnsavedMenuWorld t;
  t.keys.Script("b<Esc>x<Esc>n");  // BAD.OUT does not exist
  t.Run();
  EXPECT_TRUE(t.Asked(2));
  EXPECT_TRUE(t.Asked(4));
  EXPECT_TRUE(t.session.LeaveEditRun);
}

// In the last case x refuses the trace, so the log stays empty and the rule names stay; Esc and n
// then only end the menu.
TEST(EditRunMenuUnsaved, TheRuleTraceAsksBeforeItReleasesTheModel) {
  const struct {
    const char* keys;
    bool traced, saved;
  } cases[] = {{"rs", true, true}, {"rn", true, false}, {"rx<Esc>n", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    UnsavedMenuWorld t;
    t.dir.Write("TRACE.RAW", "1 1 ");
    t.session.BatchRunDone = true;
    t.keys.Script(c.keys);
    t.Run();
    EXPECT_EQ(t.keys.KeysLeft(), 0u);
    EXPECT_NE(t.keys.ScreensAtKeys().at(1).Text().find("The Rule Trace releases the model"),
              std::string::npos);
    EXPECT_EQ(t.log,
              c.traced ? std::vector<std::string>{"rule trace"} : std::vector<std::string>{});
    EXPECT_EQ(t.session.RuleNamesCleared, c.traced);
    EXPECT_EQ(t.OrderSaved(), c.saved);
  }
}

}  // namespace
}  // namespace kirvo::testing
