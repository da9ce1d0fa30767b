#pragma once
// What the order editor's tests share: a model SPANISH with a makeup of the rules a test
// names, order lists built from a short text, those lists read back as the same text, and
// the editor run over a script of keys.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "editors/order/EditOrder.h"
#include "support/TestWorld.h"

namespace kirvo::testing {

// The four order lists as text: "ETYMON | PHONOLOGICAL | REFLEX ; PERSISTENT", each a list
// of rule names separated by blanks, e.g. "S | A B | Z ; B".
inline std::string DescribeOrder(const LoadedModel& model) {
  std::string text;
  const auto add = [&text](const OrderList& list, std::string_view after) {
    for (const OrderNode* n = list.head; n != nullptr; n = n->next)
      text += n->rule->name.str() + " ";
    text += after;
  };
  add(model.EtymonOrthoList, "| ");
  add(model.PhonologicalList, "| ");
  add(model.ReflexOrthoList, "; ");
  add(model.PersistentList, "");
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Fills the (empty) lists from such a text; every name must be a rule of the model.
inline void BuildOrder(LoadedModel& model, std::string_view text) {
  const OrderList* lists[] = {&model.EtymonOrthoList, &model.PhonologicalList,
                              &model.ReflexOrthoList, &model.PersistentList};
  std::istringstream in{std::string(text)};
  std::size_t at = 0;
  for (std::string word; in >> word;) {
    if (word == "|" || word == ";") {
      ++at;
      continue;
    }
    const RuleRecord* rule = model.FindRule(word);
    ASSERT_NE(rule, nullptr) << word;
    model.AppendOrder(*lists[at], rule);
  }
}

// Every PersistentList node pairs with a later PHONOLOGICAL row, in order.
inline bool MarksArePaired(const LoadedModel& model) {
  const OrderNode* mark = model.PersistentList.head;
  for (const OrderNode* n = model.PhonologicalList.head; n != nullptr && mark != nullptr;
       n = n->next)
    if (n->rule == mark->rule) mark = mark->next;
  return mark == nullptr;
}

class OrderEditorTest : public ::testing::Test {
 protected:
  OrderEditorTest() {
    ModelEntry& e = t.catalogue.Entry(2);
    e.name = "SPANISH";
    e.hasAlphabet = e.hasMakeup = e.hasOrder = true;
    t.catalogue.CurrentModel = 2;
    t.catalogue.ModelName = "SPANISH";
  }

  void AddRules(const std::vector<std::string>& names) {
    for (const std::string& name : names) t.model.LinkRule(t.model.NewRule(name));
  }

  void Run(std::string_view keys) {
    t.keys.Script(keys);
    EditOrder(t.world);
    EXPECT_EQ(t.keys.KeysLeft(), 0u) << "the editor ended before its keys were used";
    EXPECT_EQ(t.session.ScreenLines, 24);
  }

  // The screen the user saw when the n-th key (from 0) was asked for.
  const Screen& AtKey(std::size_t n) const { return t.keys.ScreensAtKeys().at(n); }

  TestWorld t;
};

}  // namespace kirvo::testing
