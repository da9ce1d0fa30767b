#include "platform/terminal/KeyDecoder.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Console.h"
#include "platform/Cp437.h"
#include "platform/Utf8Text.h"

namespace kirvo {

namespace {

// A stalled sequence is given longer than a lone Esc: its bytes normally arrive together, and
// a slow link may split them.
constexpr uint64_t kSequenceTimeoutMs = 100;

enum NamedKey : uint8_t {
  kUpKey,
  kDownKey,
  kRightKey,
  kLeftKey,
  kHomeKey,
  kEndKey,
  kPgUpKey,
  kPgDnKey,
  kInsKey,
  kDelKey,
  kF1Key,
  kF2Key,
  kF3Key,
  kF4Key,
  kF5Key,
  kF6Key,
  kF7Key,
  kF8Key,
  kF9Key,
  kF10Key,
  kF11Key,
  kF12Key,
};

// The scan codes a PC keyboard gives for each key alone and with Shift, Ctrl or Alt. Keys the
// program has no use for are still reported as a PC reports them: every screen ignores
// extended keys it does not know, and "press any key" takes them.
struct PcCodes {
  uint8_t plain, shift, ctrl, alt;
};
constexpr PcCodes kPcCodes[] = {
    {0x48, 0x48, 0x8D, 0x98},  // Up
    {0x50, 0x50, 0x91, 0xA0},  // Down
    {0x4D, 0x4D, 0x74, 0x9D},  // Right
    {0x4B, 0x4B, 0x73, 0x9B},  // Left
    {0x47, 0x47, 0x77, 0x97},  // Home
    {0x4F, 0x4F, 0x75, 0x9F},  // End
    {0x49, 0x49, 0x84, 0x99},  // PgUp
    {0x51, 0x51, 0x76, 0xA1},  // PgDn
    {0x52, 0x52, 0x92, 0xA2},  // Insert
    {0x53, 0x53, 0x93, 0xA3},  // Delete
    {0x3B, 0x54, 0x5E, 0x68},  // F1
    {0x3C, 0x55, 0x5F, 0x69},  // F2
    {0x3D, 0x56, 0x60, 0x6A},  // F3
    {0x3E, 0x57, 0x61, 0x6B},  // F4
    {0x3F, 0x58, 0x62, 0x6C},  // F5
    {0x40, 0x59, 0x63, 0x6D},  // F6
    {0x41, 0x5A, 0x64, 0x6E},  // F7
    {0x42, 0x5B, 0x65, 0x6F},  // F8
    {0x43, 0x5C, 0x66, 0x70},  // F9
    {0x44, 0x5D, 0x67, 0x71},  // F10
    {0x85, 0x87, 0x89, 0x8B},  // F11
    {0x86, 0x88, 0x8A, 0x8C},  // F12
};

// xterm's modifier parameter is 1 plus the sum of 1 Shift, 2 Alt, 4 Ctrl, 8 Meta; kitty adds
// lock-key bits above those, which say nothing about the key.
constexpr int kShift = 1, kAlt = 2, kCtrl = 4, kMeta = 8;

int ModifierBits(int parameter) {
  return parameter >= 1 ? (parameter - 1) & 0x0F : 0;
}

std::optional<uint8_t> ScanFor(NamedKey key, int mods) {
  const PcCodes& codes = kPcCodes[key];
  if ((mods & kMeta) || ((mods & kCtrl) && (mods & kAlt))) return std::nullopt;
  if (mods & kAlt) return codes.alt;
  if (mods & kCtrl) return codes.ctrl;
  if (mods & kShift) return codes.shift;
  return codes.plain;
}

// The key of a CSI n ~ sequence (VT220, rxvt, tmux, the Linux console).
std::optional<NamedKey> TildeKey(int code) {
  switch (code) {
    case 1:
    case 7:
      return kHomeKey;
    case 2:
      return kInsKey;
    case 3:
      return kDelKey;
    case 4:
    case 8:
      return kEndKey;
    case 5:
      return kPgUpKey;
    case 6:
      return kPgDnKey;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return static_cast<NamedKey>(kF1Key + (code - 11));
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return static_cast<NamedKey>(kF6Key + (code - 17));
    case 23:
      return kF11Key;
    case 24:
      return kF12Key;
    default:
      return std::nullopt;
  }
}

// The key of a final letter shared by CSI and SS3 forms.
std::optional<NamedKey> LetterKey(uint8_t final) {
  switch (final) {
    case 'A':
      return kUpKey;
    case 'B':
      return kDownKey;
    case 'C':
      return kRightKey;
    case 'D':
      return kLeftKey;
    case 'H':
      return kHomeKey;
    case 'F':
      return kEndKey;
    case 'P':
      return kF1Key;
    case 'Q':
      return kF2Key;
    case 'R':
      return kF3Key;
    case 'S':
      return kF4Key;
    default:
      return std::nullopt;
  }
}

// rxvt's lower-case arrows (a b c d for Up Down Right Left).
std::optional<NamedKey> RxvtArrow(uint8_t final) {
  if (final < 'a' || final > 'd') return std::nullopt;
  constexpr NamedKey arrows[] = {kUpKey, kDownKey, kRightKey, kLeftKey};
  return arrows[final - 'a'];
}

struct Parameters {
  static constexpr int kMax = 8;
  std::array<int, kMax> value{};  // 0 where a parameter was left empty
  int count = 0;
  bool valid = true;
  int At(int i, int fallback) const { return i < count && value[i] != 0 ? value[i] : fallback; }
};

// Parameters are numbers separated by ';'. kitty adds ':' sub-parameters (alternate key codes)
// that we do not need: only the first number of each is kept. A private marker or an
// intermediate byte makes the sequence one that no key sends.
Parameters ParseParameters(const uint8_t* bytes, std::size_t length) {
  Parameters p;
  if (length == 0) return p;
  p.count = 1;
  long current = 0;
  bool inSubParameter = false;
  for (std::size_t i = 0; i < length && p.valid; ++i) {
    uint8_t b = bytes[i];
    if (b >= '0' && b <= '9') {
      if (!inSubParameter) current = current * 10 + (b - '0');
      if (current > 0xFFFFF) p.valid = false;
    } else if (b == ';') {
      p.value[p.count - 1] = static_cast<int>(current);
      if (p.count == Parameters::kMax) p.valid = false;
      ++p.count;
      current = 0;
      inSubParameter = false;
    } else if (b == ':') {
      inSubParameter = true;
    } else {
      p.valid = false;
    }
  }
  if (p.valid) p.value[p.count - 1] = static_cast<int>(current);
  return p;
}

// The modifier of a key sent as CSI 1;m X, or as CSI m X by older terminals.
int LetterModifier(const Parameters& p) {
  if (p.count >= 2) return p.At(1, 1);
  if (p.count == 1) return p.At(0, 1);
  return 1;
}

}  // namespace

KeyDecoder::KeyDecoder(int escDelayMs) : escDelayMs_(std::clamp(escDelayMs, 0, 10000)) {}

void KeyDecoder::Feed(uint8_t byte, uint64_t nowMs) {
  if (state_ != State::kGround && Expired(nowMs)) Expire();
  lastByteMs_ = nowMs;
  Process(byte);
}

void KeyDecoder::Tick(uint64_t nowMs) {
  if (state_ != State::kGround && Expired(nowMs)) Expire();
}

std::optional<PcKey> KeyDecoder::Next() {
  if (queued_ == 0) return std::nullopt;
  PcKey key = queue_[head_];
  head_ = (head_ + 1) % kQueueCapacity;
  --queued_;
  return key;
}

int KeyDecoder::MillisecondsUntilTimeout(uint64_t nowMs) const {
  if (state_ == State::kGround) return -1;
  uint64_t elapsed = nowMs > lastByteMs_ ? nowMs - lastByteMs_ : 0;
  uint64_t timeout = TimeoutMs();
  return elapsed >= timeout ? 0 : static_cast<int>(timeout - elapsed);
}

uint64_t KeyDecoder::TimeoutMs() const {
  auto escDelay = static_cast<uint64_t>(escDelayMs_);
  if (state_ == State::kEsc || state_ == State::kEscEsc) {
    // Bytes read together share one time stamp, so even a zero delay waits for the next
    // millisecond rather than splitting a sequence that arrived in one read.
    return std::max<uint64_t>(escDelay, 1);
  }
  return std::max(escDelay, kSequenceTimeoutMs);
}

bool KeyDecoder::Expired(uint64_t nowMs) const {
  uint64_t elapsed = nowMs > lastByteMs_ ? nowMs - lastByteMs_ : 0;
  return elapsed >= TimeoutMs();
}

void KeyDecoder::Expire() {
  if (state_ == State::kEsc) {
    PushChar(key::kEsc);
  } else if (state_ == State::kEscEsc) {
    PushChar(key::kEsc);
    PushChar(key::kEsc);
  }
  Reset();
}

void KeyDecoder::Reset() {
  state_ = State::kGround;
  sequenceLength_ = 0;
  sequenceOverflow_ = false;
  altPrefix_ = false;
  utf8Remaining_ = 0;
  utf8Drop_ = false;
}

void KeyDecoder::Push(PcKey key) {
  if (queued_ == kQueueCapacity) return;
  // A mark typed next may join the character of a text key (PushText puts the character it
  // was typed as in its place); any other key ends it.
  lastCharacter_.clear();
  lastCharacterQueued_ = key.scan == 0 && key.ch >= 0x20 && key.ch != 0x7F;
  if (lastCharacterQueued_) AppendUtf8(lastCharacter_, kCp437ToUnicode[key.ch]);
  queue_[(head_ + queued_) % kQueueCapacity] = key;
  ++queued_;
}

void KeyDecoder::Process(uint8_t byte) {
  switch (state_) {
    case State::kGround:
      Ground(byte);
      break;
    case State::kEsc:
      AfterEsc(byte);
      break;
    case State::kEscEsc:
      AfterEscEsc(byte);
      break;
    case State::kCsi:
    case State::kSs3:
      InSequence(byte);
      break;
    case State::kLinuxFunction:
      InLinuxFunction(byte);
      break;
    case State::kUtf8:
      InUtf8(byte);
      break;
  }
}

void KeyDecoder::Ground(uint8_t byte) {
  if (byte == 0x1B) {
    state_ = State::kEsc;
  } else if (byte == 0x7F || byte == 0x08) {
    PushChar(key::kBackspace);
  } else if (byte == 0x00) {
    // Ctrl+Space: a PC gives no character for it, and 0 would read as an extended key.
  } else if (byte < 0x80) {
    PushChar(byte);
  } else {
    StartUtf8(byte, false);
  }
}

void KeyDecoder::AfterEsc(uint8_t byte) {
  state_ = State::kGround;
  switch (byte) {
    case '[':
      state_ = State::kCsi;
      break;
    case 'O':
      state_ = State::kSs3;
      break;
    case 0x1B:
      state_ = State::kEscEsc;
      break;
    case '\t':
      PushScan(scan::kShiftTab);
      break;  // the Linux console's Shift+Tab
    case 's':
    case 'S':
      PushScan(scan::kAltS);
      break;
    case 'p':
    case 'P':
      PushScan(scan::kAltP);
      break;
    default:
      // Any other Alt combination means nothing to the program; a non-ASCII character after
      // Esc is read whole so that its tail is not taken for new keys.
      if (byte >= 0x80) StartUtf8(byte, true);
      break;
  }
}

void KeyDecoder::AfterEscEsc(uint8_t byte) {
  // ESC ESC [ ... is a key pressed with Alt on terminals that prefix Esc to whole sequences;
  // anything else means the first Esc was a key of its own.
  if (byte == '[' || byte == 'O') {
    state_ = byte == '[' ? State::kCsi : State::kSs3;
    altPrefix_ = true;
  } else if (byte == 0x1B) {
    PushChar(key::kEsc);
  } else {
    PushChar(key::kEsc);
    AfterEsc(byte);
  }
}

void KeyDecoder::InSequence(uint8_t byte) {
  if (byte < 0x20 || byte >= 0x7F) {
    // A control or non-ASCII byte cannot be part of a key's sequence: the broken sequence is
    // dropped and the byte read afresh (an Esc starts the next sequence).
    Reset();
    Ground(byte);
    return;
  }
  if (state_ == State::kCsi && sequenceLength_ == 0 && !sequenceOverflow_ && byte == '[') {
    state_ = State::kLinuxFunction;
    return;
  }
  // rxvt ends Shift-modified keys with '$', which is otherwise an intermediate byte.
  bool rxvtShift = byte == '$' && state_ == State::kCsi && sequenceLength_ > 0 &&
                   sequence_[0] >= '0' && sequence_[0] <= '9';
  if (byte <= 0x3F && !rxvtShift) {
    if (sequenceLength_ < kMaxSequenceBytes) {
      sequence_[sequenceLength_++] = byte;
    } else {
      sequenceOverflow_ = true;
    }
    return;
  }
  if (!sequenceOverflow_) {
    if (state_ == State::kCsi) {
      FinishCsi(byte);
    } else {
      FinishSs3(byte);
    }
  }
  Reset();
}

void KeyDecoder::FinishCsi(uint8_t final) {
  Parameters p = ParseParameters(sequence_.data(), sequenceLength_);
  if (!p.valid) return;
  int altBit = altPrefix_ ? kAlt : 0;
  auto emit = [&](NamedKey key, int modifier) {
    if (auto code = ScanFor(key, ModifierBits(modifier) | altBit)) PushScan(*code);
  };

  if (auto key = LetterKey(final)) return emit(*key, LetterModifier(p));
  if (auto arrow = RxvtArrow(final)) return emit(*arrow, 1 + kShift);

  switch (final) {
    case 'Z':
      if (!altPrefix_) PushScan(scan::kShiftTab);
      return;
    case 'u':
      return ModifiedCharacter(p.At(0, 0), p.At(1, 1));
    case '~':
      // modifyOtherKeys: CSI 27 ; modifier ; character ~
      if (p.At(0, 0) == 27 && p.count >= 3) return ModifiedCharacter(p.At(2, 0), p.At(1, 1));
      [[fallthrough]];
    case '^':
    case '$':
    case '@': {
      // rxvt marks Ctrl with '^', Shift with '$' and both with '@' instead of a parameter.
      int modifier = final == '~'   ? p.At(1, 1)
                     : final == '^' ? 1 + kCtrl
                     : final == '$' ? 1 + kShift
                                    : 1 + kCtrl + kShift;
      if (auto key = TildeKey(p.At(0, 0))) emit(*key, modifier);
      return;
    }
    default:
      return;  // an unknown key: dropped whole
  }
}

void KeyDecoder::FinishSs3(uint8_t final) {
  Parameters p = ParseParameters(sequence_.data(), sequenceLength_);
  if (!p.valid) return;
  int altBit = altPrefix_ ? kAlt : 0;
  auto emit = [&](NamedKey key, int modifier) {
    if (auto code = ScanFor(key, ModifierBits(modifier) | altBit)) PushScan(*code);
  };
  if (auto key = LetterKey(final)) return emit(*key, LetterModifier(p));
  // rxvt's Ctrl+arrows.
  if (auto arrow = RxvtArrow(final)) return emit(*arrow, 1 + kCtrl);
  if (altPrefix_) return;
  // The keypad in application mode, should a terminal be left in it.
  if (final == 'M') return PushChar(key::kEnter);
  if (final == 'X') return PushChar('=');
  if (final >= 'j' && final <= 'y') {
    constexpr char kKeypad[] = "*+,-./0123456789";
    PushChar(static_cast<uint8_t>(kKeypad[final - 'j']));
  }
}

void KeyDecoder::ModifiedCharacter(int code, int modifier) {
  int mods = ModifierBits(modifier) | (altPrefix_ ? kAlt : 0);
  bool shift = mods & kShift, alt = mods & kAlt, ctrl = mods & kCtrl;
  if (mods & kMeta) return;
  switch (code) {
    case 27:
      return PushChar(key::kEsc);
    case 13:
      if (!alt) PushChar(ctrl ? key::kCtrlEnter : key::kEnter);
      return;
    case 9:
      if (alt || ctrl) return;
      return shift ? PushScan(scan::kShiftTab) : PushChar(key::kTab);
    case 8:
    case 127:
      if (!alt) PushChar(key::kBackspace);
      return;
    default:
      break;
  }
  if (alt) {
    if (ctrl) return;
    if (code == 's' || code == 'S') PushScan(scan::kAltS);
    if (code == 'p' || code == 'P') PushScan(scan::kAltP);
    return;
  }
  if (ctrl) {
    // The control character a plain terminal would have sent (Ctrl+J is Ctrl+Enter).
    if ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') ||
        (code >= '[' && code <= '_')) {
      uint8_t control = static_cast<uint8_t>(code & 0x1F);
      if (control == 0x1B) {
        PushChar(key::kEsc);
      } else {
        Ground(control);
      }
    }
    return;
  }
  if (shift && code >= 'a' && code <= 'z') code -= 'a' - 'A';
  if (code > 0) PushText(static_cast<char32_t>(code));
}

