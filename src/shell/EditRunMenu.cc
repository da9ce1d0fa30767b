#include "shell/EditRunMenu.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "editors/alphabet/EditAlphabet.h"
#include "editors/makeup/EditMakeup.h"
#include "editors/order/EditOrder.h"
#include "engine/OutputOptions.h"
#include "engine/RuleTrace.h"
#include "engine/RunFiles.h"
#include "engine/RunModel.h"
#include "model/ModelFiles.h"
#include "platform/Cp437.h"
#include "platform/LetterCase.h"
#include "shell/EditRunItems.h"
#include "shell/EditRunRefusals.h"
#include "shell/FilePager.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Colours.h"
#include "ui/FileExists.h"
#include "ui/HelpViewer.h"
#include "ui/LostFeaturesBox.h"
#include "ui/MessageBox.h"
#include "ui/UnsavedWork.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

constexpr int kItemCount = kEditRunItemCount;

struct MenuItem {
  std::string_view text;
  int row;      // of the menu window
  char hotKey;  // 0: chosen only with the arrows and Enter
};

constexpr std::array<MenuItem, kItemCount + 1> kMenuItems = {{
    {},
    {"Alphabet", 5, 'A'},
    {"Makeup", 6, 'M'},
    {"Order", 7, 'O'},
    {"Interactive", 9, 'I'},
    {"Pair Batch", 10, 'P'},
    {"Singleton Batch", 11, 'S'},
    {"Rule Trace", 12, 'R'},
    {"Pair Input", 14, 0},
    {"Good Pairs", 15, 'G'},
    {"Bad Pairs", 16, 'B'},
    {"Singleton Input", 17, 0},
    {"Singleton Output", 18, 0},
}};

constexpr int kMenuLeft = 9;
constexpr int kMenuTop = 2;
constexpr int kItemColumn = 23;
constexpr int kStatusColumn = 41;
constexpr int kNeedsColumn = 50;
constexpr int kStatusWidth = 23;  // up to the right frame
constexpr int kHelpTopicOffset = 2;
constexpr std::string_view kTraceFile = RunFileName(RunFile::kTraceRaw);
constexpr std::string_view kGoodPairsFile = RunFileName(RunFile::kGoodPairs);
constexpr std::string_view kBadPairsFile = RunFileName(RunFile::kBadPairs);
constexpr std::string_view kSingletonOutputFile = RunFileName(RunFile::kSingletonOutput);

// What to do after a key: read the next one over the redrawn items, redraw the whole menu
// with the same current item, or start over (current item and TRACE.RAW looked up afresh).
enum class Next { kReadKey, kRedraw, kStartOver };

struct Menu {
  World& world;
  const EditRunCalls& calls;
  int current = kInteractive;
  bool tracePresent = false;
  RunKind lastBatch = RunKind::kPairBatch;  // the batch run TRACE.RAW is from
};

const ModelEntry& Entry(const World& world) {
  return world.catalogue.Current();
}

bool ModelFilesExist(const ModelEntry& e) {
  return e.hasAlphabet && e.hasMakeup && e.hasOrder;
}

std::string InputFileName(const World& world, bool pairs) {
  return ModelFileName(world.catalogue, pairs ? ModelFile::kPairs : ModelFile::kSingletons);
}

void UseMenuWindow(Console& con) {
  con.SetWindow(kMenuLeft, kMenuTop, Screen::kColumns, Screen::kRows);
}

int FirstItem(const ModelEntry& e) {
  if (!e.hasAlphabet) return kAlphabet;
  if (!e.hasMakeup) return kMakeup;
  if (!e.hasOrder) return kOrder;
  return kInteractive;
}

