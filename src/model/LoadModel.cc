/*
 * Refills the rules and order lists of world.model for the catalogue's current entry, emptying
 * each before its file is read.
 */
#include "model/LoadModel.h"

#include "model/AlphabetFile.h"
#include "model/MakeupReader.h"
#include "model/ModelMap.h"
#include "model/OrderFile.h"

namespace kirvo {

void LoadModel(World& world, ModelNotices& notices) {
  LoadedModel& model = world.model;
  LoadAlphabet(world, notices);
  LoadCharacterMap(world, notices);
  model.TakeMark();
  model.ReleaseRules();
  model.MakeupLoadAborted = false;
  const ModelEntry& entry = world.catalogue.Current();
  if (entry.hasMakeup) {
    LoadMakeup(world, notices);
  } else {
    model.InsertRuleSorted(model.NewRule("no_name"));
    // Inserting leaves the rule unnumbered; this gives it number 1 and sets RuleCount.
    model.NumberRules();
  }
  model.ClearOrderLists();
  if (entry.hasOrder) LoadOrder(world, notices);
  // Comes last, so that the changes loading itself makes are not counted as unsaved.
  model.MarkAsLoaded();
}

}  // namespace kirvo
