// NAME.PAR and NAME.SNG of any content, read as both kinds of list, as a batch run reads
// them (set-aside entries answered) and as TRACE.RAW. Whatever the bytes, every word kept
// is a run of non-separators no longer than its bound, entries count up from 1, and what a
// run derives is never at fault.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/InputWords.h"
#include "engine/TraceRaw.h"
#include "model/DefaultAlphabet.h"
#include "model/World.h"
#include "platform/DiskDirectory.h"
#include "platform/SpaceBarBackend.h"

namespace {

using namespace kirvo;

using SpaceBar = SpaceBarBackend;

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckWord(const ListWord& word, const LetterSet& letters) {
  const std::string_view text = word.text.view();
  Check(text.size() == std::min<uint64_t>(word.length, kKeptWordLength));
  bool foreign = false;
  for (char c : text) {
    Check(c != ' ' && c != '\r' && c != '\n' && c != 0x1A);
    foreign = foreign || !letters.Contains(static_cast<uint8_t>(c));
  }
  if (!word.TooLong()) Check(word.foreign == foreign);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  SpaceBar keys;
  Console console(keys);
  DiskDirectory directory("/nonexistent-kirvo-fuzz");
  Session session;
  ModelCatalogue catalogue;
  Alphabet alphabet;
  LoadedModel model;
  World world{console, directory, session, catalogue, alphabet, model};
  DefaultAlphabet(alphabet, "F");
  FillWorkingCopies(alphabet);
  const LetterSet letters(alphabet.LetterString.view());

  for (bool pairMode : {false, true}) {
    TextSource source(bytes);
    WordListReader reader(source, pairMode, &letters);
    ListEntry entry;
    uint64_t total = 0;
    while (reader.Next(entry)) {
      Check(entry.number == reader.EntriesRead());
      CheckWord(entry.etymon, letters);
      CheckWord(entry.reflex, letters);
      Check(entry.etymon.length > 0);
      if (!pairMode) Check(entry.reflex.length == 0);
      total += entry.etymon.length + entry.reflex.length;
    }
    Check(total <= size);

    TextSource again(bytes);
    WordListReader run(again, pairMode, &letters);
    uint64_t last = 0;
    while (ReadInputWord(world, run, entry)) {
      Check(FaultOf(entry) == WordFault::kNone);
      Check(entry.etymon.length <= 30 && entry.reflex.length <= 30);
      Check(entry.number > last);
      last = entry.number;
    }
  }

  TextSource raw(bytes);
  for (const TraceRawEntry& e : ReadTraceRaw(raw, 255))
    Check(e.word != 0 && e.rule >= 1 && e.rule <= 255);
  return 0;
}
