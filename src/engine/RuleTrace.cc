#include "engine/RuleTrace.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/InputWords.h"
#include "engine/RunScreen.h"
#include "engine/TraceRaw.h"
#include "model/MessageBox.h"
#include "platform/Cp437.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

constexpr std::size_t kTraceNameLength = 20;
constexpr std::size_t kTraceEtymonLength = 30;
// The room inside the title box, from column 4 of its window to the frame.
constexpr std::size_t kProgressRoom = 41;
constexpr std::string_view kLineEnd = "\r\n";

struct TraceRule {
  bool affected = false;
  BoundedString<kTraceNameLength> name;
  std::vector<std::size_t> words;  // indexes into the etymons kept
};

void ShowMissingInput(World& world, std::string_view fileName) {
  Console& console = world.console;
  const std::size_t nameLength = world.catalogue.ModelName.size();
  console.GotoXY(1, 1);
  console.WriteLine("┌──────────────────────────────────────────────────────┐"_cp);
  console.Write("│  File \""_cp);
  WriteWord(console, fileName);
  console.Write("\" not found; be sure to run");
  console.Write(std::string(nameLength < 13 ? 13 - nameLength : 0, ' '));
  console.WriteLine("  │"_cp);
  console.WriteLine("│  in one of the Batch modes -- Pair or Singleton --   │"_cp);
  console.WriteLine("│  before running the Rule Trace.                      │"_cp);
  console.WriteLine("│  Press any key to continue.                          │"_cp);
  console.WriteLine("└──────────────────────────────────────────────────────┘"_cp);
  world.session.LastKey = console.ReadFullKey().ch;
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
  WriteWord(console, std::string_view(text).substr(0, kProgressRoom));
}

void WriteReport(OutputFile& out, const std::vector<TraceRule>& rules,
                 const std::vector<BoundedString<kTraceEtymonLength>>& etymons) {
  for (const TraceRule& rule : rules) {
    if (!rule.affected) continue;
    out.Write("RULE \"");
    out.Write(rule.name.view());
    out.Write("\" AFFECTED...");
    out.Write(kLineEnd);
    out.Write("   ");
    if (rule.words.empty()) out.Write("...NO WORDS!");
    for (std::size_t w : rule.words) {
      out.Write(etymons[w].view());
      out.Put(' ');
    }
    out.Write(kLineEnd);
    out.Write(kLineEnd);
  }
}

}  // namespace

void RuleTrace(World& world) {
  Console& console = world.console;
  Directory& directory = world.directory;
  LoadedModel& model = world.model;
  RunNormalColours(world);
  console.FullWindow();
  console.ClearWindow();

  constexpr std::string_view kNotMade = "The Rule Trace was not made.";
  FileError error;
  std::optional<InputFile> raw = InputFile::Open(directory, "TRACE.RAW", &error);
  if (!raw) {
    ShowFileError(console, error, kNotMade);
    return;
  }
  const std::string inputName =
      world.catalogue.ModelName.str() + (world.session.pairMode ? ".PAR" : ".SNG");
  if (!directory.FileExists(inputName)) {
    ShowMissingInput(world, inputName);
    return;
  }
  std::optional<InputFile> input = InputFile::Open(directory, inputName, &error);
  if (!input) {
    ShowFileError(console, error, kNotMade);
    return;
  }
  std::optional<OutputFile> report = OutputFile::Create(directory, "TRACE.RUL", &error);
  if (!report) {
    ShowFileError(console, error, kNotMade);
    return;
  }
  ShowTitleBox(console);

  // Rule k of the trace is rule number k: the list order is the numbering.
  std::vector<TraceRule> rules;
  for (const RuleRecord* r = model.RuleList; r != nullptr; r = r->next) {
    TraceRule& rule = rules.emplace_back();
    rule.affected = r->affected;
    rule.name = r->name.view();
    ShowProgress(console, "Loading rule name \"", rule.name.view(), "\".");
  }
  // The names and flags are copied; nothing may point to the rules from here on. The arena
  // that holds them is released with the model when the menu ends.
  model.ReleaseRules();

  TextSource rawText(*raw);
  const std::vector<TraceRawEntry> entries =
      ReadTraceRaw(rawText, static_cast<uint32_t>(std::min<std::size_t>(rules.size(), UINT32_MAX)));
  raw->Close();

  // Only the etymons the trace names are kept, so a long list costs no memory. Word w is the
  // w-th entry of the list, read as the batch run read it.
  std::vector<uint64_t> wanted;
  wanted.reserve(entries.size());
  for (const TraceRawEntry& e : entries) wanted.push_back(e.word);
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  std::vector<BoundedString<kTraceEtymonLength>> etymons(wanted.size());
  std::size_t found = 0;
  TextSource inputText(*input);
  WordListReader reader(inputText, world.session.pairMode);
  ListEntry entry;
  while (reader.Next(entry)) {
    const BoundedString<kTraceEtymonLength> etymon(entry.etymon.text.view());
    ShowProgress(console, "Loading etymon \"", etymon.view(), "\".");
    if (found < wanted.size() && wanted[found] == entry.number) etymons[found++] = etymon;
  }
  input->Close();

  // Entries that point past the end of the list name no etymon and are skipped.
  for (const TraceRawEntry& e : entries) {
    const auto at = std::lower_bound(wanted.begin(), wanted.begin() + found, e.word);
    if (at == wanted.begin() + found || *at != e.word) continue;
    rules[e.rule - 1].words.push_back(static_cast<std::size_t>(at - wanted.begin()));
  }

  ShowProgress(console, "Writing results to file \"TRACE.RUL\".", {}, {});
  WriteReport(*report, rules, etymons);
  if (const std::optional<FileError> failed = report->Commit()) {
    ShowFileError(console, *failed, "The report was not written.");
    console.FullWindow();
    return;
  }

  console.GotoXY(4, 5);
  console.Write(std::string(36, ' '));
  console.GotoXY(4, 4);
  console.Write("Done!  After you exit KIRVO,");
  console.GotoXY(4, 5);
  console.Write("see results in file \"TRACE.RUL\".");
  console.GotoXY(4, 6);
  console.Write("Now press any key to continue.");
  world.session.LastKey = console.ReadFullKey().ch;
  console.FullWindow();
}

}  // namespace kirvo
