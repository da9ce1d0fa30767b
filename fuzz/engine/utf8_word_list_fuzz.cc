// A word list of any bytes read as UTF-8, through a character map made of the first line of
// the input (the map's own reader is fuzzed with it, carriage returns parting its lines): whatever
// the bytes, every word kept is code page 437 letters no longer than its bound, a set-aside word
// says which character it lacked (a character of the word as written) or that it is not UTF-8, and
// entries count up from 1.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/InputWords.h"
#include "model/CharacterMap.h"
#include "model/DefaultAlphabet.h"
#include "platform/Utf8Text.h"

namespace {

using namespace kirvo;

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t end = bytes.find('\n');
  const std::string_view mapText = bytes.substr(0, end);
  const std::string_view list = end == std::string_view::npos ? "" : bytes.substr(end + 1);

  Alphabet alphabet;
  DefaultAlphabet(alphabet, "F");
  FillWorkingCopies(alphabet);
  const CharacterMapRead map = ReadCharacterMap(mapText, alphabet.LetterString.view());
  // Every line read back is a sound mapping to a character shown in one column, and none gives
  // a letter the character another letter, unnamed, stands for.
  const std::string_view letterString = alphabet.LetterString.view();
  for (int b = 0; b < 256; ++b) {
    const std::string_view c = map.map.CharacterOf(static_cast<uint8_t>(b));
    if (c.empty()) continue;
    Check(ShownInOneColumn(c) && map.map.LetterOf(c) == b);
    const Cp437Word own = Utf8WordToCp437(c);
    if (own.Complete() && own.text.size() == 1 && own.text[0] != static_cast<char>(b) &&
        letterString.find(own.text[0]) != std::string_view::npos)
      Check(!map.map.CharacterOf(static_cast<uint8_t>(own.text[0])).empty());
  }
  (void)map.map.LineToLetters(list);

  const LetterSet letters(alphabet.LetterString.view());
  for (bool pairs : {false, true}) {
    TextSource source(list);
    WordListReader reader(source, pairs, &letters);
    reader.ReadAsUtf8(&map.map);
    ListEntry entry;
    uint64_t expected = 0;
    while (reader.Next(entry)) {
      Check(entry.number == ++expected);
      for (const ListWord* w : {&entry.etymon, &entry.reflex}) {
        Check(w->text.size() <= kKeptWordLength);
        for (char c : w->text.view()) Check(c != ' ' && c != '\r' && c != '\n');
      }
      const WordFault fault = FaultOf(entry);
      if (fault == WordFault::kUnmapped) Check(entry.etymon.Unmapped() || entry.reflex.Unmapped());
      // A word the letters do not stop holds UTF-8 only; a stopping character is in the word.
      for (const ListWord* w : {&entry.etymon, &entry.reflex}) {
        Check(!w->notUtf8 || w->Unmapped());
        Check(w->unmappedAt + w->unmappedSize <= w->written.size());
        Check(w->Unmapped() || ScanUtf8(w->written.view()).Valid());
      }
    }
  }
  return 0;
}
