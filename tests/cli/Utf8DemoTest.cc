// The demo's word lists converted to UTF-8: the same verdicts, derivations and trace as the
// code page 437 lists, in result files written in UTF-8.
#include <gtest/gtest.h>

#include "CommandFixture.h"
#include "platform/Utf8Text.h"

namespace kirvo::testing {
namespace {

TEST(Utf8Demo, TheDemoInUtf8GivesTheSameResultsInUtf8) {
  ScratchDir cp437, utf8;
  CopyFiles(DemoDirectory(), cp437.Path());
  CopyFiles(DemoDirectory(), utf8.Path());
  for (const char* list : {"SPANISH.PAR", "SPANISH.SNG"})
    utf8.Write(list, Cp437TextToUtf8(cp437.Read(list)));
  for (const char* kind : {"pair", "single"}) {
    SCOPED_TRACE(kind);
    const CommandResult a = Invoke({"-C", cp437.Path(), "trace", kind, "SPANISH"});
    const CommandResult b = Invoke({"-C", utf8.Path(), "trace", kind, "SPANISH"});
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.err, b.err);
    EXPECT_EQ(a.out.substr(0, a.out.find(" s\n") - 4), b.out.substr(0, b.out.find(" s\n") - 4));
    for (const char* name : {"GOOD.OUT", "BAD.OUT", "SINGLE.OUT", "TRACE.RUL"}) {
      SCOPED_TRACE(name);
      EXPECT_TRUE(Cp437TextToUtf8(cp437.Read(name)) == utf8.Read(name)) << utf8.Read(name);
    }
    EXPECT_EQ(cp437.Read("TRACE.RAW"), utf8.Read("TRACE.RAW"));
  }
  EXPECT_NE(utf8.Read("GOOD.OUT").find("l\xC3\xBApum > lobo"), std::string::npos);
}

// One line of the IPA demo's pairs in code page 437 (as if pasted from the Spanish demo):
// that line is named and its pair set aside, every other pair is read as UTF-8 and judged as
// ever, and one job and several give the same files and the same caution.
TEST(Utf8Demo, ALineThatIsNotUtf8IsNamedAndTheRestReadAsUtf8) {
  ScratchDir one, many;
  for (ScratchDir* dir : {&one, &many}) {
    CopyFiles(DemoDirectory(), dir->Path());
    std::string pairs = dir->Read("IPA.PAR");
    pairs.insert(pairs.find("\r\n") + 2, "l\xA3pum l\xA2\x62o\r\n");  // as line 2
    dir->Write("IPA.PAR", pairs);
  }
  const CommandResult a = Invoke({"-C", one.Path(), "trace", "pair", "IPA", "--jobs", "1"});
  const CommandResult b = Invoke({"-C", many.Path(), "trace", "pair", "IPA", "--jobs", "4"});
  EXPECT_NE(a.out.find("54 pairs, 51 right, 3 wrong, 1 set aside"), std::string::npos) << a.out;
  EXPECT_EQ(
      a.err,
      "IPA.PAR: CAUTION:  Etymon \"l\xEF\xBF\xBDpum\" or its reflex is not UTF-8 text, as "
      "the rest of the list is, in line 2, entry 2.  The word will be ignored on this run.\n");
  EXPECT_EQ(a.err, b.err);
  ExpectSameResults(one, many);
}

}  // namespace
}  // namespace kirvo::testing
