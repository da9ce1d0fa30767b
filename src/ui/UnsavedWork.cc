/*
 * Asks what to do with unsaved changes before the model is given up, and saves them if told to.
 * MayGiveUpModel keeps a copy of the screen, lets Ask put the question, passes a "save" to
 * SaveParts and turns the outcome into yes or no. AskBeforeEnding links the same question to the
 * console's quit guard, so that an interrupt goes through it too.
 */
#include "ui/UnsavedWork.h"

#include <optional>
#include <string>
#include <string_view>

#include "model/AlphabetFile.h"
#include "model/LineTables.h"
#include "model/MakeupWriter.h"
#include "model/ModelFiles.h"
#include "model/OrderFile.h"
#include "platform/Cp437.h"
#include "platform/LetterCase.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Colours.h"
#include "ui/HelpViewer.h"
#include "ui/LoadingScreen.h"
#include "ui/MessageBox.h"
#include "ui/UnreadMakeupBox.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

constexpr int kHelpTopic = 39;
// With its frame the box is 56 columns wide, 13 to 68, which centres it on 80. At its tallest,
// with three parts and an edited rule, it covers rows 5 to 20.
constexpr int kInner = 54;
constexpr int kLeft = 13;
constexpr int kTop = 5;

struct Part {
  // A pointer to member, so that one loop can test the flag of each part with parts.*p.unsaved.
  bool UnsavedParts::*unsaved;
  std::string_view name;  // padded to one width
  ModelFile file;
};

constexpr Part kParts[] = {
    {&UnsavedParts::alphabet, "the Alphabet", ModelFile::kAlphabet},
    {&UnsavedParts::makeup, "the Makeup  ", ModelFile::kMakeup},
    {&UnsavedParts::order, "the Order   ", ModelFile::kOrder},
};

std::string_view Consequence(GivingUp why) {
  switch (why) {
    case GivingUp::kChooseModel:
      return "  Going back to the Choose Model menu drops them.";
    case GivingUp::kRuleTrace:
      return "  The Rule Trace releases the model and drops them.";
    // Leaves the switch for the return below it, which a value without a case of its own would
    // reach as well.
    case GivingUp::kEndProgram:
      break;
  }
  return "  Ending KIRVO now drops them.";
}

// The question, drawn over whatever the screen shows (the caller gives the screen back).
void DrawQuestion(World& world, GivingUp why, UnsavedParts parts) {
  Console& con = world.console;
  NormalColours(world);
  con.FullWindow();
  int row = kTop;
  auto line = [&](std::string_view text) {
    con.GotoXY(kLeft, row++);
    con.WriteGlyphs(FramedText(text, kInner));
  };
  con.GotoXY(kLeft, row++);
  con.WriteGlyphs(FrameRule("┌"_cp, "┐"_cp, kInner));
  line("");
  const int cautionRow = row;
  line("  CAUTION:  These changes are not saved to disk:");
  for (const Part& p : kParts) {
    if (parts.*p.unsaved)
      line("     " + std::string(p.name) + "  " + ModelFileName(world.catalogue, p.file));
  }
  const RuleBeingEdited* edit = world.model.RuleInEditor;
  if (parts.makeup && edit != nullptr && edit->Changed())
    line("       and the rule being edited, " + edit->rule->name.str());
  line(Consequence(why));
  line("");
  line("    Press...");
  line("      <S>:  Save them, then go on.");
  line("      <N>:  Go on without saving them.");
  line("      <F1>:  Help.");
  line("      Any other key:  Go back.");
  line("");
  con.GotoXY(kLeft, row);
  con.WriteGlyphs(FrameRule("└"_cp, "┘"_cp, kInner));
  // Writes over the word already in the line: the frame is at column 13 and two blanks follow it,
  // so "CAUTION:" starts at column 16.
  con.GotoXY(kLeft + 3, cautionRow);
  WriteBlinking(world, "CAUTION:");
}

enum class Answer { kSave, kGoOn, kGoBack };