void DrawFrame(World& world) {
  Console& con = world.console;
  NormalColours(world);
  con.FullWindow();
  con.ClearWindow();
  UseMenuWindow(con);
  con.WriteLine("               ╔════════════════════════════════╗"_cp);
  // A model name has at most eight characters; the frame keeps its width for every name.
  const std::string_view name = world.catalogue.ModelName.view().substr(0, kMaxModelName);
  con.Write("╔══════════════╣  EDIT OR RUN MODEL \""_cp);
  con.WriteGlyphs(name);
  con.Write("\"");
  con.Write(std::string(kMaxModelName - name.size(), ' '));
  con.WriteLine("  ╠══════════════╗"_cp);
  const std::string_view blank =
      "║                                                              ║"_cp;
  const std::string_view open =
      "║                  ┌─                                          ║"_cp;
  const std::string_view close =
      "║                  └─                                          ║"_cp;
  const std::string_view bar =
      "║                  │                                           ║"_cp;
  WriteLines(world, {
                        "║              ╚════════════════════════════════╝              ║"_cp,
                        blank,
                        open,
                        "║      EDIT ───────┤                                           ║"_cp,
                        close,
                        blank,
                        open,
                        "║      RUN ────────┤                                           ║"_cp,
                        bar,
                        close,
                        blank,
                        open,
                        bar,
                        "║      VIEW ───────┤                                           ║"_cp,
                        bar,
                        close,
                        blank,
                        "╚══════════════════════════════════════════════════════════════╝"_cp,
                    });
  WriteInColour(world, kLightGreen, "   F1 = Help");
}

struct ItemStatus {
  std::string_view word;
  std::string needs;  // at the Needs column
};

ItemStatus RunStatus(const ModelEntry& e, bool needPairs, bool needSingletons) {
  std::string missing;
  if (!e.hasAlphabet) missing += "A. ";
  if (!e.hasMakeup) missing += "M. ";
  if (!e.hasOrder) missing += "O. ";
  if (needPairs && !e.hasPairs) missing += "P. ";
  if (needSingletons && !e.hasSingletons) missing += "S. ";
  if (missing.empty()) return {"Okay", {}};
  return {"Needs", missing};
}

ItemStatus ExistsStatus(bool exists) {
  return {exists ? "Exists" : "Doesn't exist", {}};
}

ItemStatus StatusOf(const Menu& m, int item) {
  const World& world = m.world;
  const ModelEntry& e = Entry(world);
  switch (item) {
    case kAlphabet:
      return ExistsStatus(e.hasAlphabet);
    case kMakeup:
      return ExistsStatus(e.hasMakeup);
    case kOrder:
      return ExistsStatus(e.hasOrder);
    case kInteractive:
      return RunStatus(e, false, false);
    case kPairBatch:
      return RunStatus(e, true, false);
    case kSingletonBatch:
      return RunStatus(e, false, true);
    case kRuleTrace:
      return m.tracePresent ? ItemStatus{"Okay", {}} : ItemStatus{"Needs", std::string(kTraceFile)};
    case kPairInput:
      return ExistsStatus(FileExists(world, InputFileName(world, true)));
    case kGoodPairs:
      return ExistsStatus(FileExists(world, kGoodPairsFile));
    case kBadPairs:
      return ExistsStatus(FileExists(world, kBadPairsFile));
    case kSingletonInput:
      return ExistsStatus(FileExists(world, InputFileName(world, false)));
    default:
      return ExistsStatus(FileExists(world, kSingletonOutputFile));
  }
}

void DrawItems(Menu& m) {
  World& world = m.world;
  Console& con = world.console;
  UseMenuWindow(con);
  NormalColours(world);
  for (int i = 1; i <= kItemCount; ++i) {
    const MenuItem& item = kMenuItems[i];
    con.GotoXY(kItemColumn, item.row);
    WriteListEntry(world, item.text, i == m.current);
    // Blanked first: a status can change between two drawings of the items (a file of the
    // VIEW group removed meanwhile) and must not leave the end of the longer one behind.
    con.GotoXY(kStatusColumn, item.row);
    con.Write(std::string(kStatusWidth, ' '));
    const ItemStatus status = StatusOf(m, i);
    con.GotoXY(kStatusColumn, item.row);
    con.Write(status.word);
    if (!status.needs.empty()) {
      con.GotoXY(kNeedsColumn, item.row);
      con.Write(status.needs);
    }
  }
}

// Esc leaves the menu, and the model in memory goes with it: asked first when some of it is
// unsaved.
void LeaveMenu(World& world) {
  if (MayGiveUpModel(world, GivingUp::kChooseModel)) world.session.LeaveEditRun = true;
}

