// The leave box and the save dialogue of the alphabet editor: what is written, under which
// name, what giving up and a failed write leave, and going on editing.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "editors/alphabet/LeaveAlphabetFixture.h"

namespace kirvo::testing {
namespace {

// An 80-byte record as the writer lays it out, unused bytes zero.
std::string Record(std::string_view name, std::string_view values) {
  // The first byte holds the length of the name: "LATIN" gives a byte 5 and then its five letters.
  std::string record(1, static_cast<char>(name.size()));
  record += name;
  // Name and length byte together take 9 bytes, so "LATIN" is followed by three zeros. A name over
  // eight characters would be cut here while its length byte still counted all of it.
  record.resize(9, '\0');
  // The count of the values thus lands at offset 9 whatever the name's length, and the values
  // start at offset 10.
  record += static_cast<char>(values.size());
  record += values;
  record.resize(80, '\0');
  return record;
}

class SaveAlphabet : public LeaveAlphabetTest {
 protected:
  // The model's name goes with the letters in the first record, then one record per feature in
  // grid order. The texts repeat the fixture's small alphabet, so a change there must be made here
  // too.
  std::string Records(std::string_view modelName) const {
    return Record(modelName, "ptkaiu") + Record("cons", "###===") + Record("high", "=-=-##") +
           Record("back", "==##=#");
  }
  // Entries count from 1, which leaves 0 free to mean that no entry has the name.
  int EntryOf(std::string_view name) const {
    for (int i = 1; i <= UsedEntries(t.catalogue); ++i)
      if (t.catalogue.Entry(i).name == name) return i;
    return 0;
  }
};

TEST_F(SaveAlphabet, TheLeaveBoxOverTheGrid) {
  SetWideAlphabet();
  // The first two keys are used up before the leave box stands, so the screen compared is the one
  // at the third key, index 2. Down then counts as "any other key" and ends the run.
  Leave("12<Down>");
  EXPECT_TRUE(
      ScreenMatches(AtKey(2),
                    "LATIN    abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ01234567\n"
                    "cons     +-+-+-+-+-+-+-+-#-+-+-+-+-+-+-+-#-+-+-+-+-+-+-+-#-+-+-+-+-+-\n"
                    "syl      -#-+-+-+-+-+-+-+-#-+-+-+-+-+-+-+-#-+-+-+-+-+-+-+-#-+-+-+-+-+\n"
                    "obstr    +-#-+-+-+-+-+-+-+-#-+-+-+-+-+-+-+-#-+-+-+-+-+-+-+-#-+-+-+-+-\n"
                    "high     -+-#-+-+-+-+-+-+-+-#-+-+-+-+-+-+-+-#-+-+-+-+-+-+-+-#-+-+-+-+\n"
                    "low      +-+-#-+-+╔═══════════════════════════════════════════╗+-+-+-\n"
                    "back     -+-+-#-+-║                                           ║-+-+-+\n"
                    "round    +-+-+-#-+║    Press...                               ║#-+-+-\n"
                    "coronal  -+-+-+-#-║                                           ║-#-+-+\n"
                    "anter    +-+-+-+-#║      <S>:  Save this alphabet.            ║+-#-+-\n"
                    "distrib  -+-+-+-+-║                                           ║-+-#-+\n"
                    "cont     +-+-+-+-+║      <Esc>:  Quit without saving.         ║+-+-#-\n"
                    "delrel   -+-+-+-+-║                                           ║-+-+-#\n"
                    "strid    +-+-+-+-+║      Any other key:   Continue editing.   ║+-+-+-\n"
                    "voice    -+-+-+-+-║                                           ║-+-+-+\n"
                    "nasal    +-+-+-+-+║                                           ║+-+-+-\n"
                    "tense    -+-+-+-+-╚═══════════════════════════════════════════╝-+-+-+\n"));
}

struct SaveCase {
  const char* keys;
  const char* model;  // the name the file is saved under
};

TEST_F(SaveAlphabet, UnderTheModelsOwnNameOrANewOneTheModelStaysTheCurrentOne) {
  // In the last case "x" only turns down the model's own name and is not typed into the new one.
  // Then "ro" is typed, Up is ignored, "m" is taken back by Backspace and "a" is added, which
  // gives ROA in capitals.
  const SaveCase cases[] = {
      {"S<Enter>", "LATIN"},
      {"s<Space>romance<Enter>", "ROMANCE"},
      {"Sxro<Up>m<BS>a<Enter>", "ROA"},
  };
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.keys);
    const std::string file = std::string(c.model) + ".ALF";
    // The case before left the flag set, which would let the check below pass without a new save.
    t.session.RescanModels = false;
    EXPECT_EQ(Leave(c.keys), LeaveChoice::kLeave);
    ASSERT_TRUE(t.dir.Exists(file));
    EXPECT_EQ(t.dir.Read(file), Records(c.model));
    EXPECT_NE(t.ScreenText().find("     Saving...\"" + file + "\""), std::string::npos);
    EXPECT_TRUE(t.session.RescanModels);
    EXPECT_EQ(t.catalogue.ModelName, "LATIN");
    EXPECT_EQ(t.catalogue.Current().name, "LATIN");
    // This must stop the test on failure, because the next line would otherwise look up entry 0.
    ASSERT_NE(EntryOf(c.model), 0) << "the catalogue was rescanned";
    EXPECT_TRUE(t.catalogue.Entry(EntryOf(c.model)).hasAlphabet);
  }
  EXPECT_FALSE(t.dir.Exists("ROM.ALF")) << "Up is no way out of the name, Backspace is";
}

