#pragma once
// Turns the bytes a terminal sends for key presses into keys in the PC convention. It is a pure
// state machine: bytes and the passing of time go in, keys come out, so it can be tested byte
// for byte without a terminal.
//
// Time matters only for the Esc key, whose byte also starts every escape sequence: a lone Esc
// is reported once the Esc delay has passed without a following byte. A sequence that stops
// half-way is dropped after a longer timeout, so it cannot eat the keys typed after it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ConsoleBackend.h"
#include "platform/LetterGlyphs.h"

namespace kirvo {

class KeyDecoder {
 public:
  static constexpr int kDefaultEscDelayMs = 25;
  // A sequence longer than this is not one we know: the rest of it is skipped, not stored.
  static constexpr std::size_t kMaxSequenceBytes = 24;
  // Keys decoded but not yet taken; more are dropped, as a full PC type-ahead buffer does.
  static constexpr std::size_t kQueueCapacity = 256;

  explicit KeyDecoder(int escDelayMs = kDefaultEscDelayMs);

  void Feed(uint8_t byte, uint64_t nowMs);
  // Lets time pass with no byte: settles a pending lone Esc or drops a stalled sequence.
  void Tick(uint64_t nowMs);
  std::optional<PcKey> Next();
  bool HasKey() const { return queued_ > 0; }

  // How long the caller may wait for the next byte before it must call Tick; -1 when nothing
  // is pending and it may wait for ever.
  int MillisecondsUntilTimeout(uint64_t nowMs) const;

  // While a model with a character map is loaded, a typed character the map gives a letter
  // (one code point) is that letter; none: only code page 437's own characters are typed.
  void SetLetterGlyphs(const LetterGlyphs* glyphs);

  // Bytes held for an unfinished sequence (for the fuzz target's bound check).
  std::size_t PendingBytes() const { return sequenceLength_; }
  std::size_t QueuedKeys() const { return queued_; }

 private:
  // The letters a map gives single code points, for typed text, and those it gives a base
  // character with marks, which text pasted or typed with a dead key brings as several.
  std::vector<std::pair<char32_t, uint8_t>> mappedLetters_;
  std::vector<std::pair<std::string, uint8_t>> mappedSequences_;
  // The text typed since the last key that was no text, as long as a mark may still join
  // it: the last character with its marks, and whether its key is still the last queued.
  std::string lastCharacter_;
  bool lastCharacterQueued_ = false;

  enum class State : uint8_t { kGround, kEsc, kEscEsc, kCsi, kSs3, kLinuxFunction, kUtf8 };

  void Process(uint8_t byte);
  void Ground(uint8_t byte);
  void AfterEsc(uint8_t byte);
  void AfterEscEsc(uint8_t byte);
  void InSequence(uint8_t byte);
  void InLinuxFunction(uint8_t byte);
  void InUtf8(uint8_t byte);
  void StartUtf8(uint8_t lead, bool drop);
  void FinishCsi(uint8_t final);
  void FinishSs3(uint8_t final);
  void ModifiedCharacter(int code, int modifier);
  void PushText(char32_t cp);
  bool Expired(uint64_t nowMs) const;
  uint64_t TimeoutMs() const;
  void Expire();
  void Reset();
  void Push(PcKey key);
  void PushChar(uint8_t ch) { Push(PcKey{ch, 0}); }
  void PushScan(uint8_t scan) { Push(PcKey{0, scan}); }

  int escDelayMs_;
  State state_ = State::kGround;
  uint64_t lastByteMs_ = 0;

  // The parameter and intermediate bytes of the sequence being read.
  std::array<uint8_t, kMaxSequenceBytes> sequence_{};
  std::size_t sequenceLength_ = 0;
  bool sequenceOverflow_ = false;
  bool altPrefix_ = false;  // ESC ESC [ ...: the key was pressed with Alt

  char32_t utf8Value_ = 0;
  char32_t utf8Minimum_ = 0;
  int utf8Remaining_ = 0;
  bool utf8Drop_ = false;  // Alt + a non-ASCII character: read it whole, then forget it

  std::array<PcKey, kQueueCapacity> queue_{};
  std::size_t head_ = 0;
  std::size_t queued_ = 0;
};

// The Esc delay from the ESCDELAY environment value (milliseconds); the default when it is
// absent or not a plain number, clamped to a sane range otherwise.
int EscDelayFromEnvironment(const char* value);

}  // namespace kirvo
