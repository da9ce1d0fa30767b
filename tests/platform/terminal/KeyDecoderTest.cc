/*
 * Feeds terminal bytes to KeyDecoder with made-up millisecond times and compares the PC keys that
 * come out. Feed takes one byte and its time, Tick lets time pass without a byte, and Next hands
 * over finished keys, which Drain collects. The table tests go through ExpectCases, where each row
 * gets a fresh decoder and a long pause at the end. The tests of delays and limits hold their own
 * decoder and choose the times themselves, so no real clock takes part and the results do not
 * depend on the machine's speed.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/Console.h"
#include "platform/terminal/KeyDecoder.h"

namespace kirvo {
namespace {

// A character key has scan code 0 and an extended key has character 0, as a PC keyboard reports
// them; Show relies on this to tell the two apart.
PcKey Ch(uint8_t ch) {
  return PcKey{ch, 0};
}
PcKey Ext(uint8_t scanCode) {
  return PcKey{0, scanCode};
}

// Comparing text rather than structs makes a failure readable: Ch('a') prints as "61 " and
// Ext(0x54) as "0+54 ". The scan code is printed only when the character is 0.
std::string Show(const std::vector<PcKey>& keys) {
  std::string s;
  for (const PcKey& k : keys) {
    char buf[16];
    std::snprintf(buf, sizeof buf, k.ch ? "%02X " : "0+%02X ", k.ch ? k.ch : k.scan);
    s += buf;
  }
  return s;
}

// Leaves the queue empty but the decoder usable, so a test can feed more bytes and drain again to
// see just the new keys.
std::vector<PcKey> Drain(KeyDecoder& d) {
  std::vector<PcKey> keys;
  while (auto k = d.Next()) keys.push_back(*k);
  return keys;
}

// Bytes arriving in one read, then a long quiet spell.
std::vector<PcKey> Decode(std::string_view bytes) {
  KeyDecoder d;
  // The bytes share one time, so no gap between them can split a sequence.
  for (char c : bytes) d.Feed(static_cast<uint8_t>(c), 1000);
  // Four seconds later a lone Esc at the end has become a key and an unfinished sequence has been
  // given up, so neither can hide in the decoder.
  d.Tick(5000);
  return Drain(d);
}

struct Case {
  const char* what;
  // A view carries its length, which lets a row hold a zero byte, as the Ctrl+Space one does.
  std::string_view bytes;
  std::vector<PcKey> keys;
};

void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(Show(Decode(c.bytes)), Show(c.keys)) << c.what;
  }
}

// Terminals send the same key in different ways, and the rows gather the forms that must meet in
// one scan code. The bare numbers are PC scan codes: 0x3F is F5, 0x44 F10, 0x86 F12 and 0x54
// Shift+F1.
TEST(KeyDecoder, CursorAndEditingKeysInEveryTerminalsForm) {
  using namespace scan;
  ExpectCases({
      {"xterm arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {Ext(kUp), Ext(kDown), Ext(kRight), Ext(kLeft)}},
      {"application arrows",
       "\x1bOA\x1bOB\x1bOC\x1bOD",
       {Ext(kUp), Ext(kDown), Ext(kRight), Ext(kLeft)}},
      {"xterm Home End",
       "\x1b[H\x1b[F\x1bOH\x1bOF",
       {Ext(kHome), Ext(kEnd), Ext(kHome), Ext(kEnd)}},
      {"tmux Home End", "\x1b[1~\x1b[4~", {Ext(kHome), Ext(kEnd)}},
      {"rxvt Home End", "\x1b[7~\x1b[8~", {Ext(kHome), Ext(kEnd)}},
      {"PgUp PgDn Ins Del",
       "\x1b[5~\x1b[6~\x1b[2~\x1b[3~",
       {Ext(kPgUp), Ext(kPgDn), Ext(kInsert), Ext(kDelete)}},
      {"F1 xterm", "\x1bOP", {Ext(kF1)}},
      {"F1 rxvt", "\x1b[11~", {Ext(kF1)}},
      {"F1 Linux console", "\x1b[[A", {Ext(kF1)}},
      {"F5 Linux console, F10 F12 xterm",
       "\x1b[[E\x1b[21~\x1b[24~",
       {Ext(0x3F), Ext(0x44), Ext(0x86)}},
      {"Shift+arrow is the arrow", "\x1b[1;2A", {Ext(kUp)}},
      {"Shift+F1 as a PC gives it", "\x1b[1;2P", {Ext(0x54)}},
  });
}

// With a model's character map, a typed IPA letter is the alphabet's letter that stands for
// it; without the map it is not typed at all, as every character code page 437 lacks.
TEST(KeyDecoder, MappedCharactersTypeTheirLetters) {
  LetterGlyphs glyphs;
  glyphs.utf8['S'] = "\xCA\x83";    // esh
  // In code page 437 the byte 0x88 is e with a circumflex; the map gives it another meaning here.
  glyphs.utf8[0x88] = "e\xCC\x9E";  // e with a lowering mark: two code points
  KeyDecoder d;
  d.SetLetterGlyphs(&glyphs);
  for (char c : std::string_view("a\xCA\x83"
                                 "b"))
    d.Feed(static_cast<uint8_t>(c), 0);
  EXPECT_EQ(Show(Drain(d)), Show({Ch('a'), Ch('S'), Ch('b')}));
  // Pasted as a base and its mark: the letter the two stand for, in the map or in code page
  // 437 (e with a grave); a mark that makes no letter adds nothing.
  for (char c : std::string_view("e\xCC\x9E-e\xCC\x80-x\xCC\x81"))
    d.Feed(static_cast<uint8_t>(c), 0);
  EXPECT_EQ(Show(Drain(d)), Show({Ch(0x88), Ch('-'), Ch(0x8A), Ch('-'), Ch('x')}));
  // Removing the map acts on the same decoder from the next byte on: the esh that gave 'S' above
  // now gives no key, while its neighbours still arrive.
  d.SetLetterGlyphs(nullptr);
  for (char c : std::string_view("a\xCA\x83"
                                 "b"))
    d.Feed(static_cast<uint8_t>(c), 0);
  EXPECT_EQ(Show(Drain(d)), Show({Ch('a'), Ch('b')}));
}

// The modifier parameter is one plus a sum of bits: Shift 1, Alt 2, Ctrl 4. So 2 is Shift, 3 is
// Alt and 5 is Ctrl. In the row with lock bits, 69 is 1 + 4 + 64: Ctrl plus a lock key, which must
// not matter. In 115:83 the part before the colon is the key, 's'.
TEST(KeyDecoder, ModifiedKeysTheProgramUses) {
  using namespace scan;
  ExpectCases({
      {"Ctrl+Left/Right xterm", "\x1b[1;5D\x1b[1;5C", {Ext(kCtrlLeft), Ext(kCtrlRight)}},
      {"Ctrl+Left/Right old xterm", "\x1b[5D\x1b[5C", {Ext(kCtrlLeft), Ext(kCtrlRight)}},
      {"Ctrl+Left/Right rxvt", "\x1bOd\x1bOc", {Ext(kCtrlLeft), Ext(kCtrlRight)}},
      {"Ctrl+PgUp/PgDn xterm", "\x1b[5;5~\x1b[6;5~", {Ext(kCtrlPgUp), Ext(kCtrlPgDn)}},
      {"Ctrl+PgUp/PgDn rxvt", "\x1b[5^\x1b[6^", {Ext(kCtrlPgUp), Ext(kCtrlPgDn)}},
      {"Shift+Tab", "\x1b[Z\x1b\t", {Ext(kShiftTab), Ext(kShiftTab)}},
      {"Shift+Tab as modifyOtherKeys", "\x1b[27;2;9~", {Ext(kShiftTab)}},
      {"Alt+S Alt+P as Esc prefix",
       "\x1bs\x1bp\x1bS\x1bP",
       {Ext(kAltS), Ext(kAltP), Ext(kAltS), Ext(kAltP)}},
      {"Alt+S Alt+P as CSI u", "\x1b[115;3u\x1b[112;3u", {Ext(kAltS), Ext(kAltP)}},
      {"Alt+S as modifyOtherKeys", "\x1b[27;3;115~", {Ext(kAltS)}},
      {"Ctrl+Enter forms",
       "\n\x1b[27;5;13~\x1b[13;5u",
       {Ch(key::kCtrlEnter), Ch(key::kCtrlEnter), Ch(key::kCtrlEnter)}},
      {"Ctrl+J as CSI u is Ctrl+Enter", "\x1b[106;5u", {Ch(key::kCtrlEnter)}},
      {"Esc as CSI u", "\x1b[27u", {Ch(key::kEsc)}},
      {"kitty lock bits and sub-parameters",
       "\x1b[1;69D\x1b[115:83;3u",
       {Ext(kCtrlLeft), Ext(kAltS)}},
      {"Alt as an Esc before a whole sequence", "\x1b\x1b[A", {Ext(0x98)}},
  });
}

// A zero byte can give no key because character 0 marks an extended key. The three glyphs that are
// not typed stand at 0x1B, 0x0D and 0x03 in code page 437, so typing them would act as Esc, Enter
// and Ctrl+C.
TEST(KeyDecoder, PlainBytesAndText) {
  ExpectCases({
      {"both Backspace bytes", "\x7f\x08", {Ch(key::kBackspace), Ch(key::kBackspace)}},
      {"Enter Tab Space", "\r\t ", {Ch(key::kEnter), Ch(key::kTab), Ch(key::kSpace)}},
      {"ASCII", "aZ~", {Ch('a'), Ch('Z'), Ch('~')}},
      {"Ctrl+C and Ctrl+Z are passed on as bytes", "\x03\x1a", {Ch(0x03), Ch(0x1A)}},
      {"UTF-8 mapped to code page 437",
       "é½ß▒π",
       {Ch(0x82), Ch(0xAB), Ch(0xE1), Ch(0xB1), Ch(0xE3)}},
      {"Greek beta typed as sharp s", "β", {Ch(0xE1)}},
      {"characters code page 437 lacks are ignored", "x€y😀z", {Ch('x'), Ch('y'), Ch('z')}},
      {"glyphs of control codes are not typed", "←♪♥", {}},
      {"Ctrl+Space gives nothing", std::string_view("\0a", 2), {Ch('a')}},
  });
}

// The x that ends most rows shows that the decoder is back to plain text: a sequence given up too
// early would leave some of its bytes as extra keys, and one given up too late would swallow the
// x.
TEST(KeyDecoder, UnknownOrMalformedInputIsDroppedWhole) {
  using namespace scan;
  ExpectCases({
      {"other Alt letters",
       "\x1b"
       "a\x1bz\x1b"
       "1x",
       {Ch('x')}},
      {"Alt with a non-ASCII letter", "\x1b\xc3\xa9x", {Ch('x')}},
      {"unknown CSI final", "\x1b[1;5Xx", {Ch('x')}},
      {"unknown tilde code", "\x1b[99~x", {Ch('x')}},
      {"mouse report", "\x1b[<0;12;5Mx", {Ch('x')}},
      {"bracketed paste marker", "\x1b[200~x", {Ch('x')}},
      {"unknown SS3 final", "\x1bOzx", {Ch('x')}},
      {"Meta-modified arrow", "\x1b[1;9Ax", {Ch('x')}},
      {"stray continuation bytes", "\x80\xbfx", {Ch('x')}},
      {"overlong UTF-8", "\xc0\xaf\xe0\x80\xafx", {Ch('x')}},
      {"surrogate", "\xed\xa0\x80x", {Ch('x')}},
      {"truncated UTF-8 before ASCII", "\xe2\x94x", {Ch('x')}},
      {"a control byte breaks a sequence", "\x1b[1\rx", {Ch(key::kEnter), Ch('x')}},
      {"an Esc restarts a broken sequence", "\x1b[1;\x1b[A", {Ext(kUp)}},
      {"a huge parameter", "\x1b[99999999999999999999Ax", {Ch('x')}},
      {"too many parameters", "\x1b[1;1;1;1;1;1;1;1;1Ax", {Ch('x')}},
  });
}

TEST(KeyDecoder, OverlongSequenceIsSkippedWithoutBufferingAndTheNextKeySurvives) {
  KeyDecoder d;
  d.Feed(0x1B, 0);
  d.Feed('[', 0);
  for (int i = 0; i < 5000; ++i) {
    d.Feed('1', 0);
    ASSERT_LE(d.PendingBytes(), KeyDecoder::kMaxSequenceBytes);
  }
  // The final byte still belongs to the skipped sequence and ends it, so no 'A' comes out and x is
  // the first key.
  d.Feed('A', 0);
  d.Feed('x', 0);
  EXPECT_EQ(Show(Drain(d)), Show({Ch('x')}));
}

TEST(KeyDecoder, LoneEscArrivesOnlyAfterTheDelay) {
  KeyDecoder d(25);
  d.Feed(0x1B, 100);
  d.Tick(124);
  EXPECT_FALSE(d.HasKey());
  // 24 of the 25 ms have passed. At 125 the delay is reached exactly, and that is enough.
  EXPECT_EQ(d.MillisecondsUntilTimeout(124), 1);
  d.Tick(125);
  EXPECT_EQ(Show(Drain(d)), Show({Ch(key::kEsc)}));
  // -1 means that nothing is pending, which poll takes as waiting without a limit.
  EXPECT_EQ(d.MillisecondsUntilTimeout(125), -1);
}

TEST(KeyDecoder, EscFollowedLateByALetterIsEscThenTheLetter) {
  // No Tick in between: the gap alone tells that the Esc stood alone.
  KeyDecoder d(25);
  d.Feed(0x1B, 100);
  // The gap is 100 ms against a delay of 25; within the delay the same two bytes would be Alt+S.
  d.Feed('s', 200);
  EXPECT_EQ(Show(Drain(d)), Show({Ch(key::kEsc), Ch('s')}));
}

TEST(KeyDecoder, TwoLoneEscsAreTwoKeys) {
  KeyDecoder d(25);
  d.Feed(0x1B, 0);
  // A second Esc may still begin Alt with a whole sequence, so both have to wait for the Tick.
  d.Feed(0x1B, 0);
  d.Tick(50);
  EXPECT_EQ(Show(Drain(d)), Show({Ch(key::kEsc), Ch(key::kEsc)}));
}

// A delay of 25 ends when 25 ms have passed, but a delay of 0 must not end at 0 ms, or the Esc
// would be cut off from the bytes read with it. One millisecond more is enough.
TEST(KeyDecoder, ZeroEscDelayStillKeepsASequenceReadInOnePiece) {
  KeyDecoder d(0);
  d.Feed(0x1B, 7);
  d.Feed('[', 7);
  d.Feed('A', 7);
  EXPECT_EQ(Show(Drain(d)), Show({Ext(scan::kUp)}));
  d.Feed(0x1B, 7);
  d.Tick(8);
  EXPECT_EQ(Show(Drain(d)), Show({Ch(key::kEsc)}));
}

TEST(KeyDecoder, StalledSequenceIsDroppedAndDoesNotEatTheNextKey) {
  KeyDecoder d(25);
  d.Feed(0x1B, 0);
  d.Feed('[', 0);
  d.Feed('1', 0);
  // Once more than the Esc has come, the decoder waits longer than the Esc delay.
  EXPECT_GT(d.MillisecondsUntilTimeout(0), 25);
  d.Tick(1000);
  EXPECT_FALSE(d.HasKey());
  EXPECT_EQ(d.MillisecondsUntilTimeout(1000), -1);
  // Were the sequence still pending, this byte would complete it as an Up arrow.
  d.Feed('A', 1001);
  EXPECT_EQ(Show(Drain(d)), Show({Ch('A')}));
}

TEST(KeyDecoder, SequenceSplitAcrossReadsWithinTheTimeoutIsOneKey) {
  KeyDecoder d(25);
  d.Feed(0x1B, 0);
  d.Feed('[', 10);
  // This gap of 30 ms is longer than the Esc delay, but after the '[' the longer wait for a
  // sequence applies.
  d.Feed('1', 40);
  d.Feed(';', 60);
  d.Feed('5', 60);
  d.Feed('D', 80);
  EXPECT_EQ(Show(Drain(d)), Show({Ext(scan::kCtrlLeft)}));
}

TEST(KeyDecoder, TimeGoingBackwardsDoesNotExpireOrHang) {
  KeyDecoder d(25);
  d.Feed(0x1B, 1000);
  d.Tick(10);
  EXPECT_FALSE(d.HasKey());
  // An earlier time counts as no time passed, so the whole delay is still to come.
  EXPECT_EQ(d.MillisecondsUntilTimeout(10), 25);
}

// The 50 keys beyond the capacity are dropped rather than making the queue grow.
TEST(KeyDecoder, QueueIsBoundedWhenNobodyTakesKeys) {
  KeyDecoder d;
  for (std::size_t i = 0; i < KeyDecoder::kQueueCapacity + 50; ++i) d.Feed('a', 0);
  EXPECT_EQ(d.QueuedKeys(), KeyDecoder::kQueueCapacity);
  EXPECT_EQ(Drain(d).size(), KeyDecoder::kQueueCapacity);
}

TEST(KeyDecoder, EscDelayFromEnvironment) {
  EXPECT_EQ(EscDelayFromEnvironment(nullptr), KeyDecoder::kDefaultEscDelayMs);
  EXPECT_EQ(EscDelayFromEnvironment(""), KeyDecoder::kDefaultEscDelayMs);
  EXPECT_EQ(EscDelayFromEnvironment("10"), 10);
  EXPECT_EQ(EscDelayFromEnvironment("0"), 0);
  EXPECT_EQ(EscDelayFromEnvironment("-5"), KeyDecoder::kDefaultEscDelayMs);
  EXPECT_EQ(EscDelayFromEnvironment("12ms"), KeyDecoder::kDefaultEscDelayMs);
  // A readable number that is too large is cut to 1000, whereas one too long to be read as a
  // number falls back to the default, as other malformed text does.
  EXPECT_EQ(EscDelayFromEnvironment("999999"), 1000);
  EXPECT_EQ(EscDelayFromEnvironment("99999999999999999999"), KeyDecoder::kDefaultEscDelayMs);
}

}  // namespace
}  // namespace kirvo