TEST_F(SaveAlphabet, TheQuestionAndTheNewNameStandInsideTheLeaveBox) {
  // Screens are numbered by key: 0 is the leave box, 1 the question, 2 the empty name field, and 4
  // the field after "ab", when Esc is asked for.
  Leave("S<Space>ab<Esc>");
  EXPECT_EQ(Cells(AtKey(1), 8, 19, 63), "║    Press <Enter> to save as \"LATIN\",      ║");
  EXPECT_EQ(Cells(AtKey(1), 10, 19, 63), "║    any other key to edit new name.        ║");
  EXPECT_EQ(Cells(AtKey(2), 12, 37, 44), "▒░▒░▒░▒░");
  EXPECT_EQ(Cells(AtKey(4), 12, 37, 44), "AB▒░▒░▒░");
  EXPECT_TRUE(t.keys.PresentedCursor().visible) << "while the name is typed";
  EXPECT_FALSE(t.console.CursorVisible());
}

// Esc gives up at the question. In the name field Esc, Left, Enter on an empty name and Backspace
// with nothing to erase do so as well. Each of them leaves the editor instead of going back to the
// grid.
TEST_F(SaveAlphabet, GivingUpAtTheQuestionOrTheNameSavesNothing) {
  for (const char* keys :
       {"S<Esc>", "S<Space><Esc>", "S<Space>ab<Left>", "S<Space><Enter>", "S<Space><BS>"}) {
    SCOPED_TRACE(keys);
    EXPECT_EQ(Leave(keys), LeaveChoice::kLeave);
    EXPECT_TRUE(t.directory.FilesWithExtension("ALF").empty());
    EXPECT_FALSE(t.session.RescanModels);
    EXPECT_EQ(t.catalogue.ModelName, "LATIN");
    EXPECT_EQ(t.catalogue.Current().name, "LATIN");
  }
}

TEST_F(SaveAlphabet, AFailedWriteIsShownAndKeepsTheOldFileAndTheEdits) {
  // A read-only directory, NAME.ALF a directory, a full disk: each fails its own step.
  const Fault faults[] = {
      {FileOperation::kCreate, "Permission denied"},
      {FileOperation::kCommit, "Is a directory"},
      {FileOperation::kWrite, "No space left on device", "", 100},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.reason);
    t.dir.Write("LATIN.ALF", "old alphabet");
    // The fault of the round before has to be cleared first, so that each round fails at its own
    // step only.
    t.directory.Heal();
    t.directory.Inject(fault);
    // Counts a change, so that the check after the failed save can tell whether the edits are
    // still marked as unsaved.
    t.alphabet.unsaved.Count();
    const std::string letters(t.alphabet.LetterString.view());
    EXPECT_EQ(Leave("S<Enter><Space>"), LeaveChoice::kContinue);
    // The last recorded screen is the one shown when Space was asked for, with the failure message
    // still up.
    const std::string box = AtKey(t.keys.ScreensAtKeys().size() - 1).Text();
    for (const std::string& said :
         {std::string("LATIN.ALF"), fault.reason,
          std::string("The alphabet was not saved; the old file is kept."),
          std::string("Your changes are still in the editor.")})
      EXPECT_NE(box.find(said), std::string::npos) << said << "\n" << box;
    EXPECT_EQ(t.dir.Read("LATIN.ALF"), "old alphabet");
    EXPECT_FALSE(t.session.RescanModels);
    EXPECT_EQ(t.catalogue.ModelName, "LATIN");
    // The grid is back, edits and all, for the user to make room and save again.
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(t.alphabet.LetterString, letters);
    EXPECT_TRUE(t.alphabet.unsaved.Any());
  }
  // With the fault gone, the same alphabet is saved over the old file, and only now does the
  // unsaved mark go.
  t.directory.Heal();
  EXPECT_EQ(Leave("S<Enter>"), LeaveChoice::kLeave);
  EXPECT_EQ(t.dir.Read("LATIN.ALF"), Records("LATIN"));
  EXPECT_FALSE(t.alphabet.unsaved.Any());
}

TEST_F(SaveAlphabet, EscLeavesWithoutSavingAndAnyOtherKeyGoesOnEditing) {
  const struct {
    const char* keys;
    LeaveChoice choice;
    // Redraws asked for by the leaving code alone: Leave draws the grid once itself and then sets
    // the counter to 0.
    int draws;
  } cases[] = {
      {"<Esc>", LeaveChoice::kLeave, 0},
      {"x", LeaveChoice::kContinue, 1},
      {"<Enter>", LeaveChoice::kContinue, 1},
      {"<Down>", LeaveChoice::kContinue, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(Leave(c.keys), c.choice);
    EXPECT_EQ(draws, c.draws);
    EXPECT_TRUE(t.directory.FilesWithExtension("ALF").empty());
    EXPECT_EQ(t.catalogue.ModelName, "LATIN");
  }
}

}  // namespace
}  // namespace kirvo::testing
