// The Interactive run: the prompt and its typing rules, the derivation on the full screen and
// the choice of another word.
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "engine/TypedWord.h"
#include "platform/Cp437.h"
#include "support/NumberedHelp.h"

namespace kirvo::testing {
namespace {

using namespace kirvo::literals;

// Keeps the screen shown while the console paused, as the refusal flash does.
class PauseRecorder : public ScriptedBackend {
 public:
  // Screen and cursor are noted before the base class sleeps, so both lists have one entry for
  // each pause and share an index.
  void Sleep(int milliseconds) override {
    paused.push_back(Presented());
    cursorVisible.push_back(PresentedCursor().visible);
    ScriptedBackend::Sleep(milliseconds);
  }
  std::vector<Screen> paused;
  std::vector<bool> cursorVisible;
};

// Tests either call the prompt alone, through Typed, or the whole run, through Run. DROP_A is in
// force for each of them, so a derived word containing an a changes and leaves a trace entry.
class RunInteractiveTest : public RunTest {
 protected:
  RunInteractiveTest() {
    w.session.batch = false;
    Phonological(DropA());
  }
  std::string Typed(std::string_view keys) {
    w.keys.Script(keys);
    return PromptForWord(w.world);
  }
  // A default request means the Interactive run and carries no input file.
  void Run() { RunModel(w.world, RunRequest{}); }
};

const std::string kRoom = "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒";

TEST_F(RunInteractiveTest, PromptOffersThirtyCellsAndTheWayOut) {
  EXPECT_EQ(Typed("<Enter>"), "");
  EXPECT_TRUE(ScreenMatches(w.keys.ScreensAtKeys()[0],
                            "\n\n\n\n         "
                            "Type input word, then press <Enter>:  " +
                                kRoom + "\n\n         (<Esc> to quit.)\n"));
  // The cursor waited in the first cell; it is hidden once the word is in.
  EXPECT_EQ(w.keys.PresentedCursor().column, 48);
  EXPECT_EQ(w.keys.PresentedCursor().row, 5);
  EXPECT_TRUE(w.keys.PresentedCursor().visible);
  EXPECT_FALSE(w.console.CursorVisible());
}

TEST_F(RunInteractiveTest, TypingTakesLettersOnly) {
  struct Case {
    const char* what;
    std::string keys;
    const char* word;
  };
  // In the second row the first Backspace has nothing to remove, the next one removes the x, and
  // p, a and t remain. In the last row 1 and # are refused, yet typing goes on after each.
  const std::vector<Case> cases = {
      {"letters and Enter", "pata<Enter>", "pata"},
      {"Backspace takes the last letter back, and nothing on an empty word", "<BS>px<BS>at<Enter>",
       "pat"},
      {"Esc gives an empty word whatever was typed", "pat<Esc>", ""},
      {"a character that is no letter is not taken", "p1a#<Enter>", "pa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Typed(c.keys), c.word);
  }
}

TEST_F(RunInteractiveTest, BackspaceRestoresTheCellAndTheCursor) {
  w.keys.Script("pat<BS><Enter>");
  PromptForWord(w.world);
  // Each shade character takes three bytes in UTF-8, so cutting 2 * 3 bytes removes the two cells
  // that p and a occupy. The 28 cells left end in column 77, and three blanks fill the row.
  EXPECT_EQ(w.keys.ScreensAtKeys().back().RowText(5),
            std::string(9, ' ') + "Type input word, then press <Enter>:  pa" + kRoom.substr(2 * 3) +
                "   ");
  // The room begins in column 48, so after two letters the cursor stands in column 50.
  EXPECT_EQ(w.keys.PresentedCursor().column, 50);
}

TEST_F(RunInteractiveTest, TheThirtyFirstLetterRingsTheBell) {
  // The word is full at thirty letters, so the last p is dropped with one bell, and Enter still
  // accepts the rest.
  EXPECT_EQ(Typed(std::string(31, 'p') + "<Enter>"), std::string(30, 'p'));
  EXPECT_EQ(w.keys.Bells(), 1);
}

TEST_F(RunInteractiveTest, TrailingBlanksAreDroppedWhenTheBlankIsALetter) {
  // The default alphabet has no blank, so without this line the blanks would be refused and the
  // word would be pa.
  w.alphabet.LetterString.Append(" ");
  EXPECT_EQ(Typed("p a  <Enter>"), "p a");
}

TEST_F(RunInteractiveTest, RefusalFlashesForHalfASecondBelowThePrompt) {
  // The fixture's terminal does not record pauses, so this test builds its own console and world
  // around the recorder and shares the rest with the fixture.
  PauseRecorder keys;
  Console console(keys);
  World world{console, w.directory, w.session, w.catalogue, w.alphabet, w.model};
  keys.Script("p#a<Enter>");
  EXPECT_EQ(PromptForWord(world), "pa");
  EXPECT_EQ(keys.SleptMs(), 500);
  ASSERT_EQ(keys.paused.size(), 1u);
  const Screen& flash = keys.paused[0];
  // The box starts in column 22, and its 36 cells and 23 blanks fill the row to column 80.
  EXPECT_EQ(flash.RowText(22).substr(21),
            "┌──────────────────────────────────┐" + std::string(23, ' '));
  EXPECT_EQ(flash.RowText(23).substr(21),
            "│  Alphabet does not contain \"#\".  │" + std::string(23, ' '));
  EXPECT_EQ(flash.RowText(24).substr(21),
            "└──────────────────────────────────┘" + std::string(23, ' '));
  EXPECT_FALSE(keys.cursorVisible[0]);
  // At the next key the box is gone and the cursor is back after the p.
  const Screen& after = keys.ScreensAtKeys()[2];
  EXPECT_EQ(after.RowText(23), std::string(80, ' '));
  // Four keys were read and four screens kept, so the flash went away by itself without waiting
  // for a key.
  EXPECT_EQ(keys.ScreensAtKeys().size(), 4u);
}

TEST_F(RunInteractiveTest, F1ShowsHelpTopicSixteenOrSaysTheFileIsMissing) {
  // Screen 1 awaits F1 with the p typed, screen 2 is the message box and screen 3 is the prompt
  // again. The a goes to the box, so the word is only p.
  w.keys.Script("p<F1>a<Enter>");
  EXPECT_EQ(PromptForWord(w.world), "p");  // no help file: the a answers the box
  const Screen& box = w.keys.ScreensAtKeys()[2];
  EXPECT_NE(box.Text().find("│  Cannot find file KIRVO.HLP.  Check to be sure it   │"),
            std::string::npos);
  // The prompt is back after the box.
  EXPECT_EQ(w.keys.ScreensAtKeys()[3], w.keys.ScreensAtKeys()[1]);

  testing::WriteNumberedHelpFile(w.dir);
  // The screens pile up over both scripts, so the second part counts from here: before + 1 awaits
  // F1, before + 2 shows the help and before + 3 awaits the a.
  const std::size_t before = w.keys.ScreensAtKeys().size();
  w.keys.Script("p<F1><Space>a<Enter>");
  EXPECT_EQ(PromptForWord(w.world), "pa");
  EXPECT_EQ(testing::HelpTopicShown(w.keys.ScreensAtKeys()[before + 2]), 16);
  // Typing goes on in the room of the word after the help.
  EXPECT_EQ(w.keys.ScreensAtKeys()[before + 3], w.keys.ScreensAtKeys()[before + 1]);
}

TEST_F(RunInteractiveTest, EachWordIsDerivedOnTheFullScreenUntilAnotherKeyThanSpace) {
  // Space after the first derivation asks for another word, and x after the second ends the run.
  // The last screen shows kasa alone, so the first derivation was cleared away.
  w.keys.Script("pata<Enter><Space>kasa<Enter>x");
  Run();
  EXPECT_EQ(w.keys.KeysLeft(), 0u);
  const Screen& second = w.keys.ScreensAtKeys().back();
  EXPECT_TRUE(ScreenMatches(second, R"(ETYMON -->                   kasa
  DROP_A:                =>  ks






















>>>  Spacebar = Input another word.     Any other key = Return to Edit/Run.
)",
                            // Row 25: ">>>  " blinks.
                            std::string(24, '\n') + "BBBBB"));
  // An Interactive run traces word number 0.
  EXPECT_EQ(File("TRACE.RAW"), "0 1 0 1 ");
}

TEST_F(RunInteractiveTest, EnterOnAnEmptyPromptEndsTheRunAsEscDoes) {
  for (const char* keys : {"<Enter>", "<Esc>", "pa<Esc>"}) {
    SCOPED_TRACE(keys);
    w.keys.Script(keys);

    Run();
    EXPECT_EQ(w.keys.KeysLeft(), 0u);
    EXPECT_TRUE(w.dir.Exists("TRACE.RAW"));
    // The trace file is created but stays empty. Had the pa typed before Esc been derived, DROP_A
    // would have left the entry 0 1.
    EXPECT_EQ(File("TRACE.RAW"), "");
  }
}

}  // namespace
}  // namespace kirvo::testing