// After a refusal box that gives the screen back: Esc leaves the menu.
Next AfterRefusal(World& world, PcKey k) {
  if (k.ch == key::kEsc) LeaveMenu(world);
  return Next::kStartOver;
}

// A rule whose feature the saved alphabet lost holds MARK in its place: a run would derive
// words the rules never meant.
bool FeaturesLost(World& world) {
  if (!world.model.AnyFeatureLostToAlphabet()) return false;
  ShowLostFeatures(world);
  return true;
}

Next RunInteractive(Menu& m) {
  World& world = m.world;
  if (!ModelFilesExist(Entry(world))) {
    ShowRunRefusal(world);
    return Next::kRedraw;
  }
  if (FeaturesLost(world)) return Next::kRedraw;
  if (m.calls.setOutputOptions(world)) return Next::kStartOver;
  m.calls.runModel(world, RunRequest{RunKind::kInteractive, nullptr});
  return Next::kStartOver;
}

Next RunBatch(Menu& m, bool pairs) {
  World& world = m.world;
  Session& s = world.session;
  const ModelEntry& e = Entry(world);
  if (!ModelFilesExist(e)) {
    ShowRunRefusal(world);
    return Next::kRedraw;
  }
  if (!(pairs ? e.hasPairs : e.hasSingletons)) {
    ShowInputRefusal(world, pairs);
    return Next::kRedraw;
  }
  if (FeaturesLost(world)) return Next::kRedraw;
  // The catalogue may be out of date (a file removed since the last scan): nothing is
  // changed unless the input can really be read.
  FileResult<InputFile> input = world.directory.Open(InputFileName(world, pairs));
  if (!input) {
    ShowFileError(world, input.Error(), "The batch run cannot start.");
    return Next::kStartOver;
  }
  s.showOrthographic = false;
  s.showPersistent = false;
  world.console.ClearWindow();
  const RunKind kind = pairs ? RunKind::kPairBatch : RunKind::kSingletonBatch;
  // Only a Pair Batch run rewrites GOOD.OUT and BAD.OUT; after a Singleton Batch run the
  // pairs written earlier in this session are still in them, and still shown.
  if (pairs) {
    s.goodPairsWritten = false;
    s.badPairsWritten = false;
  }
  const RunOutcome outcome = m.calls.runModel(world, RunRequest{kind, &*input});
  input->Close();
  // A run whose files were not saved left the files of the run before in place: the viewers
  // must not page through them as if they were this run's.
  if (pairs) {
    s.goodPairsWritten = outcome.saved && outcome.right > 0;
    s.badPairsWritten = outcome.saved && outcome.wrong > 0;
  }
  m.lastBatch = kind;
  s.BatchRunDone = true;
  return Next::kStartOver;
}

Next TraceRules(Menu& m) {
  World& world = m.world;
  Session& s = world.session;
  if (FileExists(world, kTraceFile) && s.BatchRunDone && !s.RuleNamesCleared) {
    if (FeaturesLost(world)) return Next::kRedraw;
    if (!MayGiveUpModel(world, GivingUp::kRuleTrace)) return Next::kRedraw;
    m.calls.ruleTrace(world, m.lastBatch);
    // The trace has released the rules: the model must be loaded again.
    s.RuleNamesCleared = true;
    s.LeaveEditRun = true;
    return Next::kStartOver;
  }
  return AfterRefusal(world, ShowTraceRefusal(world));
}

Next ViewFile(Menu& m, ViewedFile which, const std::string& name) {
  World& world = m.world;
  if (!FileExists(world, name)) return AfterRefusal(world, ShowViewRefusal(world, which));
  UseMenuWindow(world.console);
  PageThroughFile(world, name);
  return Next::kStartOver;
}

