#include "editors/alphabet/EditAlphabet.h"

#include <algorithm>

#include "editors/alphabet/AlphabetBoxes.h"
#include "editors/alphabet/AlphabetGrid.h"
#include "editors/alphabet/AlphabetHelp.h"
#include "editors/alphabet/ChooseCharacter.h"
#include "editors/alphabet/FeatureNameEntry.h"
#include "editors/alphabet/GridEdits.h"
#include "editors/alphabet/GridMoves.h"
#include "editors/alphabet/LeaveAlphabet.h"
#include "model/AlphabetFile.h"
#include "model/FeatureCarryOver.h"
#include "ui/AnyKey.h"
#include "ui/LoadingScreen.h"
#include "ui/LostFeaturesBox.h"

namespace kirvo {

namespace {

// Holds references to the world and the chooser, so both must outlive the editor. It lives for a
// single Run.
class AlphabetEditor {
 public:
  AlphabetEditor(World& world, const CharacterChooser& chooseCharacter)
      : world_(world), chooseCharacter_(chooseCharacter) {}

  void Run() {
    // An alphabet without a letter or a feature (a hand-made file) leaves nothing to stand
    // on: it goes back to the default alphabet, as when the last one is deleted.
    if (Featmax() == 0 || Alphabet().LetterCount() == 0) Reset();
    Redraw();
    for (;;) {
      const PcKey k = WaitForAnyKey(world_);
      if (k.ch == key::kEnter || k.ch == key::kEsc) {
        // Enter and Esc both only ask to leave; any answer but kLeave returns to the keys with the
        // state unchanged.
        if (LeaveAlphabetEditor(world_, drawGrid_) == LeaveChoice::kLeave) return;
        continue;
      }
      HandleKey(k);
    }
  }

 private:
  kirvo::Alphabet& Alphabet() { return world_.alphabet; }
  // Clamped, so that a featmax outside the range cannot send the highlight or an edit past the
  // feature arrays.
  int Featmax() const { return std::clamp(world_.alphabet.featmax, 0, kMaxFeatures); }
  void Redraw() { DrawAlphabetGrid(world_, state_); }
  void Reset() {
    ResetToDefaultAlphabet(Alphabet(), state_, world_.catalogue.Current().name.view());
  }

  // The order of the tests matters. A key that HighlightMove accepts never reaches the edits, and
  // Ctrl+Enter has to be tested before the line that drops every other key with a character,
  // because what follows looks at scan codes alone.
  void HandleKey(PcKey k) {
    if (auto move = HighlightMove(Featmax(), Alphabet().LetterCount(), state_.at, k)) {
      MoveHighlight(world_, state_, move->horizontal ? move->to.column : move->to.row,
                    move->horizontal);
      return;
    }
    if (k.ch == ' ' || IsValueKey(k.ch)) {
      // A new value touches one cell, so that cell is drawn alone, still highlighted. The other
      // edits shift rows or columns and repaint the whole grid through Show.
      if (ChangeValue(Alphabet(), state_, k.ch) == EditOutcome::kDone)
        DrawGridCell(world_, state_.at, true);
      return;
    }
    if (k.ch == key::kCtrlEnter) return Show(Undelete());
    if (k.ch != 0) return;
    switch (k.scan) {
      case scan::kInsert:
        return Show(Insert());
      case scan::kDelete:
        // On a value cell Delete does nothing: a letter is deleted from the letter row, a feature
        // from the name column.
        return Show(state_.OnLetterRow()    ? DeleteLetter(Alphabet(), state_)
                    : state_.OnNameColumn() ? DeleteFeature(Alphabet(), state_)
                                            : EditOutcome::kNothing);
      case scan::kCtrlLeft:
      case scan::kCtrlRight:
        return Show(MoveLetter(Alphabet(), state_, k.scan == scan::kCtrlRight));
      // Ctrl+Up and Ctrl+Down too: many terminals keep Ctrl+PgUp and Ctrl+PgDn for their tabs.
      case scan::kCtrlPgUp:
      case scan::kCtrlPgDn:
      case scan::kCtrlUp:
      case scan::kCtrlDown:
        return Show(MoveFeature(Alphabet(), state_,
                                k.scan == scan::kCtrlPgDn || k.scan == scan::kCtrlDown));
      case scan::kF1:
        ShowAlphabetHelp(world_, state_);
        return Redraw();
      default:
        return;
    }
  }