void KeyDecoder::SetLetterGlyphs(const LetterGlyphs* glyphs) {
  mappedLetters_.clear();
  mappedSequences_.clear();
  if (glyphs == nullptr) return;
  for (int b = 0; b < 256; ++b) {
    const std::string& text = glyphs->utf8[b];
    if (text.empty()) continue;
    std::size_t i = 0;
    const char32_t cp = NextCodePoint(text, i);
    if (i == text.size()) {
      mappedLetters_.emplace_back(cp, static_cast<uint8_t>(b));
    } else {
      mappedSequences_.emplace_back(text, static_cast<uint8_t>(b));
    }
  }
}

void KeyDecoder::PushText(char32_t cp) {
  // A mark right after a character typed as text joins it, when the two make a letter: a
  // letter of the model's map, or one of code page 437's own accented letters.
  if (IsCombiningMark(cp) && !lastCharacter_.empty()) {
    std::string joined = lastCharacter_;
    AppendUtf8(joined, cp);
    std::optional<uint8_t> letter;
    for (const auto& [sequence, mapped] : mappedSequences_)
      if (sequence == joined) letter = mapped;
    if (!letter) {
      const Cp437Word composed = Utf8WordToCp437(joined);
      if (composed.Complete() && composed.text.size() == 1)
        letter = static_cast<uint8_t>(composed.text[0]);
    }
    if (letter && lastCharacterQueued_ && queued_ > 0) {
      queue_[(head_ + queued_ - 1) % kQueueCapacity] = PcKey{*letter, 0};
    } else if (letter) {
      PushChar(*letter);
    }
    lastCharacter_ = joined;
    lastCharacterQueued_ = lastCharacterQueued_ || letter.has_value();
    return;
  }
  std::optional<uint8_t> letter;
  for (const auto& [mapped, mappedLetter] : mappedLetters_)
    if (mapped == cp) letter = mappedLetter;
  // A character whose code page 437 byte is a control code (the arrows and card suits of the
  // low glyphs) would act as Enter, Esc or Ctrl+Z if passed on, so it is not typed at all.
  if (!letter) {
    auto byte = UnicodeToCp437(cp);
    if (byte && *byte >= 0x20 && *byte != 0x7F) letter = byte;
  }
  // A character not typed still takes a mark after it, which may make a letter of it.
  if (letter) PushChar(*letter);
  lastCharacter_.clear();
  AppendUtf8(lastCharacter_, cp);
  lastCharacterQueued_ = letter.has_value();
}

