#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "model/ModelScan.h"
#include "support/TestWorld.h"

namespace kirvo {
namespace {

using testing::TestWorld;

// An entry as "NAME AMOPS" with a dot for each missing file.
std::string Describe(const ModelEntry& e) {
  std::string s = e.name.str() + " ";
  s += e.hasAlphabet ? 'A' : '.';
  s += e.hasMakeup ? 'M' : '.';
  s += e.hasOrder ? 'O' : '.';
  s += e.hasPairs ? 'P' : '.';
  s += e.hasSingletons ? 'S' : '.';
  return s;
}

std::vector<std::string> Entries(const ModelCatalogue& cat) {
  std::vector<std::string> out;
  for (int i = 1; i <= kCatalogueSize && !cat.Entry(i).name.empty(); ++i)
    out.push_back(Describe(cat.Entry(i)));
  return out;
}

using Names = std::vector<std::string>;

TEST(ScanModels, ListsEachModelOnceInByteOrderWithItsFiles) {
  TestWorld t;
  for (const char* f : {"LATIN.ALF", "latin.sng", "romance.Mak", "OSCAN.PAR", "ROMANCE.ORD",
                        "Latin.alf", "notes.txt", "LATIN"})
    t.dir.Write(f, "x");
  ScanModels(t.world);
  EXPECT_EQ(Entries(t.catalogue),
            (Names{"(new) .....", "LATIN A...S", "OSCAN ...P.", "ROMANCE .MO.."}));
  EXPECT_EQ(t.catalogue.CurrentModel, 2) << "the first real model";
}

// A model is listed only when a name field could have given its name: one to eight of the
// characters a model name holds, so no blank, no control byte and no byte of a UTF-8 name.
TEST(ScanModels, OnlyNamesAModelCouldHaveAreModels) {
  TestWorld t;
  for (const char* f :
       {"EIGHTCHR.ALF", "NINECHARS.ALF", ".ALF", "A.B.ALF", "X.ALF.MAK", "CTRL\x01.ALF", "ALF",
        "X Y.ALF", "L\xC3\xA1TIN.MAK", "A+B.ORD", "lower~1.sng"})
    t.dir.Write(f, "x");
  ASSERT_EQ(mkdir((t.dir.Path() + "/DIR.ALF").c_str(), 0755), 0);
  ScanModels(t.world);
  EXPECT_EQ(Entries(t.catalogue), (Names{"(new) .....", "EIGHTCHR A....", "LOWER~1 ....S"}));
}

TEST(ScanModels, PointsCurrentModelAtTheModelBeingWorkedOn) {
  struct Case {
    const char* modelName;
    int before, after;
  } cases[] = {
      {"ROMANCE", 1, 3},  // a save of a model on disk
      {"FRESH", 3, 1},    // a model with no files of its own yet
      {"", 1, 2},         // before the menu: the first model
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modelName);
    TestWorld t;
    t.dir.Write("LATIN.ALF", "x");
    t.dir.Write("ROMANCE.MAK", "x");
    t.catalogue.ModelName = std::string_view(c.modelName);
    t.catalogue.CurrentModel = c.before;
    ScanModels(t.world);
    EXPECT_EQ(t.catalogue.CurrentModel, c.after);
  }
  TestWorld empty;
  empty.catalogue.CurrentModel = 1;
  ScanModels(empty.world);
  EXPECT_EQ(Entries(empty.catalogue), Names{"(new) ....."});
  EXPECT_EQ(empty.catalogue.CurrentModel, 1);
}

// More models than the list holds: the first 18 in byte order stay, each with all of its
// files, whichever kind of file is scanned first; the closing entry stays empty.
TEST(ScanModels, KeepsTheFirst18ModelsWhenMoreAreOnDisk) {
  TestWorld t;
  for (int i = 1; i <= 20; ++i) t.dir.Write("M" + std::to_string(10 + i) + ".ALF", "x");
  t.dir.Write("M00.SNG", "x");  // scanned last, sorts first: pushes M28 out
  t.dir.Write("M27.SNG", "x");  // the last model kept
  t.dir.Write("M29.SNG", "x");  // left out as before
  ScanModels(t.world);
  Names expected = {"(new) .....", "M00 ....S"};
  for (int i = 11; i <= 27; ++i)
    expected.push_back("M" + std::to_string(i) + (i == 27 ? " A...S" : " A...."));
  EXPECT_EQ(Entries(t.catalogue), expected);
  EXPECT_TRUE(t.catalogue.Entry(kCatalogueSize).name.empty());
}

}  // namespace
}  // namespace kirvo
