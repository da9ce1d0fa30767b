#pragma once
// The demo model copied into a scratch directory, its files changed by plain text
// replacements, for the tests of messages and exit statuses; generated models as files.
#include <string>
#include <string_view>

#include "CommandFixture.h"
#include "engine/Segment.h"
#include "model/AlphabetFile.h"
#include "model/MakeupWriter.h"
#include "model/OrderFile.h"
#include "support/RandomModel.h"
#include "support/TestWorld.h"

namespace kirvo::testing {

class DemoCopy {
 public:
  DemoCopy() { CopyFiles(DemoDirectory(), dir.Path()); }

  // Replaces the first `from` in the file by `to`.
  void Edit(std::string_view file, std::string_view from, std::string_view to) const {
    std::string text = dir.Read(file);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    dir.Write(file, text);
  }
  void Append(std::string_view file, std::string_view text) const {
    dir.Write(file, dir.Read(file) + std::string(text));
  }
  CommandResult Command(std::vector<std::string> args) const {
    args.insert(args.begin(), {"-C", dir.Path()});
    return Invoke(args);
  }

  ScratchDir dir;
};

// A generated model written as its three files, with lists of words in which some are too
// long or hold a byte that is no letter, so that entries are set aside.
inline void WriteGeneratedModel(uint32_t seed, const std::string& path, int entries = 60) {
  TestWorld t;
  Rng rng(seed);
  RandomAlphabet(rng, t.alphabet);
  RandomModel(rng, t.alphabet, t.model, 1 + static_cast<int>(seed % 10));
  t.catalogue.ModelName = "GEN";
  ASSERT_FALSE(WriteAlphabetFile(t.world));
  ASSERT_FALSE(WriteMakeupFile(t.world, "GEN.MAK", t.notices));
  ASSERT_FALSE(SaveOrder(t.world));
  char foreign = '!';
  while (t.alphabet.LetterString.view().find(foreign) != std::string_view::npos) ++foreign;
  std::string pairs, singles;
  for (int i = 0; i < entries; ++i) {
    std::string word =
        RandomWord(rng, t.alphabet, 1 + static_cast<int>(rng() % (MaxWordLength + 3)));
    if (rng() % 25 == 0) word[rng() % word.size()] = foreign;
    const std::string reflex = RandomWord(rng, t.alphabet, 1 + static_cast<int>(rng() % 8));
    pairs += word + " " + reflex + "\r\n";
    singles += word + "\r\n";
  }
  t.dir.Write("GEN.PAR", pairs);
  t.dir.Write("GEN.SNG", singles);
  CopyFiles(t.dir.Path(), path);
}

}  // namespace kirvo::testing
