// A model with a character map: its UTF-8 lists are read through the map and its results are
// written with the mapped characters, and it judges as the same words in its own letters do.
#include <gtest/gtest.h>

#include <string>

#include "CommandFixture.h"
#include "platform/Utf8Text.h"

namespace kirvo::testing {
namespace {

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
    text.replace(at, from.size(), to), at += to.size();
  return text;
}

constexpr std::string_view kEnyeUtf8 = "\xC3\xB1";  // ñ
constexpr std::string_view kPalatalN = "\xC9\xB2";  // ɲ
constexpr std::string_view kMap = "# n with a tail for the palatal nasal\n\xC3\xB1 \xC9\xB2\n";

TEST(CharacterMapRun, IpaListsGiveTheVerdictsOfTheModelsOwnLetters) {
  ScratchDir plain, mapped;
  CopyFiles(DemoDirectory(), plain.Path());
  CopyFiles(DemoDirectory(), mapped.Path());
  mapped.Write("SPANISH.MAP", kMap);
  for (const char* list : {"SPANISH.PAR", "SPANISH.SNG"})
    mapped.Write(list, Replaced(Cp437TextToUtf8(plain.Read(list)), kEnyeUtf8, kPalatalN));
  for (const char* kind : {"pair", "single"}) {
    SCOPED_TRACE(kind);
    const CommandResult a = Invoke({"-C", plain.Path(), "trace", kind, "SPANISH"});
    const CommandResult b = Invoke({"-C", mapped.Path(), "trace", kind, "SPANISH"});
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(b.err, "");
    EXPECT_EQ(a.out.substr(0, a.out.find(" s\n") - 4), b.out.substr(0, b.out.find(" s\n") - 4));
    for (const char* name : {"GOOD.OUT", "BAD.OUT", "SINGLE.OUT", "TRACE.RUL"}) {
      SCOPED_TRACE(name);
      EXPECT_TRUE(Replaced(Cp437TextToUtf8(plain.Read(name)), kEnyeUtf8, kPalatalN) ==
                  mapped.Read(name))
          << mapped.Read(name);
    }
  }
  EXPECT_NE(mapped.Read("GOOD.OUT").find("\xC9\xB2"), std::string::npos);
}

// The IPA demo, its lists in UTF-8 read through its map: the same files from one job as from
// several.
TEST(CharacterMapRun, TheIpaDemoGivesTheSameFilesFromEveryNumberOfJobs) {
  ScratchDir one, many;
  CopyFiles(DemoDirectory(), one.Path());
  CopyFiles(DemoDirectory(), many.Path());
  for (const char* kind : {"pair", "single"}) {
    SCOPED_TRACE(kind);
    const CommandResult a = Invoke({"-C", one.Path(), "trace", kind, "IPA", "--jobs", "1"});
    const CommandResult b = Invoke({"-C", many.Path(), "trace", kind, "IPA", "--jobs", "4"});
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.err, b.err);
    ExpectSameResults(one, many);
  }
  EXPECT_NE(one.Read("GOOD.OUT").find("\xC9\xB2"), std::string::npos);  // ɲ
}

TEST(CharacterMapRun, CheckNamesEveryLineOfTheMapThatIsLeftOut) {
  ScratchDir dir;
  CopyFiles(DemoDirectory(), dir.Path());
  dir.Write("SPANISH.MAP", "\xC3\xB1 \xC9\xB2\n\xC3\xB1 \xCA\x83\nQ \xCA\x92\n");
  const CommandResult r = Invoke({"-C", dir.Path(), "check", "SPANISH"});
  EXPECT_EQ(r.status, kExitWrong);
  EXPECT_NE(r.out.find("line 2"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("a second time"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("line 3"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("no letter of the alphabet"), std::string::npos) << r.out;
}

// The IPA demo's map changed, as a check sees it and as a run judges with it: a line giving a
// letter the character another letter stands for by itself is named and left out, and a map
// with carriage returns alone for line ends is read line by line. Either way the pairs are
// judged as with the demo's own map.
TEST(CharacterMapRun, AMapIsReadLineByLineAndGivesNoCharacterTwice) {
  const struct {
    const char* what;
    std::string (*edit)(std::string);
    int checkStatus;
    const char* said;
  } cases[] = {
      {"a line onto the character of a letter no line names",
       [](std::string map) { return map + "a   b\n"; }, kExitWrong,
       "IPA.MAP\", line 11, maps to \"b\", which the letter \"b\" stands for: the line is left "
       "out."},
      {"carriage returns alone", [](std::string map) { return Replaced(map, "\n", "\r"); },
       kExitRight, "IPA: 0 errors, 0 warnings"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    CopyFiles(DemoDirectory(), dir.Path());
    dir.Write("IPA.MAP", c.edit(dir.Read("IPA.MAP")));
    const CommandResult check = Invoke({"-C", dir.Path(), "check", "IPA"});
    EXPECT_EQ(check.status, c.checkStatus) << check.out;
    EXPECT_NE(check.out.find(c.said), std::string::npos) << check.out;
    const CommandResult run = Invoke({"-C", dir.Path(), "run", "pair", "IPA"});
    EXPECT_NE(run.out.find("54 pairs, 51 right, 3 wrong, 0 set aside"), std::string::npos)
        << run.out;
  }
}

// The messages of a command quote the map in UTF-8 as it was written, never as code page 437
// bytes turned into UTF-8 a second time.
TEST(CharacterMapRun, MessagesQuoteTheMapAsWritten) {
  ScratchDir dir;
  CopyFiles(DemoDirectory(), dir.Path());
  dir.Write("IPA.MAP", dir.Read("IPA.MAP") + "\xC3\xB1   \xCE\xB8\nq   \xCE\xB8\n");  // ñ θ, q θ
  const CommandResult r = Invoke({"-C", dir.Path(), "check", "IPA"});
  EXPECT_NE(r.out.find("line 11, maps \"\xC3\xB1\" a second time"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("line 12, maps \"\xCE\xB8\" to a second letter"), std::string::npos)
      << r.out;
  EXPECT_EQ(r.out.find("\xE2\x94\x9C"), std::string::npos) << r.out;  // ├, of ñ encoded twice
}

}  // namespace
}  // namespace kirvo::testing
