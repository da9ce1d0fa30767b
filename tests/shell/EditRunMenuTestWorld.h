#pragma once
// A loaded model before its Edit/Run menu, with recorders in place of the editors, the runs
// and the help viewer, so that the menu's own behaviour is seen on its own.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/Cp437.h"
#include "shell/EditRunMenu.h"
#include "support/TestWorld.h"

namespace kirvo::testing {

// The highlight on a colour display.
inline constexpr uint8_t kHighlight = 0x4F;

// Screen rows of the menu items 1..12 (the menu window starts at row 2).
inline constexpr int kItemRows[] = {0, 6, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18, 19};
inline constexpr int kItemColumn = 31;

// Code page 437 text as a std::string, for expectations built from "..."_cp literals.
inline std::string Cp(std::string_view cp437) {
  return std::string(cp437);
}

struct MenuTestWorld : TestWorld {
  std::vector<std::string> log;
  bool cancelOptions = false;
  EditRunCalls calls;

  // flags: the letters A, M, O, P, S of the files the catalogue knows of.
  explicit MenuTestWorld(std::string_view flags = "AMOPS", std::string_view name = "SPANISH") {
    ModelEntry& e = catalogue.Entry(2);
    e.name = name;
    e.hasAlphabet = flags.find('A') != std::string_view::npos;
    e.hasMakeup = flags.find('M') != std::string_view::npos;
    e.hasOrder = flags.find('O') != std::string_view::npos;
    e.hasPairs = flags.find('P') != std::string_view::npos;
    e.hasSingletons = flags.find('S') != std::string_view::npos;
    catalogue.CurrentModel = 2;
    catalogue.ModelName = name;
    session.RuleNamesCleared = false;
    session.LeaveEditRun = false;
    session.BatchRunDone = false;
    calls.editAlphabet = [this](World&) { log.push_back("alphabet editor"); };
    calls.editMakeup = [this](World&) { log.push_back("makeup editor"); };
    calls.editOrder = [this](World&) { log.push_back("order editor"); };
    calls.setOutputOptions = [this](World&) {
      log.push_back("output options");
      return cancelOptions;
    };
    calls.runModel = [this](World& w, const RunRequest& request) {
      log.push_back(DescribeRun(w, request));
      return RunOutcome{};
    };
    calls.ruleTrace = [this](World&, RunKind lastBatch) {
      log.push_back(lastBatch == RunKind::kPairBatch ? "rule trace" : "rule trace of singletons");
    };
  }

  void Run() { EditRunMenu(world, calls); }

  // The run state as the run finds it, and the first line of its input.
  static std::string DescribeRun(World& w, const RunRequest& request) {
    const Session& s = w.session;
    InputFile* input = request.input;
    std::string d = request.kind == RunKind::kPairBatch        ? "pair batch"
                    : request.kind == RunKind::kSingletonBatch ? "singleton batch"
                                                               : "interactive";
    d += std::string(" orth=") + (s.showOrthographic ? "1" : "0");
    d += std::string(" pers=") + (s.showPersistent ? "1" : "0");
    d += std::string(" good=") + (s.goodPairsWritten ? "1" : "0");
    d += std::string(" bad=") + (s.badPairsWritten ? "1" : "0");
    d += " input=";
    if (input == nullptr) return d + "none";
    for (int b = input->Get(); b >= 0 && b != '\r' && b != '\n'; b = input->Get())
      d += static_cast<char>(b);
    return d;
  }

  // Screen row text from a column on, trailing blanks dropped.
  static std::string Cells(const Screen& s, int row, int first, int last = Screen::kColumns) {
    std::string cp437;
    for (int c = first; c <= last; ++c) cp437 += static_cast<char>(s.At(c, row).ch);
    while (!cp437.empty() && cp437.back() == ' ') cp437.pop_back();
    return Cp437ToUtf8(cp437);
  }

  // The status of an item: from column 41 of the menu window up to its frame.
  static std::string Status(const Screen& s, int item) { return Cells(s, kItemRows[item], 49, 71); }

  // The item drawn highlighted, 0 when none is.
  static int Highlighted(const Screen& s) {
    int found = 0;
    for (int i = 1; i <= 12; ++i)
      if (s.At(kItemColumn, kItemRows[i]).attr == kHighlight) found = found == 0 ? i : -1;
    return found;
  }
};

}  // namespace kirvo::testing