Answer Ask(World& world, GivingUp why, UnsavedParts parts) {
  Console& con = world.console;
  for (;;) {
    // Its own copy of the screen: an interrupt may come while another box holds the one save
    // area of the boxes.
    const Console::Snapshot under = con.Save();
    DrawQuestion(world, why, parts);
    const PcKey key = WaitForAnyKey(world);
    // The question is removed before the key is acted on, so help opens over the caller's screen
    // and the next turn of the loop draws the question anew.
    con.Restore(under);
    if (key == PcKey{0, scan::kF1}) {
      world.session.HelpPage = kHelpTopic;
      ShowHelp(world);
      continue;
    }
    // Either case of the letter will do. An extended key such as an arrow has character 0 and so
    // falls to the default, which gives nothing up.
    switch (UpperCaseChar(static_cast<char>(key.ch))) {
      case 'S':
        return Answer::kSave;
      case 'N':
        return Answer::kGoOn;
      default:
        return Answer::kGoBack;
    }
  }
}

// Turns the result of a save into success or failure: no error means saved, and an error is shown
// in its box first.
bool Saved(World& world, const std::optional<FileError>& error) {
  if (error) ShowFileError(world, *error, "It was not saved; the changes are still in memory.");
  return !error;
}

// Alphabet, makeup, order, as far as each save succeeds.
bool SaveParts(World& world, UnsavedParts parts) {
  // The first failure ends the saving: if the alphabet cannot be written, neither the makeup nor
  // the order is tried.
  if (parts.alphabet && !Saved(world, WriteAlphabetFile(world))) return false;
  if (parts.makeup) {
    // The rule open in the rule-line editor goes in as it stands.
    if (RuleBeingEdited* edit = world.model.RuleInEditor; edit != nullptr && edit->Changed())
      edit->Incorporate(world.model);
    ShowUnreadMakeup(world);
    const UnreadMakeup& unread = world.model.unreadMakeup;
    // The box has said that NAME.MAK cannot be saved over.
    if (unread.any && !unread.kept) return false;
    // The writer reports through ModelNotices, and this is the implementation that shows its
    // messages on the screen.
    LoadingScreen notices(world);
    const std::string file = ModelFileName(world.catalogue, ModelFile::kMakeup);
    if (!Saved(world, WriteMakeupFile(world, file, notices))) return false;
  }
  return !parts.order || Saved(world, SaveOrder(world));
}

}  // namespace

bool MayGiveUpModel(World& world, GivingUp why, UnsavedParts parts) {
  if (!parts.Any()) return true;
  Console& con = world.console;
  // Covers the whole exchange, including the boxes put up while saving; Ask takes away only its
  // own question.
  const Console::Snapshot before = con.Save();
  bool mayGo = true;
  switch (Ask(world, why, parts)) {
    case Answer::kSave:
      mayGo = SaveParts(world, parts);
      break;
    case Answer::kGoOn:
      break;
    case Answer::kGoBack:
      mayGo = false;
      break;
  }
  con.Restore(before);
  // Sends the restored screen out now, without waiting for the caller's next output.
  con.Flush();
  return mayGo;
}

AskBeforeEnding::AskBeforeEnding(World& world) : world_(world) {
  world_.console.SetQuitGuard(this);
}

AskBeforeEnding::~AskBeforeEnding() {
  // The console must not keep a pointer to a destroyed guard. An earlier guard is not put back, so
  // two of these objects should not be alive on one console at once.
  world_.console.SetQuitGuard(nullptr);
}

bool AskBeforeEnding::AskToQuit() {
  Session& s = world_.session;
  // The question overwrites both: its key goes into LastKey, and F1 sets HelpPage to 39. If the
  // user goes back, the interrupted screen must find its own values, or its next F1 could open the
  // wrong topic.
  const uint8_t lastKey = s.LastKey;
  const int helpPage = s.HelpPage;
  const bool end = MayGiveUpModel(world_, GivingUp::kEndProgram);
  s.LastKey = lastKey;
  s.HelpPage = helpPage;
  return end;
}

}  // namespace kirvo
