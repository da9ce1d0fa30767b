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

}  // namespace
}  // namespace kirvo::testing
