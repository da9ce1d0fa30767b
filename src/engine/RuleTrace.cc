#include "engine/RuleTrace.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/InputWords.h"
#include "engine/RunFiles.h"
#include "engine/TraceRaw.h"
#include "engine/TraceReport.h"
#include "model/ModelFiles.h"
#include "platform/Cp437.h"
#include "platform/Utf8Text.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"
#include "ui/MessageBox.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

// The room inside the title box, from column 4 of its window to the frame.
constexpr std::size_t kProgressRoom = 41;

void ShowMissingInput(World& world, std::string_view fileName) {
  Console& console = world.console;
  const std::size_t nameLength = world.catalogue.ModelName.size();
  console.GotoXY(1, 1);
  console.WriteLine("┌──────────────────────────────────────────────────────┐"_cp);
  console.Write("│  File \""_cp);
  console.WriteGlyphs(fileName);
  console.Write("\" not found; be sure to run");
  console.Write(std::string(nameLength < 13 ? 13 - nameLength : 0, ' '));
  console.WriteLine("  │"_cp);
  console.WriteLine("│  in one of the Batch modes -- Pair or Singleton --   │"_cp);
  console.WriteLine("│  before running the Rule Trace.                      │"_cp);
  console.WriteLine("│  Press any key to continue.                          │"_cp);
  console.WriteLine("└──────────────────────────────────────────────────────┘"_cp);
  WaitForAnyKey(world);
}

void ShowTitleBox(Console& console) {
  console.SetWindow(5, 5, Screen::kColumns, Screen::kRows);
  for (std::string_view line : {
           "        ┌───────────────────────────┐"_cp,
           "┌───────┤   RULE TRACE Procedure.   ├───────┐"_cp,
           "│       └───────────────────────────┘       │"_cp,
           "│                                           │"_cp,
           "│                                           │"_cp,
           "│                                           │"_cp,
           "└───────────────────────────────────────────┘"_cp,
       })
    console.WriteLine(line);
}

// A message in the title box. A long name or etymon is cut at the frame rather than
// written over it.
void ShowProgress(Console& console, std::string_view before, std::string_view word,
                  std::string_view after) {
  console.GotoXY(4, 5);
  console.Write(std::string(kProgressRoom, ' '));
  console.GotoXY(4, 5);
  std::string text;
  text.reserve(kProgressRoom + before.size() + word.size() + after.size());
  text += before;
  text += word;
  text += after;
  console.WriteGlyphs(std::string_view(text).substr(0, kProgressRoom));
}

// The menu's title box with its progress line.
class TitleBoxView : public RuleTraceView {
 public:
  explicit TitleBoxView(Console& console) : console_(console) {}
  void Begin() override { ShowTitleBox(console_); }
  void Progress(std::string_view before, std::string_view word, std::string_view after) override {
    ShowProgress(console_, before, word, after);
  }

 private:
  Console& console_;
};

}  // namespace

std::optional<RuleTraceFailure> MakeRuleTrace(World& world, RunKind lastBatch,
                                              RuleTraceView& view) {
  Directory& directory = world.directory;
  LoadedModel& model = world.model;
  constexpr std::string_view kNotMade = "The Rule Trace was not made.";
  const bool pairs = lastBatch == RunKind::kPairBatch;
  FileResult<InputFile> raw = directory.Open(RunFileName(RunFile::kTraceRaw));
  if (!raw) return RuleTraceFailure{raw.Error(), kNotMade};
  const std::string inputName =
      ModelFileName(world.catalogue, pairs ? ModelFile::kPairs : ModelFile::kSingletons);
  if (!directory.FileExists(inputName))
    return RuleTraceFailure{FileError{inputName, "not found"}, kNotMade, true};
  FileResult<InputFile> input = directory.Open(inputName);
  if (!input) return RuleTraceFailure{input.Error(), kNotMade};
  FileResult<OutputFile> report = directory.Create(RunFileName(RunFile::kTraceReport));
  if (!report) return RuleTraceFailure{report.Error(), kNotMade};
  view.Begin();

  // Rule k of the trace is rule number k: the list order is the numbering.
  std::vector<TraceRule> rules;
  for (const RuleRecord* r = model.RuleList; r != nullptr; r = r->next) {
    rules.push_back(TraceRule{r->affected, r->name.view()});
    view.Progress("Loading rule name \"", rules.back().name.view(), "\".");
  }
  // The names and flags are copied; nothing may point to the rules from here on. The arena
  // that holds them is released with the model when the menu ends.
  model.ReleaseRules();

  TextSource rawText(*raw);
  const std::vector<TraceRawEntry> entries =
      ReadTraceRaw(rawText, static_cast<uint32_t>(std::min<std::size_t>(rules.size(), UINT32_MAX)));
  raw->Close();

  // Word w is the w-th entry of the list, read as the batch run read it.
  TracedEtymons etymons(entries);
  TextSource inputText(*input);
  WordListReader reader(inputText, pairs);
  // A UTF-8 list's etymons are named in UTF-8, as the run's result files have them; with a
  // character map, in the characters it gives the letters.
  const bool utf8 = WordListIsUtf8(directory, inputName);
  const CharacterMap* map = world.alphabet.map.Empty() ? nullptr : &world.alphabet.map;
  if (utf8) reader.ReadAsUtf8(map);
  ListEntry entry;
  while (reader.Next(entry)) {
    const BoundedString<kTraceEtymonLength> etymon(entry.etymon.text.view());
    view.Progress("Loading etymon \"", etymon.view(), "\".");
    etymons.Offer(entry.number, map != nullptr ? std::string_view(map->LettersToUtf8(etymon.view()))
                                               : etymon.view());
  }
  input->Close();

  view.Progress(WithRunFileName("Writing results to file \"", RunFile::kTraceReport, "\"."), {},
                {});
  const std::string text = TraceReportText(rules, entries, etymons);
  report->Write(utf8 && map == nullptr ? Cp437TextToUtf8(text) : text);
  if (std::optional<FileError> failed = report->Commit())
    return RuleTraceFailure{std::move(*failed), "The report was not written."};
  return std::nullopt;
}

void RuleTrace(World& world, RunKind lastBatch) {
  Console& console = world.console;
  NormalColours(world);
  console.FullWindow();
  console.ClearWindow();

  TitleBoxView view(console);
  if (const std::optional<RuleTraceFailure> failed = MakeRuleTrace(world, lastBatch, view)) {
    if (failed->inputMissing) {
      ShowMissingInput(world, failed->error.file);
    } else {
      ShowFileError(world, failed->error, failed->consequence);
    }
    console.FullWindow();
    return;
  }

  console.GotoXY(4, 5);
  console.Write(std::string(36, ' '));
  console.GotoXY(4, 4);
  console.Write("Done!  After you exit KIRVO,");
  console.GotoXY(4, 5);
  console.Write(WithRunFileName("see results in file \"", RunFile::kTraceReport, "\"."));
  console.GotoXY(4, 6);
  console.Write("Now press any key to continue.");
  WaitForAnyKey(world);
  console.FullWindow();
}

}  // namespace kirvo
