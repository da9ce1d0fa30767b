// The exit status of a run says what a script may rely on: 0 only when every entry of the list
// was judged right (or derived), 1 when some pair is wrong or some entry was set aside, 3 when
// the list gave the run nothing to judge, with the list named.
#include <gtest/gtest.h>

#include <optional>

#include "ModelVariants.h"

namespace kirvo::testing {
namespace {

constexpr std::string_view kSetAside =
    "SPANISH.PAR: CAUTION:  Etymon \"v#ta\" or its reflex contains letters that are not in the "
    "Alphabet.  The word will be ignored on this run.\n";
constexpr std::string_view kNoPairs =
    "kirvo: SPANISH.PAR: no pair could be judged: the list holds no word. GOOD.OUT and BAD.OUT "
    "are empty.\n";
constexpr std::string_view kAllSetAside =
    "kirvo: SPANISH.PAR: no pair could be judged: every entry was set aside. GOOD.OUT and "
    "BAD.OUT are empty.\n";

TEST(RunStatus, RightOnlyWhenEveryEntryWasJudgedRight) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::optional<std::string> list;  // the list's new text; none keeps the demo's
    int status;
    std::string errEnd;  // the end of stderr (cautions come before it)
  };
  const std::string binary(
      "\x7f"
      "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0\x01\0\0\0",
      24);
  const Case cases[] = {
      {"every pair right", {"run", "pair"}, "v\xa1:tam vida\r\n", kExitRight, ""},
      {"some pair wrong", {"run", "pair"}, std::nullopt, kExitWrong, ""},
      {"a pair set aside, the others right",
       {"run", "pair"},
       "v\xa1:tam vida\r\nv#ta vida\r\n",
       kExitWrong,
       std::string(kSetAside)},
      {"an empty list", {"run", "pair"}, "", kExitNothingJudged, std::string(kNoPairs)},
      {"line breaks only", {"run", "pair"}, "\r\n \r\n", kExitNothingJudged, std::string(kNoPairs)},
      {"every entry set aside",
       {"trace", "pair"},
       "v#ta vida\r\n",
       kExitNothingJudged,
       std::string(kSetAside) + std::string(kAllSetAside)},
      {"a binary file", {"run", "pair"}, binary, kExitNothingJudged, std::string(kAllSetAside)},
      {"every word derived", {"run", "single"}, std::nullopt, kExitRight, ""},
      {"a word set aside",
       {"run", "single"},
       "v\xa1:tam\r\nv#ta\r\n",
       kExitWrong,
       "SPANISH.SNG: CAUTION:  Etymon \"v#ta\" or its reflex contains letters that are not in "
       "the Alphabet.  The word will be ignored on this run.\n"},
      {"no word to derive",
       {"trace", "single"},
       "",
       kExitNothingJudged,
       "kirvo: SPANISH.SNG: no word could be derived: the list holds no word. SINGLE.OUT is "
       "empty.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DemoCopy demo;
    const bool pairs = c.args[1] == "pair";
    const std::string list = pairs ? "SPANISH.PAR" : "SPANISH.SNG";
    if (c.list) demo.dir.Write(list, *c.list);
    std::vector<std::string> args = c.args;
    args.push_back("SPANISH");
    const CommandResult result = demo.Command(args);
    EXPECT_EQ(result.status, c.status);
    if (c.errEnd.empty()) {
      EXPECT_EQ(result.err, "");
    } else {
      EXPECT_TRUE(result.err.ends_with(c.errEnd)) << result.err;
    }
    // Nothing to judge is still a run, and its files are written as the menu writes them.
    EXPECT_NE(result.out, "");
    EXPECT_TRUE(demo.dir.Exists(pairs ? "GOOD.OUT" : "SINGLE.OUT"));
    if (c.status == kExitNothingJudged) {
      EXPECT_EQ(demo.dir.Read(pairs ? "BAD.OUT" : "SINGLE.OUT"), "");
    }
    EXPECT_EQ(demo.dir.Exists("TRACE.RUL"), c.args[0] == "trace");
  }
}

}  // namespace
}  // namespace kirvo::testing
