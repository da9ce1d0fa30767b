#include "engine/ListBlocks.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/InputWords.h"
#include "model/TextSource.h"
#include "platform/Utf8Text.h"

namespace kirvo {

namespace {

// A word of more bytes than this reads as its first kShortWord bytes: too long to derive in
// either encoding, with the same kept letters, the same letters foreign to the alphabet and
// the same character code page 437 lacks (all of which are found in the bytes kept).
constexpr std::size_t kShortWord = 512;
static_assert(kShortWord > kKeptWordLength && kShortWord > MaxWordLength + 1);
static_assert(kShortWord - kKeptUtf8Bytes > MaxWordLength);

// An entry whose bytes reach this is read by TakeLongEntry; no entry a run derives comes near.
constexpr std::size_t kLongEntry = 16384;
// The fewest bytes asked of the file at once, and the smallest block EvenOutEnd makes.
constexpr std::size_t kLeastRead = 4096;
constexpr std::size_t kLeastBlock = 4096;
static_assert(kLongEntry > 2 * kShortWord);

// Eight bytes at a time: the high bit of each byte that is zero.
constexpr uint64_t kOnes = 0x0101010101010101ULL;
constexpr uint64_t kHigh = 0x8080808080808080ULL;
constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;

uint64_t ZeroBytes(uint64_t v) {
  return ~(((v & kLow7) + kLow7) | v | kLow7);
}

uint64_t SeparatorBytes(uint64_t x) {
  return ZeroBytes(x ^ (kOnes * ' ')) | ZeroBytes(x ^ (kOnes * '\r')) |
         ZeroBytes(x ^ (kOnes * '\n'));
}

// The lines the bytes end, as the reader counts them: at a carriage return, a line feed or the
// two together, also where the pair is split by the start of the bytes.
uint64_t LinesIn(std::string_view bytes, bool& afterCarriageReturn) {
  if (bytes.empty()) return 0;
  uint64_t lines = static_cast<uint64_t>(std::count(bytes.begin(), bytes.end(), '\n') +
                                         std::count(bytes.begin(), bytes.end(), '\r'));
  for (std::size_t cr = bytes.find("\r\n"); cr != std::string_view::npos;
       cr = bytes.find("\r\n", cr + 2))
    --lines;
  if (afterCarriageReturn && bytes.front() == '\n') --lines;
  afterCarriageReturn = bytes.back() == '\r';
  return lines;
}

}  // namespace

ListBlockCutter::ListBlockCutter(InputFile& input, bool pairMode, bool utf8, std::size_t target)
    : input_(input),
      wordsPerEntry_(pairMode ? 2 : 1),
      utf8_(utf8),
      target_(target),
      blockTarget_(target) {
  // As the reader takes it.
  if (utf8_) SkipByteOrderMark(input_);
}

void ListBlockCutter::EvenOutEnd(std::size_t shares) {
  const std::optional<uint64_t> remaining = input_.Remaining();
  shares_ = remaining ? shares : 0;
  unread_ = remaining.value_or(0);
}

bool ListBlockCutter::Append(std::string& bytes) {
  if (inputEnded_) return false;
  const std::size_t had = bytes.size();
  const std::size_t room = std::max(kLeastRead, blockTarget_ > had ? blockTarget_ - had : 0);
  bytes.resize(had + room);
  const std::size_t got = input_.Read(bytes.data() + had, room);
  unread_ -= std::min<uint64_t>(unread_, got);
  // A Ctrl-Z ends the list as the end of the file does.
  const void* ctrlZ = std::memchr(bytes.data() + had, TextSource::kCtrlZ, got);
  const std::size_t taken =
      ctrlZ != nullptr
          ? static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - (bytes.data() + had))
          : got;
  bytes.resize(had + taken);
  if (got == 0 || ctrlZ != nullptr) inputEnded_ = true;
  return taken != 0;
}

void ListBlockCutter::Count(std::string_view bytes) {
  const char* p = bytes.data();
  const std::size_t n = bytes.size();
  std::size_t i = 0;
#if defined(__SSE2__)
  // Sixty-four bytes at a time where the machine compares sixteen at once: a bit a byte, set
  // for the bytes of words.
  {
    uint64_t before = inWord_ ? 1 : 0;
    const __m128i space = _mm_set1_epi8(' '), cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    for (; i + 64 <= n; i += 64) {
      uint64_t word = 0;
      for (int part = 0; part < 4; ++part) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 16 * part));
        const __m128i separator = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(x, space), _mm_cmpeq_epi8(x, cr)), _mm_cmpeq_epi8(x, lf));
        word |= static_cast<uint64_t>(~_mm_movemask_epi8(separator) & 0xFFFF) << (16 * part);
      }
      words_ += static_cast<uint64_t>(std::popcount(word & ~((word << 1) | before)));
      before = word >> 63;
    }
    inWord_ = before != 0;
  }