// A GOOD.OUT or BAD.OUT that no Pair Batch run of this session wrote to is not shown: it is
// left from an earlier use of the program, or the last run put no pair in it.
Next ViewPairs(Menu& m, bool good) {
  World& world = m.world;
  const std::string_view name = good ? kGoodPairsFile : kBadPairsFile;
  if (!FileExists(world, name)) {
    return AfterRefusal(
        world, ShowViewRefusal(world, good ? ViewedFile::kGoodPairs : ViewedFile::kBadPairs));
  }
  Console& con = world.console;
  UseMenuWindow(con);
  con.ClearWindow();
  if (good ? world.session.goodPairsWritten : world.session.badPairsWritten) {
    PageThroughFile(world, name);
  } else {
    con.Write(good ? "No Good pairs." : "No Bad pairs.");
    WaitForAnyKey(world);
  }
  return Next::kStartOver;
}

Next CarryOut(Menu& m) {
  World& world = m.world;
  switch (m.current) {
    case kAlphabet:
      m.calls.editAlphabet(world);
      return Next::kStartOver;
    case kMakeup:
      m.calls.editMakeup(world);
      return Next::kStartOver;
    case kOrder:
      m.calls.editOrder(world);
      return Next::kStartOver;
    case kInteractive:
      return RunInteractive(m);
    case kPairBatch:
      return RunBatch(m, true);
    case kSingletonBatch:
      return RunBatch(m, false);
    case kRuleTrace:
      return TraceRules(m);
    case kPairInput:
      return ViewFile(m, ViewedFile::kPairInput, InputFileName(world, true));
    case kGoodPairs:
      return ViewPairs(m, true);
    case kBadPairs:
      return ViewPairs(m, false);
    case kSingletonInput:
      return ViewFile(m, ViewedFile::kSingletonInput, InputFileName(world, false));
    default:
      return ViewFile(m, ViewedFile::kSingletonOutput, std::string(kSingletonOutputFile));
  }
}

void ShowItemHelp(Menu& m) {
  // The viewers of the result files have no help topic of their own.
  if (m.current > kPairInput) return;
  World& world = m.world;
  world.session.HelpPage = m.current + kHelpTopicOffset;
  ShowHelp(world);
  UseMenuWindow(world.console);
}

Next HandleKey(Menu& m) {
  const PcKey k = WaitForAnyKey(m.world);
  if (k.ch == 0) {
    switch (k.scan) {
      case scan::kUp:
        m.current = m.current == 1 ? kItemCount : m.current - 1;
        break;
      case scan::kDown:
        m.current = m.current == kItemCount ? 1 : m.current + 1;
        break;
      case scan::kPgUp:
        m.current = 1;
        break;
      case scan::kPgDn:
        m.current = kItemCount;
        break;
      case scan::kF1:
        ShowItemHelp(m);
        break;
      default:
        break;
    }
    return Next::kReadKey;
  }
  if (k.ch == key::kEnter) return CarryOut(m);
  if (k.ch == key::kEsc) {
    LeaveMenu(m.world);
    return Next::kReadKey;
  }
  const char letter = UpperCaseChar(static_cast<char>(k.ch));
  for (int i = 1; i <= kItemCount; ++i) {
    if (kMenuItems[i].hotKey == letter) {
      m.current = i;
      return CarryOut(m);
    }
  }
  return Next::kReadKey;
}

}  // namespace

EditRunCalls ProgramEditRunCalls() {
  return EditRunCalls{
      [](World& world) { EditAlphabet(world); },
      [](World& world) { EditMakeup(world); },
      [](World& world) { EditOrder(world); },
      SetOutputOptions,
      RunModel,
      RuleTrace,
  };
}

void EditRunMenu(World& world) {
  EditRunMenu(world, ProgramEditRunCalls());
}

void EditRunMenu(World& world, const EditRunCalls& calls) {
  Session& s = world.session;
  s.showOrthographic = false;
  s.showPersistent = false;
  Menu m{world, calls};
  Next next = Next::kStartOver;
  while (!s.LeaveEditRun) {
    if (next == Next::kStartOver) {
      m.current = FirstItem(Entry(world));
      m.tracePresent = FileExists(world, kTraceFile);
    }
    if (next != Next::kReadKey) DrawFrame(world);
    DrawItems(m);
    next = HandleKey(m);
  }
}

}  // namespace kirvo
