// A word list of any bytes, cut into blocks at a target size taken from its first byte: read
// block by block it gives the entries it gives read whole (their words, numbers, lines and
// faults), in both encodings and both kinds of list.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/InputWords.h"
#include "engine/ListBlocks.h"
#include "platform/InputFile.h"

namespace {

using namespace kirvo;

std::string Shown(const ListEntry& e) {
  const WordFault fault = FaultOf(e);
  std::string out = std::to_string(e.number) + "@" + std::to_string(e.line) + ":" +
                    std::to_string(static_cast<int>(fault)) + ":" + e.etymon.text.str() + "=" +
                    e.etymon.written.str();
  if (fault == WordFault::kUnmapped)
    out += "U" + std::string((e.etymon.Unmapped() ? e.etymon : e.reflex).UnmappedCharacter());
  if (fault == WordFault::kNone) out += "/" + e.reflex.text.str();
  return out + "\n";
}

std::string Whole(std::string_view list, bool pairs, bool utf8, const LetterSet& letters) {
  TextSource source(list);
  WordListReader reader(source, pairs, &letters);
  if (utf8) reader.ReadAsUtf8();
  std::string out;
  ListEntry e;
  while (reader.Next(e)) out += Shown(e);
  return out;
}

std::string InBlocks(std::string_view list, bool pairs, bool utf8, const LetterSet& letters,
                     std::size_t target) {
  int fds[2];
  if (pipe(fds) != 0) std::abort();
  // Fuzzer inputs fit in a pipe's buffer.
  if (write(fds[1], list.data(), list.size()) != static_cast<ssize_t>(list.size())) std::abort();
  close(fds[1]);
  InputFile file(fds[0]);
  ListBlockCutter cutter(file, pairs, utf8, target);
  std::string out;
  ListBlock block;
  while (cutter.Next(block)) {
    TextSource source(block.bytes);
    WordListReader reader(source, pairs, &letters);
    if (utf8) reader.ReadAsUtf8();
    reader.ContinueAt(block.entriesBefore, block.line, block.afterCarriageReturn);
    ListEntry e;
    while (reader.Next(e)) out += Shown(e);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > 60000) return 0;
  const std::size_t target = 1 + data[0] % 64;
  const std::string_view list(reinterpret_cast<const char*>(data) + 1, size - 1);
  const LetterSet letters("abcdefghijklmnopqrstuvwxyz\x82\x8A");
  for (bool pairs : {true, false})
    for (bool utf8 : {false, true})
      if (InBlocks(list, pairs, utf8, letters, target) != Whole(list, pairs, utf8, letters))
        std::abort();
  return 0;
}
