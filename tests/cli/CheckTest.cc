// check lists every loading check as a line naming the file and the rule, and says by its
// status whether the model loads clean, with warnings only or not whole.
#include <gtest/gtest.h>

#include "ModelVariants.h"

namespace kirvo::testing {
namespace {

// Runs check on the demo model changed in one way per row and ties the findings to a status: none
// gives kExitRight, warnings alone kExitWrong, an error that stops the loading kExitError.
TEST(CheckCommand, EachKindOfLoadingMessage) {
  struct Case {
    const char* what;
    void (*prepare)(const DemoCopy&);
    int status;
    std::string out;
  };
  const Case cases[] = {
      {"clean", nullptr, kExitRight, "SPANISH: 0 errors, 0 warnings\n"},
      {"duplicated rule",
       [](const DemoCopy& d) {
         // The demo makeup already holds a rule DEGEM, so this second one draws the duplicate
         // warning, counted as 1 warning and 0 errors.
         d.Append("SPANISH.MAK", "DEGEM\r\nA:  +obstr(*)\r\n1:  DELETE (*)\r\nEND DEGEM\r\n");
       },
       kExitWrong,
       "SPANISH.MAK: rule \"DEGEM\": warning: WARNING:  RULE \"DEGEM\" DUPLICATED!\n"
       "SPANISH: 0 errors, 1 warnings\n"},
      {"order names a rule the makeup lacks",
       [](const DemoCopy& d) { d.Edit("SPANISH.ORD", "  prosthesis", "  prosthesys"); }, kExitWrong,
       "SPANISH.ORD: warning: Rule \"PROSTHESYS\" appears in Order list, but not in Makeup.  "
       "Edit Makeup or Order so the name is spelled the same in both of them;\n"
       "SPANISH: 0 errors, 1 warnings\n"},
      {"alphabet file without records",
       [](const DemoCopy& d) {
         d.dir.Write("SPANISH.ALF", "");
         // With the makeup emptied too, no rule is left to name a feature that the default
         // alphabet lacks, which would be an error.
         d.dir.Write("SPANISH.MAK", "");
       },
       kExitWrong,
       "SPANISH.ALF: warning: Alphabet file \"SPANISH.ALF\" holds no record. The default "
       "alphabet is used instead.\n"},
      {"unknown feature stops the loading",
       [](const DemoCopy& d) { d.Edit("SPANISH.MAK", "+voice(*+1)", "+voyce(*+1)"); }, kExitError,
       "SPANISH.MAK: rule \"C_TO_K\": error: Feature name \"VOYCE\" in rule \"C_TO_K\" is not "
       "found in Alphabet. Edit Alphabet or Makeup so they agree on feature names.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DemoCopy demo;
    if (c.prepare != nullptr) c.prepare(demo);
    const CommandResult result = demo.Command({"check", "SPANISH"});
    EXPECT_EQ(result.status, c.status);
    // Only the start is compared, so the last two rows can give just their first message and leave
    // the rest of the output open.
    EXPECT_TRUE(result.out.starts_with(c.out)) << result.out;
    // Even an error in the model is a finding of check: it goes to stdout.
    EXPECT_EQ(result.err, "");
  }
}

}  // namespace
}  // namespace kirvo::testing
