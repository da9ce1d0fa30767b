// Pair and Singleton Batch runs: the result files byte for byte, the list window, the
// cautions, interruption and the files that cannot be written.
#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "RunFixture.h"
#include "platform/Cp437.h"

namespace kirvo::testing {
namespace {

using namespace kirvo::literals;

// Feeds small word lists to the Pair and Singleton Batch runs and checks what they leave behind:
// the result files, the outcome record and the screens. A test puts rules in the phonological
// list, queues one answer key for each prompt it expects, writes the input and starts the run; a
// key scripted for the poll stands for an interruption. The last tests make result files
// impossible to write and check that earlier ones survive. Two of those run in a forked child, so
// that reduced rights or a file size limit end with it.
const std::string k31Letters(31, 'p');

class RunBatchTest : public RunTest {
 protected:
  // The names in the scratch directory, to see that a failed run left no temporary file.
  std::vector<std::string> DirectoryNames() const {
    std::vector<std::string> names;
    // A directory that cannot be opened gives an empty list, which fails a comparison with
    // expected names.
    if (DIR* d = opendir(w.dir.Path().c_str())) {
      while (dirent* e = readdir(d))
        if (std::string_view(e->d_name) != "." && std::string_view(e->d_name) != "..")
          names.emplace_back(e->d_name);
      closedir(d);
    }
    // readdir promises no order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(RunBatchTest, PairFilesAreWrittenByteForByte) {
  struct Case {
    const char* what;
    std::string pairs;
    int cautions;
    const char* good;
    const char* bad;
    const char* trace;
  };
  // DROP_A is rule 1, and a word without an a leaves no trace entry: mi is word 3 in the first
  // row, so the trace goes from 2 1 to 4 1. In the set-aside row the numbers are pata 1, the long
  // word 2, kasa 3, pa 4, the etymon with the tab 5 and ta 6. The tab does not separate words; it
  // is a character outside the alphabet, which makes that pair the third caution.
  const std::vector<Case> cases = {
      {"judged as segments; an extra final segment is wrong",
       "pata pt\r\nkasa ks\r\nmi mi\r\nta tas\r\n", 0, "pata > pt\r\nkasa > ks\r\nmi > mi\r\n",
       "ta > tas\r\n", "1 1 2 1 4 1 "},
      {"a last etymon without reflex is judged against an empty one", "pata pt\r\naaa\r\n", 0,
       "pata > pt\r\naaa > \r\n", "", "1 1 2 1 "},
      {"a last etymon without reflex that keeps a segment is wrong", "pata pt ka", 0,
       "pata > pt\r\n", "ka > \r\n", "1 1 2 1 "},
      {"blanks and line ends only separate; the last word needs no line end",
       "  pata   pt\r\n\r\n\nmi\r\nmi\n\nka k", 0, "pata > pt\r\nmi > mi\r\nka > k\r\n", "",
       "1 1 3 1 "},
      {"a Ctrl-Z ends the list", "pata pt\r\n\x1Ata t\r\n", 0, "pata > pt\r\n", "", "1 1 "},
      {"set-aside pairs keep their place in the count",
       "pata pt\r\n" + k31Letters + " p\r\nkasa ks\r\npa p\x01\r\nta\tt t\r\nta t\r\n", 3,
       "pata > pt\r\nkasa > ks\r\nta > t\r\n", "", "1 1 3 1 6 1 "},
      {"a last etymon without reflex is set aside when it is at fault", "pata pt\r\n" + k31Letters,
       1, "pata > pt\r\n", "", "1 1 "},
      {"an empty list", "", 0, "", "", ""},
      {"a list of separators", "\r\n  \r\n", 0, "", "", ""},
  };
  DropA();
  Phonological(w.model.FindRule("DROP_A"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One key for each caution and one for the closing box. That none is left over shows that no
    // expected prompt was missed.
    Answers(c.cautions + 1);
    PairBatch(c.pairs);
    EXPECT_EQ(w.keys.KeysLeft(), 0u);
    // Both files must exist even when nothing goes into them, as after an empty list.
    EXPECT_TRUE(w.dir.Exists("GOOD.OUT") && w.dir.Exists("BAD.OUT"));
    EXPECT_EQ(File("GOOD.OUT"), c.good);
    EXPECT_EQ(File("BAD.OUT"), c.bad);
    EXPECT_EQ(File("TRACE.RAW"), c.trace);
    EXPECT_TRUE(outcome.saved);
    // The tallies are checked only for being zero or not; the exact pairs are checked through the
    // files.
    EXPECT_EQ(outcome.right > 0, *c.good != '\0');
    EXPECT_EQ(outcome.wrong > 0, *c.bad != '\0');
    EXPECT_EQ(outcome.setAside, static_cast<uint64_t>(c.cautions));
  }
}

TEST_F(RunBatchTest, ReflexOrthographicRulesPrepareTheReflexWithoutTrace) {
  const RuleRecord* dropA = DropA();
  const RuleRecord* addS = AddS();
  Phonological(addS);
  w.model.AppendOrder(w.model.ReflexOrthoList, dropA);
  Answers(1);
  // The reflexes are spelled with an a that the reflex orthographic rule removes.
  PairBatch("pi pis\r\npi pais\r\npi pi\r\n");
  // ADD_S turns pi into pis, and DROP_A reduces the reflex pais to pis before the two are
  // compared. The pair is right, yet the file shows the reflex as it was spelled.
  EXPECT_EQ(File("GOOD.OUT"), "pi > pis\r\npi > pais\r\n");
  EXPECT_EQ(File("BAD.OUT"), "pi > pi\r\n");
  // ADD_S is rule 1 and DROP_A rule 2 by name. No entry names rule 2, though it changed the reflex
  // of the second pair.
  EXPECT_EQ(File("TRACE.RAW"), "1 1 2 1 3 1 ");
  EXPECT_TRUE(addS->affected);
  EXPECT_FALSE(dropA->affected);
}

TEST_F(RunBatchTest, SingletonFileHoldsEveryDerivation) {
  const RuleRecord* lengthen = Lengthen();
  const RuleRecord* dropA = DropA();
  Phonological(lengthen);
  Phonological(dropA);
  // One key for the caution about the 31-letter word, one for the closing box.
  Answers(2);
  SingletonBatch("pata\r\nmi\r\n" + k31Letters + "\r\nkas\r\n");
  EXPECT_EQ(File("SINGLE.OUT"),
            "ETYMON -->                    pata\r\n"
            "     LENGTHEN:            =>  pata  +long/+long\r\n"
            "                               ^ ^\r\n"
            "     DROP_A:              =>  pt  \r\n"
            "\r\n"
            "ETYMON -->                    mi\r\n"
            "\r\n"
            "ETYMON -->                    kas\r\n"
            "     LENGTHEN:            =>  kas  +long\r\n"
            "                               ^ \r\n"
            "     DROP_A:              =>  ks  \r\n"
            "\r\n");
  // Rules are numbered by name but applied in list order, so LENGTHEN, rule 2, comes before
  // DROP_A, rule 1. The word mi changed under neither rule and the third word was set aside, so
  // the entries go from word 1 to word 4.
  EXPECT_EQ(File("TRACE.RAW"), "1 2 1 1 4 2 4 1 ");
  EXPECT_FALSE(w.dir.Exists("GOOD.OUT"));
}

TEST_F(RunBatchTest, ListWindowShowsEachPairAndTheClosingBox) {
  Phonological(DropA());
  Answers(1);
  PairBatch("pata pt\r\nta tas\r\n");
  EXPECT_TRUE(
      ScreenMatches(w.keys.ScreensAtKeys().back(),
                    R"( pata > pt                                                     TESTED OKAY.
 ta > tas                                                      TESTED   WRONG.

















┌──────────────────────────────────────────────┐
│  Pair Batch run completed or interrupted.    │
│  See results in files GOOD.OUT and BAD.OUT.  │
│  Press any key to continue.                  │
└──────────────────────────────────────────────┘
No run before this one to compare with; see CHANGES.OUT next time.
)"));
}

// A rule added between two runs: the pair it mends and the pair it breaks are listed, the
// second with what the model now derives, and the closing box says how many.
TEST_F(RunBatchTest, TheSecondRunSaysWhatChangedSinceTheFirst) {
  // The rule is loaded but not yet in the phonological list, so the first run derives each word
  // unchanged: pi is wrong against pis, while ta and ka are right.
  const RuleRecord* addS = AddS();
  Answers(1);
  PairBatch("pi pis\r\nta ta\r\nka ka\r\n");
  EXPECT_EQ(File("CHANGES.OUT"),
            "No run before this one to compare with; see CHANGES.OUT next time.\r\n");
  // Now each word gains an s: pi becomes pis and is right, ta and ka become tas and kas and are
  // wrong. Hence 1 now right and 2 now wrong.
  Phonological(addS);
  Answers(1);
  PairBatch("pi pis\r\nta ta\r\nka ka\r\n");
  EXPECT_EQ(File("CHANGES.OUT"),
            "1 pair now right, 2 now wrong since the last run; see CHANGES.OUT\r\n"
            "\r\n"
            "NOW RIGHT\r\n"
            "pi > pis\r\n"
            "\r\n"
            "NOW WRONG, with the form derived\r\n"
            "ta > ta   derived: tas\r\n"
            "ka > ka   derived: kas\r\n");
  // The message has 65 characters; the blank in the 66th column shows that it ends there.
  EXPECT_EQ(w.keys.ScreensAtKeys().back().RowText(25).substr(0, 66),
            "1 pair now right, 2 now wrong since the last run; see CHANGES.OUT ");
  // A list with other pairs cannot be compared pair by pair, so the run says so instead of giving
  // counts.
  Answers(1);
  PairBatch("pi pis\r\n");
  EXPECT_EQ(File("CHANGES.OUT"),
            "The pairs are not those of the last run: no changes to compare.\r\n");
}

TEST_F(RunBatchTest, CautionStandsInTheListUnderTheInterruptBox) {
  Phonological(DropA());
  // Two cautions and the closing box each take a key.
  Answers(3);
  SingletonBatch("ta\r\n" + k31Letters + "\r\npa\x01 kasa\r\n");
  const Screen& lengthCaution = w.keys.ScreensAtKeys()[0];
  EXPECT_TRUE(ScreenMatches(lengthCaution, R"( ta
┌──────────────────────────────────────────────────────────────────┐
│  CAUTION:  Etymon "ppppppppppppppppppppppppppppppp" or its reflex│
│  exceeds the maximum permissible length.                         │
│  The word will be ignored on this run.                           │
│  Press any key to continue.                                      │
└──────────────────────────────────────────────────────────────────┘














         ┌───────────────────────────────────────────────────────────┐
         │  Press any key to interrupt this Batch run.               │
         └───────────────────────────────────────────────────────────┘
)"));
  // 0x9F is 0x1F, white on blue, with the blink bit 0x80 added. Column 4 of row 3 holds the C.
  EXPECT_EQ(lengthCaution.At(4, 3).attr, 0x9F) << "CAUTION: blinks";
  // The first caution stays in rows 2 to 7 and the second opens below it, so its text starts in
  // row 9. Character 1 appears as the smiling face of code page 437.
  EXPECT_EQ(w.keys.ScreensAtKeys()[1].RowText(9),
            "│  CAUTION:  Etymon \"pa☺\" or its reflex            │"
            "                            ");
  EXPECT_EQ(w.keys.ScreensAtKeys()[1].RowText(10),
            "│  contains letters that are not in the Alphabet.  │"
            "                            ");
  // The blank separates two etymons, so kasa is word 4, after the two set aside as 2 and 3.
  EXPECT_EQ(File("TRACE.RAW"), "1 1 4 1 ");
}

TEST_F(RunBatchTest, ListScrollsInItsNineteenRows) {
  Phonological(DropA());
  Answers(1);
  std::string pairs;
  for (int i = 0; i < 25; ++i) pairs += "pa p\r\n";
  PairBatch(pairs);
  const Screen& s = w.keys.ScreensAtKeys().back();
  // The list moves to a new line after each pair. The last 18 of the 25 pairs therefore fill rows
  // 1 to 18, and the nineteenth row waits empty.
  for (int row = 1; row <= 18; ++row) EXPECT_EQ(s.RowText(row).substr(0, 5), " pa >");
  EXPECT_EQ(s.RowText(19), std::string(80, ' '));
}

TEST_F(RunBatchTest, KeyPressStopsTheRunBeforeTheNextWord) {
  Phonological(DropA());
  for (const char* press : {"<Polls:2>x", "<Polls:2><F1>"}) {
    SCOPED_TRACE(press);
    // The first two polls find nothing, so pata and kasa are derived; the key then stops the run
    // before mi. It has to be queued ahead of the answer for the closing box.
    w.keys.Script(press);
    Answers(1);
    PairBatch("pata pt\r\nkasa ks\r\nmi mi\r\n");

    // The key was taken whole, so the closing box waited for a key of its own.
    EXPECT_EQ(w.keys.KeysLeft(), 0u);
    EXPECT_EQ(File("GOOD.OUT"), "pata > pt\r\nkasa > ks\r\n");
    EXPECT_EQ(File("TRACE.RAW"), "1 1 2 1 ");
    EXPECT_NE(w.keys.ScreensAtKeys().back().RowText(21).find("completed or interrupted"),
              std::string::npos);
  }
}

// ---- Files that cannot be written

// Runs the body in a child process and returns its exit status; the child gives up root
// first when asked, since root may write into a read-only directory.
int InChild(bool dropRoot, const std::function<bool()>& body) {
  // The child works on a copy of memory, so screens, outcome and failed expectations in it are
  // lost to the parent. The body must judge them itself and return the verdict.
  pid_t pid = fork();
  if (pid == 0) {
    // The group goes first, because a process that has given up root may no longer change it. Exit
    // status 3 tells a failed change apart from a failed body, which gives 1.
    if (dropRoot && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    // _exit runs no destructors or exit handlers, so the child does not tear down or flush what
    // the parent still holds.
    _exit(body() ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal gives 100 plus its number, 109 for signal 9, which cannot be
  // mistaken for 0, 1 or 3.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

bool ShowsErrorFor(const Screen& s, std::string_view file) {
  // The second text tells a run that never started from one whose files were not saved at the end.
  return s.Text().find("File \"" + std::string(file) + "\":") != std::string::npos &&
         s.Text().find("The run was not made") != std::string::npos;
}

TEST_F(RunBatchTest, ADirectoryInAResultFilesPlaceStopsTheRunBeforeItStarts) {
  Phonological(DropA());
  w.dir.Write("TRACE.RAW", "old trace");
  w.dir.Write("BAD.OUT", "old bad");
  ASSERT_EQ(mkdir((w.dir.Path() + "/GOOD.OUT").c_str(), 0755), 0);
  Answers(1);
  PairBatch("pata pt\r\n");
  EXPECT_EQ(w.keys.KeysLeft(), 0u);
  EXPECT_TRUE(ShowsErrorFor(w.keys.ScreensAtKeys().back(), "GOOD.OUT"));
  EXPECT_EQ(File("TRACE.RAW"), "old trace");
  EXPECT_EQ(File("BAD.OUT"), "old bad");
  // T.PAR comes from PairBatch itself; the other names stood there before, so the run added no
  // file, not even a temporary one.
  EXPECT_EQ(DirectoryNames(),
            (std::vector<std::string>{"BAD.OUT", "GOOD.OUT", "T.PAR", "TRACE.RAW"}));
}

TEST_F(RunBatchTest, AReadOnlyDirectoryKeepsTheEarlierFiles) {
  Phonological(DropA());
  // The input is written while the directory still accepts new files.
  w.dir.Write("T.PAR", "pata pt\r\n");
  w.dir.Write("GOOD.OUT", "old good");
  w.dir.Write("TRACE.RAW", "old trace");
  chmod(w.dir.Path().c_str(), 0555);
  const int status = InChild(true, [&] {
    Answers(1);
    RunBatchOver("T.PAR", true);
    return w.keys.KeysLeft() == 0 && ShowsErrorFor(w.keys.ScreensAtKeys().back(), "TRACE.RAW");
  });
  // Write permission is given back so that the scratch files can be removed again.
  chmod(w.dir.Path().c_str(), 0755);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(File("GOOD.OUT"), "old good");
  EXPECT_EQ(File("TRACE.RAW"), "old trace");
}

// A file size limit stands in for a full disk: writes beyond it fail as they would there.
TEST_F(RunBatchTest, AFullDiskEndsTheRunAndKeepsTheEarlierFiles) {
  Phonological(DropA());
  std::string pairs;
  // Each pair adds 11 bytes to GOOD.OUT, which would come to 220000. It passes the limit of 100000
  // in pair 9091, when the trace entries amount to some 62500 bytes, so GOOD.OUT is the file named
  // in the error. T.PAR, at 180000 bytes, is itself over the limit and has to be written before it
  // is set.
  for (int i = 0; i < 20000; ++i) pairs += "pata pt\r\n";
  w.dir.Write("T.PAR", pairs);
  w.dir.Write("GOOD.OUT", "old good");
  w.dir.Write("TRACE.RAW", "old trace");
  const int status = InChild(false, [&] {
    // By default this signal ends the process; once it is ignored, the write fails with an error
    // that the run can report.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100000, 100000};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    Answers(1);
    RunBatchOver("T.PAR", true);
    const std::string shown = w.keys.ScreensAtKeys().back().Text();
    return w.keys.KeysLeft() == 0 && !outcome.saved &&
           shown.find("File \"GOOD.OUT\":") != std::string::npos &&
           shown.find("were not saved") != std::string::npos;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(File("GOOD.OUT"), "old good");
  EXPECT_EQ(File("TRACE.RAW"), "old trace");
  EXPECT_EQ(DirectoryNames(), (std::vector<std::string>{"GOOD.OUT", "T.PAR", "TRACE.RAW"}));
}

}  // namespace
}  // namespace kirvo::testing
