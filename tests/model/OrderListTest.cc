/*
 * Checks how the rows of the phonological order are matched with the marks of the persistent list,
 * which is a separate list in the same model. Each case builds a model of its own from two strings
 * of names, walks the pairing and turns the walk into one line of text to compare. Pairing goes
 * forward through both lists at once, so the order of the marks matters as much as their names.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/LoadedModel.h"
#include "model/OrderList.h"

namespace kirvo::testing {
namespace {

// Each row of PhonologicalList as the walk gives it: "Pn-" before a row paired with the n-th
// node of PersistentList.
std::string PairedRows(const LoadedModel& model) {
  // The walk gives a mark as a node pointer; its place in this vector, counted from 1, becomes the
  // number after "P".
  std::vector<const OrderNode*> marks;
  for (const OrderNode* n = model.PersistentList.head; n != nullptr; n = n->next)
    marks.push_back(n);
  std::string rows;
  for (const PairedOrderNode paired : model.PhonologicalPairing()) {
    if (!rows.empty()) rows += ' ';
    if (paired.persistent()) {
      EXPECT_EQ(paired.mark->rule, paired.node->rule);
      std::size_t index = 0;
      while (index < marks.size() && marks[index] != paired.mark) ++index;
      rows += "P" + std::to_string(index + 1) + "-";
    }
    rows += paired.node->rule->name.str();
  }
  return rows;
}

struct PairingCase {
  const char* what;
  const char* phonological;
  const char* persistent;
  const char* rows;
};

TEST(PersistentPairing, EachRowTakesTheNextUnpairedMarkOfItsRule) {
  // In the last case the mark X matches neither row, so the walk never gets past it and B stays
  // unmarked although its own mark follows.
  const std::vector<PairingCase> cases = {
      {"both lists empty", "", "", ""},
      {"no marks", "A B", "", "A B"},
      {"marks without rows", "", "A", ""},
      {"every row marked", "A B C", "A B C", "P1-A P2-B P3-C"},
      {"a mark between unmarked rows", "A B C", "B", "A P1-B C"},
      {"a rule listed twice takes its mark on the first listing", "A B A", "A", "P1-A B A"},
      {"the mark on the second listing, after another mark", "A B A", "B A", "A P1-B P2-A"},
      {"a rule listed twice, both listings marked", "A A", "A A", "P1-A P2-A"},
      {"a mark out of order is never paired", "A B", "B A", "A P1-B"},
      {"a mark of no row holds back the marks after it", "A B", "X B", "A B"},
  };
  for (const PairingCase& c : cases) {
    SCOPED_TRACE(c.what);
    LoadedModel model;
    model.TakeMark();
    auto fill = [&](const OrderList& list, const char* names) {
      std::istringstream in{names};
      for (std::string name; in >> name;) {
        // A name used again, in either list, must give the same record, because a mark and its row
        // are compared by rule pointer.
        const RuleRecord* rule = model.FindRule(name);
        if (rule == nullptr) {
          rule = model.NewRule(name);
          model.LinkRule(rule);
        }
        model.AppendOrder(list, rule);
      }
    };
    fill(model.PhonologicalList, c.phonological);
    fill(model.PersistentList, c.persistent);
    EXPECT_EQ(PairedRows(model), c.rows);
  }
}

}  // namespace
}  // namespace kirvo::testing
