// A list cut into blocks and read block by block gives the entries the list read whole gives:
// their words, numbers, lines and faults, whatever the list and wherever the cuts fall.
// KIRVO_PROPERTY_RUNS sets how many random lists are tried.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>

#include "engine/InputWords.h"
#include "engine/ListBlocks.h"
#include "platform/InputFile.h"

namespace kirvo::testing {
namespace {

using namespace std::string_literals;

int Runs() {
  const char* runs = std::getenv("KIRVO_PROPERTY_RUNS");
  return runs != nullptr ? std::max(1, std::atoi(runs)) : 300;
}

// An entry as a run sees it: what is derived, or why it is set aside and what the caution says.
std::string Shown(const ListEntry& e, bool pairMode) {
  const WordFault fault = FaultOf(e);
  std::string out = std::to_string(e.number) + "@" + std::to_string(e.line) + ":" +
                    std::to_string(static_cast<int>(fault)) + ":" + e.etymon.text.str() + "=" +
                    e.etymon.written.str();
  if (fault == WordFault::kUnmapped)
    out += "U" + std::string((e.etymon.Unmapped() ? e.etymon : e.reflex).UnmappedCharacter());
  if (pairMode && fault == WordFault::kNone) out += "/" + e.reflex.text.str();
  return out + "\n";
}

std::string ReadWhole(std::string_view list, bool pairMode, bool utf8, const LetterSet& letters) {
  TextSource source(list);
  WordListReader reader(source, pairMode, &letters);
  if (utf8) reader.ReadAsUtf8();
  std::string out;
  ListEntry e;
  while (reader.Next(e)) out += Shown(e, pairMode);
  return out + "entries " + std::to_string(reader.EntriesRead());
}

// The list as a file already removed from the disk, read from its start.
InputFile ListFile(std::string_view list) {
  char name[] = "/tmp/kirvo-list-XXXXXX";
  const int fd = mkstemp(name);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(write(fd, list.data(), list.size()), static_cast<ssize_t>(list.size()));
  lseek(fd, 0, SEEK_SET);
  unlink(name);
  return InputFile(fd);
}

// The list is read from a file, which comes in pieces of its buffer's size, so that an entry
// can outgrow what has been read of it. With shares, the blocks shrink towards the end.
std::string ReadInBlocks(std::string_view list, bool pairMode, bool utf8, const LetterSet& letters,
                         std::size_t target, std::size_t shares = 0) {
  InputFile file = ListFile(list);
  ListBlockCutter cutter(file, pairMode, utf8, target);
  if (shares > 0) cutter.EvenOutEnd(shares);
  std::string out;
  ListBlock block;
  uint64_t entries = 0;
  while (cutter.Next(block)) {
    EXPECT_EQ(block.entriesBefore, entries);
    TextSource blockSource(block.bytes);
    WordListReader reader(blockSource, pairMode, &letters);
    if (utf8) reader.ReadAsUtf8();
    reader.ContinueAt(block.entriesBefore, block.line, block.afterCarriageReturn);
    ListEntry e;
    while (reader.Next(e)) out += Shown(e, pairMode);
    EXPECT_EQ(reader.EntriesRead(), block.entriesBefore + block.entries);
    entries += block.entries;
  }
  return out + "entries " + std::to_string(cutter.EntriesRead());
}

TEST(ListBlocks, CasesReadAsTheWholeList) {
  const LetterSet letters("abcdefghijklmnopqrstuvwxyz");
  const std::string longWord(100000, 'a');
  const std::string longForeign = std::string(600, 'b') + "Q" + std::string(40000, 'c');
  struct Case {
    const char* what;
    std::string list;
  };
  const std::vector<Case> cases = {
      {"empty", ""},
      {"only separators", " \r\n\r\n   \n"},
      {"one etymon without reflex", "pata"},
      {"pairs across the cut", "pata pada\r\nmi mi\r\nkasa kaza\r\n"},
      {"a Ctrl-Z inside a word", "pata pada mi\x1Ami mi"},
      {"a Ctrl-Z first", "\x1Apata pada"},
      {"a word of 100,000 letters", "pa pa " + longWord + " ta ka ka"},
      {"its reflex that long", "pa " + longWord + "\r\nka ka"},
      {"a foreign letter past the first 512 bytes", longForeign + " x ka ka"},
      {"separators 100,000 long inside a pair", "pa" + std::string(100000, '\n') + "pa ka ka"},
      {"the list ending in a long word", "ka ka " + longWord},
      {"a byte order mark", "\xEF\xBB\xBFpata pada mi mi"},
      {"half a byte order mark", "\xEF\xBBpata pada"},
      {"a byte order mark, then NUL bytes", "\xEF\xBB\xBF\0\0\0\0\0\0\0\0\0\0\0\0 a"s},
      {"a thousand words of one letter",
       [] {
         std::string many;
         for (int i = 0; i < 1000; ++i) many += "a ";
         return many;
       }()},
      {"foreign bytes and tabs", "pA\tta pa\xC3\xA1 mi mi"},
      {"a line end parted by the first read", std::string(4095, ' ') + "\r\n\rka\xC5\x8B ka\r\nka"},
      {"a long entry ended by a carriage return", "pa " + longWord + "\r\n\rka\xC5\x8B ka\r\nka"},
  };
  for (const Case& c : cases)
    for (bool pairMode : {true, false})
      for (bool utf8 : {false, true})
        for (std::size_t target : {1, 3, 7, 60, 64, 32768}) {
          SCOPED_TRACE(std::string(c.what) + (pairMode ? ", pairs" : ", singletons") +
                       (utf8 ? ", UTF-8" : "") + ", target " + std::to_string(target));
          EXPECT_EQ(ReadInBlocks(c.list, pairMode, utf8, letters, target),
                    ReadWhole(c.list, pairMode, utf8, letters));
          if (target != 32768) continue;
          for (std::size_t shares : {2, 16}) {
            EXPECT_EQ(ReadInBlocks(c.list, pairMode, utf8, letters, target, shares),
                      ReadWhole(c.list, pairMode, utf8, letters))
                << shares << " shares";
          }
        }
}

// Towards the end of a list of known size the blocks hold a share of what is left, down to
// 4 KB; before that, and in a list from a pipe, they hold the target.
TEST(ListBlocks, BlocksShrinkTowardsTheEndOfAFileOnly) {
  std::string list;
  while (list.size() < 1000000) list += "pata pada\r\nmi mi\r\n";
  const auto sizes = [](InputFile& file, std::size_t shares) {
    ListBlockCutter cutter(file, true, false, 32768);
    cutter.EvenOutEnd(shares);
    std::vector<std::size_t> cut;
    ListBlock block;
    while (cutter.Next(block)) cut.push_back(block.bytes.size());
    return cut;
  };
  InputFile file = ListFile(list);
  const std::vector<std::size_t> even = sizes(file, 8);
  ASSERT_GT(even.size(), 40u);
  EXPECT_GE(even.front(), 32768u - 20);
  EXPECT_LE(even.front(), 32768u);
  // A block is cut where the entry that reaches its target ends, so its size passes the
  // target by less than an entry; the last holds what is left.
  for (std::size_t i = 1; i + 1 < even.size(); ++i) {
    EXPECT_LE(even[i], even[i - 1] + 20) << "block " << i;
    EXPECT_GE(even[i], 4096u - 20) << "block " << i;
  }
  EXPECT_LT(even[even.size() - 2], 4200u);

  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  ASSERT_EQ(write(pipe[1], list.data(), 60000), 60000);
  close(pipe[1]);
  InputFile piped(pipe[0]);
  const std::vector<std::size_t> fromPipe = sizes(piped, 8);
  ASSERT_EQ(fromPipe.size(), 2u);
  EXPECT_GE(fromPipe[0], 32768u - 20);
}

TEST(ListBlocks, RandomListsReadAsTheWholeList) {
  const LetterSet letters("abcxyz\xA0");
  // Letters, foreign bytes, separators of every kind, UTF-8 pieces (a precomposed letter, a
  // combining mark, a character code page 437 lacks), now and then a Ctrl-Z or a long run.
  const std::vector<std::string> pieces = {
      "a",    "b",  "c",  "x",        "Q",        "\t",       " ",    " ",
      "\r\n", "\n", "\r", "\xC3\xA1", "\xCC\x81", "\xCA\x83", "\xA0", "\xEF\xBB\xBF"};
  std::mt19937 random(20261225);
  for (int run = 0; run < Runs(); ++run) {
    std::string list;
    const int length = static_cast<int>(random() % 400);
    for (int i = 0; i < length; ++i) {
      const auto pick = random() % 1000;
      if (pick == 0) {
        list += '\x1A';
      } else if (pick < 4) {
        list += std::string(600 + random() % 20000, pick == 1 ? ' ' : 'a');
      } else {
        list += pieces[random() % pieces.size()];
      }
    }
    const bool pairMode = random() % 2 == 0;
    const bool utf8 = random() % 2 == 0;
    const std::size_t target = 1 + random() % 200;
    const std::size_t shares = 2 + random() % 30;
    SCOPED_TRACE("run " + std::to_string(run));
    const std::string whole = ReadWhole(list, pairMode, utf8, letters);
    ASSERT_EQ(ReadInBlocks(list, pairMode, utf8, letters, target), whole);
    // Blocks that shrink towards the end (from 4 KB up) where a long run makes the list long.
    ASSERT_EQ(ReadInBlocks(list, pairMode, utf8, letters, 32768, shares), whole) << shares;
  }
}

}  // namespace
}  // namespace kirvo::testing
