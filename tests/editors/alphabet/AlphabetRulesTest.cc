// The rules in memory across a saved alphabet: moved features are followed by name, so the
// rules mean what they meant; a deleted one is named in a box and the rules keep MARK in its
// place until it is mended.
#include <gtest/gtest.h>

#include <string>

#include "editors/alphabet/AlphabetEditorFixture.h"
#include "model/MakeupReader.h"
#include "model/MakeupWriter.h"
#include "model/TextSource.h"
#include "model/TokenCodes.h"
#include "ui/UnsavedWork.h"

namespace kirvo {
namespace {

const std::string kMakeup =
    "DEVOICE  \r\n"
    "A:  +cons(*) +voice(*) \r\n"
    "1:  -voice(*) \r\n"
    "END DEVOICE\r\n";

class AlphabetRulesTest : public testing::AlphabetEditorFixture {
 protected:
  AlphabetRulesTest() {
    TextSource source(kMakeup);
    ReadMakeup(t.world, source, t.notices);
    original = MakeupText(t.world, t.notices);
  }
  // The editor on the keys; Esc leaves, S and Enter save under the model's own name.
  void EditAndSave(std::string_view keys, std::string_view afterSaving = "") {
    RunEditor(std::string(keys) + "<Esc>S<Enter>" + std::string(afterSaving));
  }
  // The feature code of the rule's first IF-item.
  int FirstFeature() const {
    return code::FeatureIndex(t.model.FindRule("DEVOICE")->ifLines->next->next->next->code);
  }

  std::string original;
};

TEST_F(AlphabetRulesTest, AMovedFeatureIsFollowedByName) {
  EditAndSave("<C-PgDn><C-PgDn>");  // cons becomes the third feature
  ASSERT_EQ(t.alphabet.FeatureName(3).view(), "cons");
  EXPECT_EQ(FirstFeature(), 3);
  EXPECT_EQ(MakeupText(t.world, t.notices), original);
  EXPECT_TRUE(t.model.LostFeatures.empty());
}

TEST_F(AlphabetRulesTest, ADeletedFeatureIsNamedAndTheRuleKeepsMarkUntilItIsBack) {
  // After the save, the box that names the rule and the feature waits for a key.
  EditAndSave("<Del>", "<Space>");
  ASSERT_EQ(t.model.LostFeatures.size(), 1u);
  EXPECT_EQ(t.model.LostFeatures[0].rule->name.view(), "DEVOICE");
  EXPECT_EQ(t.model.LostFeatures[0].name.view(), "cons");
  EXPECT_EQ(FirstFeature(), 0);  // MARK
  const std::string box = t.keys.ScreensAtKeys().back().Text();
  EXPECT_NE(box.find("DEVOICE"), std::string::npos);
  EXPECT_NE(box.find("\"cons\""), std::string::npos);

  // The feature named again, at the end, and saved: the rule has it again, at its new place.
  EditAndSave("<PgDn><Ins>cons<Enter>");
  EXPECT_TRUE(t.model.LostFeatures.empty());
  EXPECT_EQ(FirstFeature(), 18);
  EXPECT_EQ(MakeupText(t.world, t.notices), original);
}

TEST_F(AlphabetRulesTest, AnInterruptInTheEditorAsksAndSavesAlphabetAndRulesAsMeant) {
  const AskBeforeEnding guard(t.world);
  t.model.MarkAsLoaded();
  t.model.LinkRule(t.model.NewRule("EXTRA"));  // +cons(*), as every new rule
  const std::string meant = MakeupText(t.world, t.notices);
  // cons deleted, so every feature after it moves up a row; then the interrupt. Going back
  // goes on editing, as if nothing had come.
  t.keys.Script("<Del><C-c>x<C-c>s");
  EXPECT_THROW(EditAlphabet(t.world), ProgramEnded);
  const std::string question = t.keys.ScreensAtKeys()[2].Text();
  for (const char* named : {"the Alphabet  LATIN.ALF", "the Makeup    LATIN.MAK"})
    EXPECT_NE(question.find(named), std::string::npos) << named << "\n" << question;
  EXPECT_EQ(t.keys.ScreensAtKeys()[3].Text().find("CAUTION:"), std::string::npos);
  EXPECT_EQ(t.dir.Read("LATIN.ALF").substr(81, 8), "syllabic");
  EXPECT_EQ(t.dir.Read("LATIN.MAK"), meant);
  EXPECT_EQ(t.model.RuleFeatureNames, nullptr);
}

}  // namespace
}  // namespace kirvo