#endif
  if constexpr (std::endian::native == std::endian::little) {
    // A word begins at a byte of a word after a separator (or after the block's start, which
    // is never inside a word). The beginnings are summed a byte each, eight sums side by side,
    // and the sums added up before one of them could pass 255.
    uint64_t before = inWord_ ? uint64_t{1} << 63 : 0;
    while (i + 8 <= n) {
      uint64_t sums = 0;
      for (int round = 0; round < 255 && i + 8 <= n; ++round, i += 8) {
        uint64_t x;
        std::memcpy(&x, p + i, 8);
        const uint64_t word = ~SeparatorBytes(x) & kHigh;
        sums += (word & ~((word << 8) | (before >> 56))) >> 7;
        before = word;
      }
      const uint64_t pairs = (sums & 0x00FF00FF00FF00FFULL) + ((sums >> 8) & 0x00FF00FF00FF00FFULL);
      words_ += (pairs * 0x0001000100010001ULL) >> 48;
    }
    inWord_ = (before >> 63) != 0;
  }
  for (; i < n; ++i) {
    const bool word = !IsWordSeparator(static_cast<uint8_t>(p[i]));
    if (word && !inWord_) ++words_;
    inWord_ = word;
  }
  counted_ += n;
}

void ListBlockCutter::Cut(ListBlock& block, std::size_t cut, uint64_t entries) {
  carry_.assign(block.bytes, cut, std::string::npos);
  block.bytes.resize(cut);
  if (utf8_) line_ += LinesIn(block.bytes, afterCarriageReturn_);
  entries_ += entries;
  block.entries = entries;
}

bool ListBlockCutter::Next(ListBlock& block) {
  block.bytes.clear();
  block.bytes.swap(carry_);
  block.entriesBefore = entries_;
  block.entries = 0;
  block.line = line_;
  block.afterCarriageReturn = afterCarriageReturn_;
  counted_ = 0;
  words_ = 0;
  inWord_ = false;
  blockTarget_ = target_;
  if (shares_ > 1) {
    const uint64_t share = (unread_ + block.bytes.size()) / shares_;
    blockTarget_ = static_cast<std::size_t>(
        std::clamp<uint64_t>(share, std::min(kLeastBlock, target_), target_));
  }
  for (;;) {
    Count(std::string_view(block.bytes).substr(counted_));
    if (block.bytes.size() >= blockTarget_ || ended_) {
      const uint64_t whole = words_ - (inWord_ && !ended_ ? 1 : 0);
      const uint64_t kept = ended_ ? words_ : whole - whole % wordsPerEntry_;
      const uint64_t entries = (kept + wordsPerEntry_ - 1) / wordsPerEntry_;
      // Where word number `kept` begins: found from the end, a word or two back.
      std::size_t start = block.bytes.size();
      for (uint64_t after = words_ - kept; after > 0;) {
        --start;
        const bool begins =
            !IsWordSeparator(static_cast<uint8_t>(block.bytes[start])) &&
            (start == 0 || IsWordSeparator(static_cast<uint8_t>(block.bytes[start - 1])));
        if (begins) --after;
      }
      if (entries > 0 || ended_) {
        Cut(block, start, entries);
        return entries > 0;
      }
      if (words_ == 0) {
        // Only separators so far: they go, their lines counted.
        if (utf8_) line_ += LinesIn(block.bytes, afterCarriageReturn_);
        block.bytes.clear();
        block.line = line_;
        block.afterCarriageReturn = afterCarriageReturn_;
        counted_ = 0;
        inWord_ = false;
      } else if (block.bytes.size() - start >= kLongEntry) {
        TakeLongEntry(block, start);
        return true;
      }
    }
    if (!Append(block.bytes)) ended_ = true;
  }
}

// The entry is read to its end a byte at a time, each word kept to its first kShortWord bytes
// and the separators between its words kept as one blank; the entry then ends the block, so
// that the lines dropped with the separators are lines after the last etymon the block's
// reader sees. The lines are counted here for the next block.
void ListBlockCutter::TakeLongEntry(ListBlock& block, std::size_t entryStart) {
  std::string shortened = block.bytes.substr(0, entryStart);
  bool afterCarriageReturn = block.afterCarriageReturn;
  uint64_t lines = LinesIn(shortened, afterCarriageReturn);
  std::size_t words = 0, wordBytes = 0;
  bool inWord = false, ended = false;
  // True once the entry's last word has ended.
  const auto take = [&](uint8_t c) {
    if (IsWordSeparator(c)) {
      if (c == '\r' || (c == '\n' && !afterCarriageReturn)) ++lines;
      afterCarriageReturn = c == '\r';
      if (inWord && words == wordsPerEntry_) return true;
      inWord = false;
      return false;
    }
    afterCarriageReturn = false;
    if (!inWord) {
      if (words > 0) shortened += ' ';
      ++words;
      inWord = true;
      wordBytes = 0;
    }
    if (wordBytes < kShortWord) {
      shortened += static_cast<char>(c);
      ++wordBytes;
    }
    return false;
  };
  for (std::size_t i = entryStart; i < block.bytes.size() && !ended; ++i)
    ended = take(static_cast<uint8_t>(block.bytes[i]));
  while (!ended) {
    const int c = inputEnded_ ? -1 : input_.Get();
    if (c < 0 || c == TextSource::kCtrlZ) {
      inputEnded_ = ended_ = true;
      break;
    }
    ended = take(static_cast<uint8_t>(c));
  }
  block.bytes = std::move(shortened);
  if (utf8_) {
    line_ += lines;
    afterCarriageReturn_ = afterCarriageReturn;
  }
  entries_ += 1;
  block.entries = 1;
}

}  // namespace kirvo