  EditOutcome Insert() {
    if (state_.OnLetterRow()) {
      // The limit is tested before the chooser opens, so that nobody picks a letter that cannot go
      // in.
      if (Alphabet().LetterCount() >= kMaxLetters) return EditOutcome::kLetterLimit;
      const uint8_t letter = chooseCharacter_(world_, drawGrid_);
      // The pickers leave their boxes on the screen: the grid comes back whatever was chosen.
      if (letter == 0) {
        Redraw();
        return EditOutcome::kNothing;
      }
      return InsertLetterAfter(Alphabet(), state_, letter);
    }
    if (!state_.OnNameColumn()) return EditOutcome::kNothing;
    if (Featmax() >= kMaxFeatures) return EditOutcome::kFeatureLimit;
    // The name is typed on the line the new feature will take, the highlight moved onto it.
    const int row = state_.at.row;
    MoveHighlight(world_, state_, row + 1, false);
    const std::string name = ReadNewFeatureName(world_, row + 1, drawGrid_);
    // The highlight goes back before the insertion because InsertFeatureAfter works from the
    // highlighted feature and moves down by itself. From row 4 the name is typed on row 5, the
    // state returns to row 4, and the insertion then puts both the feature and the highlight on
    // row 5.
    state_.at.row = row;
    if (name.empty()) {
      Redraw();
      return EditOutcome::kNothing;
    }
    return InsertFeatureAfter(Alphabet(), state_, name);
  }

  EditOutcome Undelete() {
    if (state_.OnLetterRow()) return UndeleteLetter(Alphabet(), state_);
    if (state_.OnNameColumn()) return UndeleteFeature(Alphabet(), state_);
    return EditOutcome::kNothing;
  }

  // What an edit asks the screen for.
  void Show(EditOutcome outcome) {
    switch (outcome) {
      case EditOutcome::kNothing:
        return;
      case EditOutcome::kDone:
        return Redraw();
      case EditOutcome::kResetAlphabet:
        Reset();
        return Redraw();
      case EditOutcome::kLetterLimit:
        return ShowLetterLimit(world_);
      case EditOutcome::kFeatureLimit:
        return ShowFeatureLimit(world_);
      case EditOutcome::kLetterInUse:
        // This outcome comes from UndeleteLetter alone, so the letter to name in the box is the
        // one in the Undelete slot. The same holds for the feature below.
        return ShowLetterInUse(world_, state_.letterSlot.letter);
      case EditOutcome::kFeatureInUse:
        return ShowFeatureInUse(world_, state_.featureSlot.name);
    }
  }

  World& world_;
  const CharacterChooser& chooseCharacter_;
  AlphabetEditorState state_;
  // Lets the boxes and pickers redraw the grid without knowing the editor. It captures this, so
  // the editor must not be copied or moved while the function is in use.
  const std::function<void()> drawGrid_ = [this] { Redraw(); };
};

}  // namespace

// The function object made from ChooseCharacter lasts until this call returns, which covers the
// reference the editor keeps.
void EditAlphabet(World& world) {
  EditAlphabet(world, ChooseCharacter);
}

void EditAlphabet(World& world, const CharacterChooser& chooseCharacter) {
  // The rules in memory were coded against the alphabet as it is now; until they are carried
  // over, a save of them (before the program ends) names their features from this list.
  const FeatureNameList codedAgainst = FeatureNamesOf(world.alphabet);
  {
    const HeldByModel<const FeatureNameList> whileEditing(
        world.model, &LoadedModel::SetRuleFeatureNames, codedAgainst);
    AlphabetEditor(world, chooseCharacter).Run();
  }
  LoadingScreen notices(world);
  LoadAlphabet(world, notices);
  CarryRulesOver(world.model, codedAgainst, world.alphabet);
  if (world.model.AnyFeatureLostToAlphabet()) ShowLostFeatures(world);
}

}  // namespace kirvo
