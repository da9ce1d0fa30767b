// The guard of the model in memory: its question, each answer, the saves it makes and their
// failures, the makeup not read whole, and an interrupt that asks it before the program ends.
#include <gtest/gtest.h>

#include <string>

#include "model/DefaultAlphabet.h"
#include "model/MakeupReader.h"
#include "model/ModelScan.h"
#include "model/OrderFile.h"
#include "support/NumberedHelp.h"
#include "support/TestWorld.h"
#include "ui/AnyKey.h"
#include "ui/UnreadMakeupBox.h"
#include "ui/UnsavedWork.h"

namespace kirvo::testing {
namespace {

// The tests compare SPANISH.MAK on disk with this text byte for byte, line endings included. It
// still holds rule B, which the fixture deletes in memory, so a save that went through can't leave
// the file equal to it.
const std::string kMakeup =
    "A  \r\nA:  +cons(*) \r\n1:  -cons(*) \r\nEND A\r\n\r\n"
    "B  \r\nA:  -cons(*) \r\n1:  +cons(*) \r\nEND B\r\n";
const std::string kOrder = "ORTHOGRAPHIC\r\nPHONOLOGICAL\r\n  a\r\n  b\r\nORTHOGRAPHIC\r\n";

class UnsavedWork : public ::testing::Test {
 protected:
  // SPANISH, loaded from its makeup and order, then rule B deleted: makeup and order unsaved.
  UnsavedWork() {
    // The same text goes to disk and into memory, so at first the two differ only by the rule
    // deleted below. The order names rules a and b, which the makeup defines, so the makeup is
    // read before it.
    t.dir.Write("SPANISH.MAK", kMakeup);
    t.dir.Write("SPANISH.ORD", kOrder);
    t.catalogue.ModelName = "SPANISH";
    ScanModels(t.world);
    DefaultAlphabet(t.alphabet, "SPANISH");
    FillWorkingCopies(t.alphabet);
    TextSource makeup(kMakeup);
    ReadMakeup(t.world, makeup, t.notices);
    TextSource order(kOrder);
    ReadOrder(t.world, order, t.notices);
    // Marking the model as loaded comes before the deletion, so that the deletion is what counts
    // as unsaved. The alphabet has no changes until a test counts one.
    t.model.MarkAsLoaded();
    t.model.DeleteRule(t.model.FindRule("B"));
    // The screen the question stands over.
    t.console.SetAttribute(0x1F);
    t.console.ClearWindow();
    t.console.Write("the screen under the question");
  }

  // Runs the guard on scripted keys and returns whether the model may be given up. Every scripted
  // key must be consumed, so a box that fails to appear shows up as a key left over.
  bool Ask(std::string_view keys, GivingUp why = GivingUp::kChooseModel) {
    t.keys.Script(keys);
    const bool mayGo = MayGiveUpModel(t.world, why);
    EXPECT_EQ(t.keys.KeysLeft(), 0u);
    return mayGo;
  }
  // The screens pile up over all the calls in one test: after a first Ask that took one key, the
  // second Ask's question is at index 1. An index past the last key read makes at() throw.
  const Screen& AtKey(std::size_t n) const { return t.keys.ScreensAtKeys().at(n); }
  // The text inside the question's frame on a row.
  static std::string Inner(const Screen& s, int row) {
    // The prefix is measured in bytes, not columns: the frame character takes more than one byte
    // in UTF-8, so a count of 13 would cut it in the middle. A row shorter than the prefix makes
    // substr throw.
    std::string text = s.RowText(row).substr(std::string("            │").size());
    text = text.substr(0, text.find("│"));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }

  TestWorld t;
};

TEST_F(UnsavedWork, TheQuestionNamesTheUnsavedFilesAndWhatGivingThemUpDoes) {
  EXPECT_FALSE(Ask("x"));
  // The last argument is a map of colours: its B's stand on the seventh row from column 15,
  // exactly under the eight characters of "CAUTION:".
  EXPECT_TRUE(
      ScreenMatches(AtKey(0),
                    "the screen under the question\n"
                    "\n"
                    "\n"
                    "\n"
                    "            ┌──────────────────────────────────────────────────────┐\n"
                    "            │                                                      │\n"
                    "            │  CAUTION:  These changes are not saved to disk:      │\n"
                    "            │     the Makeup    SPANISH.MAK                        │\n"
                    "            │     the Order     SPANISH.ORD                        │\n"
                    "            │  Going back to the Choose Model menu drops them.     │\n"
                    "            │                                                      │\n"
                    "            │    Press...                                          │\n"
                    "            │      <S>:  Save them, then go on.                    │\n"
                    "            │      <N>:  Go on without saving them.                │\n"
                    "            │      <F1>:  Help.                                    │\n"
                    "            │      Any other key:  Go back.                        │\n"
                    "            │                                                      │\n"
                    "            └──────────────────────────────────────────────────────┘\n",
                    "\n\n\n\n\n\n               BBBBBBBB\n"));
  // The answer must also take the box away and bring back what it covered.
  EXPECT_TRUE(ScreenMatches(t.console.screen(), "the screen under the question\n"));

  // The alphabet is listed ahead of the other two files. It takes row 8, the makeup and order
  // follow on 9 and 10, and the sentence about dropping them lands on row 11.
  t.alphabet.unsaved.Count();
  EXPECT_FALSE(Ask("x", GivingUp::kRuleTrace));
  EXPECT_EQ(Inner(AtKey(1), 8), "     the Alphabet  SPANISH.ALF");
  EXPECT_EQ(Inner(AtKey(1), 11), "  The Rule Trace releases the model and drops them.");
  EXPECT_FALSE(Ask("x", GivingUp::kEndProgram));
  EXPECT_EQ(Inner(AtKey(2), 11), "  Ending KIRVO now drops them.");
}

TEST_F(UnsavedWork, SaveSavesEveryUnsavedFileGoOnSavesNoneAnyOtherKeyGoesBack) {
  const struct {
    const char* keys;
    bool mayGo, saved;
  } cases[] = {
      {"s", true, true},  {"S", true, true},       {"n", true, false},
      {"N", true, false}, {"<Esc>", false, false}, {"<Enter>", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    t.dir.Write("SPANISH.MAK", kMakeup);
    t.dir.Write("SPANISH.ORD", kOrder);
    // Each pass needs fresh unsaved changes, since a save in the pass before cleared them. A new
    // rule C changes the makeup, and putting it in the order with no predecessor places it first,
    // hence "c" before "a" in the saved file.
    t.model.LinkRule(t.model.NewRule("C"));
    t.model.InsertOrder(t.model.PhonologicalList, nullptr, t.model.FindRule("C"));
    EXPECT_EQ(Ask(c.keys), c.mayGo);
    // After N the guard lets the caller go on, yet the changes still count as unsaved: it doesn't
    // clear them itself.
    EXPECT_EQ(UnsavedPartsOf(t.world).Any(), !c.saved);
    EXPECT_EQ(t.dir.Read("SPANISH.MAK") != kMakeup, c.saved);
    EXPECT_EQ(t.dir.Read("SPANISH.ORD"),
              c.saved ? "ORTHOGRAPHIC\r\nPHONOLOGICAL\r\n  c\r\n  a\r\nORTHOGRAPHIC\r\n" : kOrder);
    // C must be gone before the next pass creates it again.
    t.model.DeleteRule(t.model.FindRule("C"));
  }
}

TEST_F(UnsavedWork, NothingUnsavedAsksNothing) {
  t.model.MakeupSaved();
  t.model.OrderSaved();
  EXPECT_TRUE(Ask(""));
  EXPECT_TRUE(t.keys.ScreensAtKeys().empty());
}

TEST_F(UnsavedWork, F1ShowsTheHelpOfTheQuestionAndAsksAgain) {
  WriteNumberedHelpFile(t.dir);
  // F1 opens the help, Space closes it and x answers the question, which is then on screen for the
  // second time.
  EXPECT_FALSE(Ask("<F1><Space>x"));
  EXPECT_EQ(HelpTopicShown(AtKey(1)), 39);
  EXPECT_NE(AtKey(2).Text().find("CAUTION:"), std::string::npos);
}

TEST_F(UnsavedWork, AFailedSaveIsShownAndGoesBackWithWhatWasSavedBeforeIt) {
  t.alphabet.unsaved.Count();
  // Files are saved in the order alphabet, makeup, order. Failing the middle one shows both sides:
  // the alphabet is already written, and the order is never reached.
  t.directory.Inject({FileOperation::kWrite, "No space left on device", "SPANISH.MAK", 10});
  EXPECT_FALSE(Ask("s<Space>"));
  const std::string box = AtKey(1).Text();
  for (const char* said : {"SPANISH.MAK", "No space left on device",
                           "It was not saved; the changes are still in memory."})
    EXPECT_NE(box.find(said), std::string::npos) << said << "\n" << box;
  EXPECT_FALSE(t.alphabet.unsaved.Any()) << "the alphabet was saved before";
  EXPECT_TRUE(t.dir.Exists("SPANISH.ALF"));
  EXPECT_EQ(t.dir.Read("SPANISH.MAK"), kMakeup);
  EXPECT_TRUE(t.model.MakeupChanges.Any());
  EXPECT_EQ(t.dir.Read("SPANISH.ORD"), kOrder) << "nothing after the failure";
  EXPECT_TRUE(ScreenMatches(t.console.screen(), "the screen under the question\n"));
}

TEST_F(UnsavedWork, AMakeupNotReadWholeIsSavedWithItsRestOrNotAtAll) {
  // The 2 is the number of rules the message reports, and the last text is the part of the file
  // that wasn't read. A save writes the rules in memory, here only A, and then that rest
  // unchanged.
  t.model.unreadMakeup = {true, 2, "B", true, "\r\nC  A: +cons(*) 1: -cons(*) END C\r\n"};
  EXPECT_TRUE(Ask("s<Space>"));
  EXPECT_NE(AtKey(1).Text().find("Only 2 rules of SPANISH.MAK were read: the reading stopped"),
            std::string::npos)
      << AtKey(1).Text();
  EXPECT_EQ(t.dir.Read("SPANISH.MAK"),
            "A  \r\nA:  +cons(*) \r\n1:  -cons(*) \r\nEND A\r\n"
            "\r\nC  A: +cons(*) 1: -cons(*) END C\r\n");

  // The save above left nothing unsaved, so another change is needed for the question to appear
  // again.
  t.model.DeleteRule(t.model.FindRule("A"));
  t.model.unreadMakeup.kept = false;
  EXPECT_FALSE(Ask("s<Space>"));
  EXPECT_NE(AtKey(3).Text().find("SPANISH.MAK is not saved over: that would lose them."),
            std::string::npos)
      << AtKey(3).Text();
  // A is deleted in memory, so finding it on disk proves that the file was not overwritten.
  EXPECT_NE(t.dir.Read("SPANISH.MAK").find("END A"), std::string::npos);
  EXPECT_TRUE(t.model.MakeupChanges.Any());
}

TEST_F(UnsavedWork, TheBoxOfAMakeupNotReadWholeHasItsHelpAndNothingElseShowsIt) {
  WriteNumberedHelpFile(t.dir);
  ShowUnreadMakeup(t.world);  // read whole: no box, no key
  t.model.unreadMakeup = {true, 0, {}, false, {}};
  t.keys.Script("<F1><Space><Enter>");
  ShowUnreadMakeup(t.world);
  // F1 and Space open and close the help, and Enter dismisses the box. The earlier call took no
  // key, so this box is at index 0.
  EXPECT_EQ(t.keys.KeysLeft(), 0u);
  EXPECT_NE(AtKey(0).Text().find("SPANISH.MAK could not be read, so no rule of it is in memory."),
            std::string::npos)
      << AtKey(0).Text();
  EXPECT_EQ(HelpTopicShown(AtKey(1)), 40);
  EXPECT_NE(AtKey(2).Text().find("Save the makeup under a new name."), std::string::npos);
}

TEST_F(UnsavedWork, AnInterruptAsksBeforeTheProgramEndsAndTheScreenGoesOnIfTheUserGoesBack) {
  const AskBeforeEnding guard(t.world);
  t.session.HelpPage = 7;
  t.keys.Script("<C-c>xy");
  // The x only answers the question and goes back. The wait then resumes and returns y, so the
  // caller never sees the interrupt or its answer.
  EXPECT_EQ(WaitForAnyKey(t.world).ch, 'y');
  EXPECT_NE(AtKey(1).Text().find("Ending KIRVO now drops them."), std::string::npos);
  EXPECT_TRUE(ScreenMatches(t.keys.Presented(), "the screen under the question\n"));
  EXPECT_EQ(t.session.LastKey, 'y');
  // The help page of the interrupted screen must survive the question, which has a help topic of
  // its own.
  EXPECT_EQ(t.session.HelpPage, 7);

  // A second interrupt at the question is no answer that drops anything.
  t.keys.Script("<C-c><C-c>y");
  // The second interrupt counts as any other key and goes back, leaving y to end the wait.
  EXPECT_EQ(WaitForAnyKey(t.world).ch, 'y');

  t.keys.Script("<C-c>s");
  // Once the save succeeds, the wait doesn't return: the end of the program arrives as an
  // exception.
  EXPECT_THROW(WaitForAnyKey(t.world), ProgramEnded);
  EXPECT_FALSE(UnsavedPartsOf(t.world).Any());
  EXPECT_EQ(t.dir.Read("SPANISH.ORD"), "ORTHOGRAPHIC\r\nPHONOLOGICAL\r\n  a\r\nORTHOGRAPHIC\r\n");

  // With nothing unsaved it ends at once.
  t.keys.Script("<C-c>");
  EXPECT_THROW(WaitForAnyKey(t.world), ProgramEnded);
  EXPECT_EQ(t.keys.KeysLeft(), 0u);
}

}  // namespace
}  // namespace kirvo::testing