void KeyDecoder::InLinuxFunction(uint8_t byte) {
  if (byte < 0x20 || byte >= 0x7F) {
    Reset();
    Ground(byte);
    return;
  }
  if (byte >= 'A' && byte <= 'E') {
    auto key = static_cast<NamedKey>(kF1Key + (byte - 'A'));
    if (auto code = ScanFor(key, altPrefix_ ? kAlt : 0)) PushScan(*code);
  }
  Reset();
}

void KeyDecoder::StartUtf8(uint8_t lead, bool drop) {
  if (lead >= 0xC2 && lead <= 0xDF) {
    utf8Remaining_ = 1;
    utf8Value_ = lead & 0x1F;
    utf8Minimum_ = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    utf8Remaining_ = 2;
    utf8Value_ = lead & 0x0F;
    utf8Minimum_ = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    utf8Remaining_ = 3;
    utf8Value_ = lead & 0x07;
    utf8Minimum_ = 0x10000;
  } else {
    Reset();  // not a lead byte: dropped
    return;
  }
  state_ = State::kUtf8;
  utf8Drop_ = drop;
}

void KeyDecoder::InUtf8(uint8_t byte) {
  if ((byte & 0xC0) != 0x80) {
    Reset();
    Ground(byte);
    return;
  }
  utf8Value_ = (utf8Value_ << 6) | (byte & 0x3F);
  if (--utf8Remaining_ > 0) return;
  char32_t cp = utf8Value_;
  char32_t minimum = utf8Minimum_;
  bool drop = utf8Drop_;
  Reset();
  bool wellFormed = cp >= minimum && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
  if (wellFormed && !drop) PushText(cp);
}

int EscDelayFromEnvironment(const char* value) {
  if (value == nullptr || *value == '\0') return KeyDecoder::kDefaultEscDelayMs;
  long ms = 0;
  for (const char* p = value; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9' || p - value >= 6) return KeyDecoder::kDefaultEscDelayMs;
    ms = ms * 10 + (*p - '0');
  }
  return static_cast<int>(std::min(ms, 1000L));
}

}  // namespace kirvo
