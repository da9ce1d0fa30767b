/*
 * Runs the model's editing operations on small rule lists and order sections written as strings,
 * and compares the result as strings again. Tables of cases hold a starting state, a change and
 * the expected outcome; a loop builds the state, applies the change and checks the result, the
 * revision and the texts. After that a shared check walks the links, numbers, tails and marks, so
 * an operation that gets the visible order right but leaves the structure out of step still fails.
 * Cases in a loop share one model, so each pass has to reset what the previous one left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "model/Model.h"
#include "model/OrderFile.h"
#include "model/TokenWalker.h"

namespace kirvo::testing {
namespace {

// Holds one model per test and translates between it and short strings: "A P-B" is a section with
// rows A and B, of which B carries the mark.
class ModelOperations : public ::testing::Test {
 protected:
  ModelOperations() { m.TakeMark(); }

  // The rule of that name, made and linked the first time it is asked for.
  const RuleRecord* R(std::string_view name) {
    // Looking up first lets a name occur in several rows or sections and still mean the same
    // record; linking a second one of that name would be refused.
    if (const RuleRecord* r = m.FindRule(name)) return r;
    const RuleRecord* r = m.NewRule(name);
    EXPECT_TRUE(m.LinkRule(r));
    return r;
  }
  void Rules(std::string_view names) {
    // The braces matter: with parentheses this line would declare a function instead of a stream.
    std::istringstream in{std::string(names)};
    for (std::string name; in >> name;) R(name);
  }
  std::string RuleNames() const {
    std::string names;
    for (const RuleRecord* r = m.RuleList; r != nullptr; r = r->next)
      names += (names.empty() ? "" : " ") + r->name.str();
    return names;
  }

  // A section written as its rows, "P-" before a PHONOLOGICAL row that carries the mark.
  void Fill(const OrderList& list, std::string_view rows) {
    // Rows and marks are appended in the same pass, so the marks stand in the order of their rows.
    // "P-A B P-C" gives the section A B C and the mark list A C. Rules not yet in the model are
    // made on the way, and a rule name must not itself begin with "P-".
    std::istringstream in{std::string(rows)};
    for (std::string row; in >> row;) {
      const bool marked = row.starts_with("P-");
      const RuleRecord* rule = R(marked ? row.substr(2) : row);
      m.AppendOrder(list, rule);
      if (marked) m.AppendOrder(m.PersistentList, rule);
    }
  }
  std::string Rows(const OrderList& list) const {
    std::string rows;
    for (const OrderNode* n = list.head; n != nullptr; n = n->next) {
      if (!rows.empty()) rows += ' ';
      // The section is recognised by its address, so the caller has to pass the model's own list;
      // a copy would come out without any "P-".
      if (&list == &m.PhonologicalList && m.PersistentMark(n) != nullptr) rows += "P-";
      rows += n->rule->name.str();
    }
    return rows;
  }
  // The index counts from 0 and must name an existing row, as the loop does not look for the end
  // of the list.
  const OrderNode* Row(const OrderList& list, int index) const {
    const OrderNode* n = list.head;
    while (index-- > 0) n = n->next;
    return n;
  }

  // Links both ways, byte order, numbers, count and index agree; every order list ends at its
  // tail; every mark is paired with a row, as the order writer pairs them.
  void ExpectConsistent() const {
    const RuleRecord* prev = nullptr;
    uint32_t n = 0;
    for (const RuleRecord* r = m.RuleList; r != nullptr; prev = r, r = r->next) {
      EXPECT_EQ(r->prev, prev);
      if (prev != nullptr) {
        // Strictly less, so two rules of the same name fail here as well.
        EXPECT_LT(prev->name.view(), r->name.view());
      }
      // Counts while it compares: n is the number this rule must have and, after the loop, the
      // number of rules linked.
      EXPECT_EQ(r->number, ++n) << r->name.view();
      EXPECT_EQ(m.FindRule(r->name.view()), r);
    }
    EXPECT_EQ(m.RuleCount, n);
    for (const OrderList* l :
         {&m.EtymonOrthoList, &m.PhonologicalList, &m.PersistentList, &m.ReflexOrthoList}) {
      // Stays null for an empty list, whose tail must then be null too.
      const OrderNode* last = nullptr;
      for (const OrderNode* o = l->head; o != nullptr; o = o->next) last = o;
      EXPECT_EQ(l->tail, last);
    }
    std::size_t marks = 0, written = 0;
    for (const OrderNode* o = m.PersistentList.head; o != nullptr; o = o->next) ++marks;
    // A mark the order writer cannot pair with a row does not appear in its text, so fewer
    // occurrences than marks means a stray or misplaced mark. No rule name used here may contain
    // the word, since it would be counted as well.
    const std::string text = OrderText(m);
    for (std::size_t at = text.find("PERSISTENT"); at != std::string::npos;
         at = text.find("PERSISTENT", at + 1))
      ++written;
    EXPECT_EQ(written, marks) << text;
  }

  LoadedModel m;
};

// One change to the rule list, with the rules and the section before and after it.
struct RuleCase {
  const char* what;
  const char* rules;  // linked first, in this order
  const char* phonological;
  std::function<bool(LoadedModel&)> change;
  // What the change must return; it also decides whether the revision has to rise or stay as it
  // was.
  bool result;
  const char* rulesAfter;
  const char* phonologicalAfter;
};

TEST_F(ModelOperations, RuleOperationsKeepListNumbersIndexAndOrderInStep) {
  auto rule = [](LoadedModel& model, const char* name) { return model.FindRule(name); };
  const std::vector<RuleCase> cases = {
      {"linked in the middle", "D B", "",
       [](LoadedModel& model) { return model.LinkRule(model.NewRule("C")); }, true, "B C D", ""},
      {"a duplicate name is refused", "B", "",
       [](LoadedModel& model) { return model.LinkRule(model.NewRule("B")); }, false, "B", ""},
      {"upper case before lower case, a prefix first", "b AB", "",
       [](LoadedModel& model) { return model.LinkRule(model.NewRule("A")); }, true, "A AB b", ""},
      {"unlinked, its order nodes stay", "A B C", "A P-B",
       [&](LoadedModel& model) {
         // Only the rule list and the index lose A. Its row still holds the record, so the section
         // reads the same as before.
         model.UnlinkRule(rule(model, "A"));
         return model.FindRule("A") == nullptr;
       },
       true, "B C", "A P-B"},
      {"deleted with every node and mark naming it", "A B C", "P-B A P-C B",
       [&](LoadedModel& model) {
         // Both rows of B go, and its one mark with them: "P-B A P-C B" becomes "A P-C", with the
         // mark of C still on C.
         model.DeleteRule(rule(model, "B"));
         return true;
       },
       true, "A C", "A P-C"},
      {"renamed, it moves to its new place", "A B C", "P-A",
       [&](LoadedModel& model) { return model.RenameRule(rule(model, "A"), "D"); }, true, "B C D",
       "P-D"},
      {"renamed to a name in use, nothing changes", "A B", "",
       [&](LoadedModel& model) { return model.RenameRule(rule(model, "A"), "B"); }, false, "A B",
       ""},
      {"renamed to its own name", "A B", "",
       [&](LoadedModel& model) { return model.RenameRule(rule(model, "A"), "A"); }, true, "A B",
       ""},
      {"released, a name can be linked again", "A B", "A",
       [](LoadedModel& model) {
         // The section is expected to be empty afterwards, so releasing the rules takes the order
         // rows with it.
         model.ReleaseRules();
         return model.FindRule("A") == nullptr && model.LinkRule(model.NewRule("B"));
       },
       true, "B", ""},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.what);
    m.Release();
    Rules(c.rules);
    Fill(m.PhonologicalList, c.phonological);
    // Points at the first rule, which several cases unlink, rename or release. Whatever the
    // operation does with it, it must end as null or as a rule that can still be found.
    m.CurrentRule = m.RuleList;
    // Read after the setup, because linking and filling may raise the revision themselves.
    const uint64_t before = m.revision;
    EXPECT_EQ(c.change(m), c.result);
    if (c.result) {
      EXPECT_GT(m.revision, before);
    } else {
      EXPECT_EQ(m.revision, before);
    }
    EXPECT_EQ(RuleNames(), c.rulesAfter);
    EXPECT_EQ(Rows(m.PhonologicalList), c.phonologicalAfter);
    if (m.CurrentRule != nullptr) {
      EXPECT_EQ(m.FindRule(m.CurrentRule->name.view()), m.CurrentRule);
    }
    ExpectConsistent();
  }
}

TEST_F(ModelOperations, ReplacedLinesAreTheRulesAndBumpTheRevision) {
  const RuleRecord* r = R("A");
  TokenNode* ifLines = nullptr;
  TokenNode* thenLines = nullptr;
  // Each push goes to the front, so 74 followed by 60 is read back as 60, 74.
  for (uint8_t c : {uint8_t{74}, uint8_t{60}}) PushToken(m, ifLines, c);
  PushToken(m, thenLines, 201);
  const uint64_t before = m.revision;
  m.ReplaceLines(r, ifLines, thenLines);
  EXPECT_GT(m.revision, before);
  EXPECT_EQ(ListCodes(r->ifLines), (std::vector<uint8_t>{60, 74}));
  EXPECT_EQ(ListCodes(r->thenLines), (std::vector<uint8_t>{201}));
}

TEST_F(ModelOperations, LoadingLinksWithoutNumberingUntilTheEnd) {
  for (const char* name : {"C", "A", "B"}) EXPECT_TRUE(m.InsertRuleSorted(m.CreateRule(name)));
  EXPECT_FALSE(m.InsertRuleSorted(m.CreateRule("A")));
  // Inserting sorts the rules in but leaves the count at 0; only NumberRules brings count and
  // numbers up to date.
  EXPECT_EQ(m.RuleCount, 0u);
  // Set so that the null found below is known to come from NumberRules.
  m.CurrentRule = m.RuleList;
  m.NumberRules();
  EXPECT_EQ(RuleNames(), "A B C");
  EXPECT_EQ(m.CurrentRule, nullptr);
  ExpectConsistent();
}

// One change to the PHONOLOGICAL section, with its rows before and after it.
struct OrderCase {
  const char* what;
  const char* rows;
  // The last argument finds a row by its index at the time of the call, since the nodes do not
  // exist yet when the table is built.
  std::function<bool(LoadedModel&, const OrderList&, std::function<const OrderNode*(int)>)> change;
  bool result;
  const char* rowsAfter;
};

TEST_F(ModelOperations, PhonologicalChangesKeepEveryMarkWithItsRow) {
  using Rows_ = std::function<const OrderNode*(int)>;
  // A negative index stands for a null predecessor, which inserts at the front.
  auto insert = [](int after, const char* name) {
    // Captured by value, because the returned function is called long after the parameters of this
    // one are gone; the same holds for the helpers below.
    return [=](LoadedModel& model, const OrderList& l, Rows_ row) {
      return model.InsertOrder(l, after < 0 ? nullptr : row(after), model.FindRule(name)) !=
             nullptr;
    };
  };
  auto remove = [](int at) {
    return [=](LoadedModel& model, const OrderList& l, Rows_ row) {
      model.RemoveOrder(l, row(at));
      return true;
    };
  };
  auto up = [](int at) {
    return [=](LoadedModel& model, const OrderList& l, Rows_ row) {
      return model.MoveOrderUp(l, row(at));
    };
  };
  auto down = [](int at) {
    return [=](LoadedModel& model, const OrderList& l, Rows_ row) {
      return model.MoveOrderDown(l, row(at));
    };
  };
  auto mark = [](int at) {
    return [=](LoadedModel& model, const OrderList&, Rows_ row) {
      return model.MarkPersistent(row(at));
    };
  };
  auto unmark = [](const char* name) {
    return [=](LoadedModel& model, const OrderList&, Rows_) {
      return model.UnmarkPersistent(model.FindRule(name));
    };
  };
  // Marks are held in a list of their own, so a move must swap two of them only when both rows are
  // marked: "A P-B P-C" with the last row moved up turns the marks B C into C B, while "P-A B C"
  // with A moved down leaves them alone. In "P-A B P-A" one mark of A remains after unmarking, and
  // it pairs with the first row of that name, which gives "P-A B A".
  const std::vector<OrderCase> cases = {
      {"inserted into an empty section", "", insert(-1, "A"), true, "A"},
      {"inserted at the front, unmarked", "P-B C", insert(-1, "A"), true, "A P-B C"},
      {"inserted after a row", "A P-B", insert(0, "C"), true, "A C P-B"},
      {"inserted after the last row", "A P-B", insert(1, "C"), true, "A P-B C"},
      {"a marked row goes with its mark", "P-A B P-C", remove(0), true, "B P-C"},
      {"an unmarked row leaves the marks", "P-A B P-C", remove(1), true, "P-A P-C"},
      {"the last row", "P-A B P-C", remove(2), true, "P-A B"},
      {"two marked rows exchange marks too", "A P-B P-C", up(2), true, "A P-C P-B"},
      {"a marked row moves down past an unmarked one", "P-A B C", down(0), true, "B P-A C"},
      {"an unmarked row moves up past a marked one", "P-A B P-C", up(1), true, "B P-A P-C"},
      {"nothing above the first row", "A B", up(0), false, "A B"},
      {"nothing below the last row", "A B", down(1), false, "A B"},
      {"marked between two marks", "P-A B P-C", mark(1), true, "P-A P-B P-C"},
      {"marked first", "A P-B", mark(0), true, "P-A P-B"},
      {"marked last", "P-A B", mark(1), true, "P-A P-B"},
      {"marked already", "P-A B", mark(0), false, "P-A B"},
      {"unmarked", "P-A P-B", unmark("A"), true, "A P-B"},
      {"the first mark of the rule goes", "P-A B P-A", unmark("A"), true, "P-A B A"},
      {"a rule without a mark", "A", unmark("A"), false, "A"},
  };
  // Linked once for all cases: clearing the order lists below leaves the rules in place.
  Rules("A B C");
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.what);
    m.ClearOrderLists();
    Fill(m.PhonologicalList, c.rows);
    const uint64_t before = m.revision;
    auto row = [&](int i) { return Row(m.PhonologicalList, i); };
    EXPECT_EQ(c.change(m, m.PhonologicalList, row), c.result);
    if (c.result) {
      EXPECT_GT(m.revision, before);
    } else {
      EXPECT_EQ(m.revision, before);
    }
    EXPECT_EQ(Rows(m.PhonologicalList), c.rowsAfter);
    ExpectConsistent();
  }
}

TEST_F(ModelOperations, OrthographicSectionsChangeAloneAndAreNeverMarked) {
  Rules("A B C");
  Fill(m.PhonologicalList, "P-A");
  Fill(m.ReflexOrthoList, "B C");
  // The section goes from B C to A B C, then to B A C when its head moves down, and to B A when
  // its tail is removed.
  m.InsertOrder(m.ReflexOrthoList, nullptr, R("A"));
  EXPECT_TRUE(m.MoveOrderDown(m.ReflexOrthoList, m.ReflexOrthoList.head));
  m.RemoveOrder(m.ReflexOrthoList, m.ReflexOrthoList.tail);
  EXPECT_FALSE(m.MarkPersistent(m.ReflexOrthoList.head));
  EXPECT_EQ(Rows(m.ReflexOrthoList), "B A");
  EXPECT_EQ(Rows(m.PhonologicalList), "P-A");
  // An order node of another list is no row of this one.
  EXPECT_FALSE(m.MoveOrderUp(m.EtymonOrthoList, m.ReflexOrthoList.tail));
  // Has to leave the node where it is, as it belongs to the other section; the rows are compared
  // again below.
  m.RemoveOrder(m.EtymonOrthoList, m.ReflexOrthoList.head);
  EXPECT_EQ(Rows(m.ReflexOrthoList), "B A");
  ExpectConsistent();
}

TEST_F(ModelOperations, LongOrdersAndManyRulesKeepTheirPositions) {
  for (int i = 0; i < 320; ++i) {
    // Starting at 1000 keeps every name at four digits, so byte order is also the order of
    // creation and R1319 gets number 320.
    const std::string name = "R" + std::to_string(1000 + i);
    // Every third row is marked, from R1000 to R1318. The last row, R1319, is not, so its climb
    // must pass marked rows without disturbing their marks.
    Fill(m.PhonologicalList, i % 3 == 0 ? "P-" + name : name);
  }
  EXPECT_EQ(m.RuleCount, 320u);
  EXPECT_EQ(m.FindRule("R1319")->number, 320u);
  // The last row climbs to the top; every mark stays with its row.
  const std::string before = Rows(m.PhonologicalList);
  // The node itself is moved, so this pointer stays valid for all the steps and ends up as the
  // head.
  const OrderNode* last = m.PhonologicalList.tail;
  // From row 320 to row 1 takes 319 steps; the first one refused ends the test.
  for (int i = 0; i < 319; ++i) ASSERT_TRUE(m.MoveOrderUp(m.PhonologicalList, last));
  EXPECT_EQ(m.PhonologicalList.head, last);
  const std::string after = Rows(m.PhonologicalList);
  EXPECT_EQ(after.substr(0, 5), "R1319");
  // Past "R1319" and its blank, the rest must be the old rows without the last one, prefixes
  // included.
  EXPECT_EQ(after.substr(6), before.substr(0, before.rfind(' ')));
  ExpectConsistent();
}

}  // namespace
}  // namespace kirvo::testing
