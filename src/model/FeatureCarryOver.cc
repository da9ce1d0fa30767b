#include "model/FeatureCarryOver.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "model/LineDecoder.h"
#include "model/TokenCodes.h"

namespace kirvo {

namespace {

// Where the name stands in `after`, 0 when nowhere.
int PositionIn(const FeatureNameList& after, std::string_view name, int was) {
  if (was <= after.count && after.names[was] == name) return was;
  for (int f = 1; f <= after.count; ++f)
    if (after.names[f] == name) return f;
  return 0;
}

struct Recode {
  const RuleRecord* rule;
  const TokenNode* node;
  int was;  // the feature's row in `before`
  int now;  // its row in `after`, 0 when lost
};

// Every feature place of the rule that `before` names, with where its name stands in
// `after`. All are found before any is changed, so that a node two rules share is read once
// as it was coded, not a second time after its recoding.
void CollectRecodes(const RuleRecord* rule, const FeatureNameList& before,
                    const FeatureNameList& after, std::vector<Recode>& recodes) {
  auto place = [&](const TokenNode* node) {
    if (!code::IsFeature(node->code)) return;
    const int was = code::FeatureIndex(node->code);
    if (was < 1 || was > before.count) return;
    recodes.push_back({rule, node, was, PositionIn(after, before.names[was].view(), was)});
  };
  for (const TokenNode* list : {rule->ifLines, rule->thenLines}) {
    while (list != nullptr) list = ForEachFeaturePlace(list, place).next;
  }
}

}  // namespace

FeatureNameList FeatureNamesOf(const Alphabet& alphabet) {
  FeatureNameList list;
  list.count = std::clamp(alphabet.featmax, 0, kMaxFeatures);
  for (int f = 1; f <= list.count; ++f) list.names[f] = alphabet.FeatureName(f).view();
  return list;
}

bool CarryRulesOver(LoadedModel& model, const FeatureNameList& before, const Alphabet& after) {
  const FeatureNameList afterNames = FeatureNamesOf(after);
  const uint64_t revision = model.revision;

  std::vector<Recode> recodes;
  for (const RuleRecord* r = model.RuleList; r != nullptr; r = r->next)
    CollectRecodes(r, before, afterNames, recodes);

  // The lost entries are looked at before this carry-over adds its own, whose names `after`
  // lacks anyway. Their nodes hold MARK, which the collection above leaves alone.
  for (std::size_t i = model.LostFeatures.size(); i-- > 0;) {
    const int now = PositionIn(afterNames, model.LostFeatures[i].name.view(), 0);
    if (now != 0) model.RestoreLostFeature(i, code::Feature(now));
  }

  for (const Recode& r : recodes) {
    if (r.now != 0) {
      model.RecodeFeature(r.node, code::Feature(r.now));
    } else {
      model.LoseFeature(r.rule, before.names[r.was].view(), r.node);
    }
  }
  return model.revision != revision;
}

}  // namespace kirvo
