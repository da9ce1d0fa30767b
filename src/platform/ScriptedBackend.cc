/*
 * Turns a text notation into a queue of keys, plays that queue back as console input and keeps the
 * screens shown on the way. Parsing stands apart from playing: ParseKeyScript builds a plain list,
 * and Script hands it on through AfterPolls and Push, which the other key-adding methods share.
 * WaitKey and PollKey take from the front of the same queue, but only PollKey heeds the poll
 * counts. Present must come before WaitKey for the recorded screen to be current, since WaitKey
 * copies whatever was presented last.
 */
#include "platform/ScriptedBackend.h"

#include <charconv>
#include <stdexcept>

#include "platform/Console.h"
#include "platform/Cp437.h"

namespace kirvo {

namespace {

struct NamedKey {
  std::string_view name;
  PcKey key;
};

// Each key sets either the character or the scan code and leaves the other 0. The table serves
// both the lookup and the list of names in the error for an unknown one, so a new entry appears in
// both.
constexpr NamedKey kNamedKeys[] = {
    {"Up", {0, scan::kUp}},
    {"Down", {0, scan::kDown}},
    {"Left", {0, scan::kLeft}},
    {"Right", {0, scan::kRight}},
    {"Home", {0, scan::kHome}},
    {"End", {0, scan::kEnd}},
    {"PgUp", {0, scan::kPgUp}},
    {"PgDn", {0, scan::kPgDn}},
    {"Ins", {0, scan::kInsert}},
    {"Del", {0, scan::kDelete}},
    {"F1", {0, scan::kF1}},
    {"S-Tab", {0, scan::kShiftTab}},
    {"C-Left", {0, scan::kCtrlLeft}},
    {"C-Right", {0, scan::kCtrlRight}},
    {"C-PgUp", {0, scan::kCtrlPgUp}},
    {"C-PgDn", {0, scan::kCtrlPgDn}},
    {"C-Up", {0, scan::kCtrlUp}},
    {"C-Down", {0, scan::kCtrlDown}},
    {"A-S", {0, scan::kAltS}},
    {"A-P", {0, scan::kAltP}},
    {"Enter", {key::kEnter, 0}},
    {"Esc", {key::kEsc, 0}},
    {"BS", {key::kBackspace, 0}},
    {"Tab", {key::kTab, 0}},
    {"C-Enter", {key::kCtrlEnter, 0}},
    {"Space", {key::kSpace, 0}},
    {"C-c", {key::kCtrlC, 0}},
};

constexpr std::string_view kPollsPrefix = "Polls:";

[[noreturn]] void Refuse(std::string_view script, std::size_t at, const std::string& fault) {
  throw std::invalid_argument("key script \"" + std::string(script) + "\", byte " +
                              std::to_string(at) + ": " + fault);
}

// Digits come out lowest first, so each goes in at the front. Short results are padded to two: 9
// gives "09", 0x20AC gives "20AC".
std::string Hex(char32_t cp) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  do {
    out.insert(out.begin(), kDigits[cp % 16]);
    cp /= 16;
  } while (cp != 0);
  return out.size() < 2 ? "0" + out : out;
}

std::string KnownNames() {
  std::string names;
  for (const NamedKey& k : kNamedKeys) names += " <" + std::string(k.name) + ">";
  return names;
}

// Decodes the UTF-8 character at script[i] and steps past it; nullopt for a malformed one.
std::optional<char32_t> NextCodePoint(std::string_view script, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(script[i]);
  int extra = lead < 0x80             ? 0
              : (lead & 0xE0) == 0xC0 ? 1
              : (lead & 0xF0) == 0xE0 ? 2
              : (lead & 0xF8) == 0xF0 ? 3
                                      : -1;
  // The lead byte counts too, so more than `extra` bytes must remain: a two-byte lead as the last
  // byte of the script has 1 left, needs 2, and is refused before anything past the end is read.
  if (extra < 0 || script.size() - i <= static_cast<std::size_t>(extra)) return std::nullopt;
  // The shift leaves just the lead byte's own bits: 0x1F, 0x0F or 0x07 for one, two or three
  // following bytes. For C3 A9 this gives 3, and the loop makes it 3 * 64 + 0x29 = 0xE9.
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(script[i + k]);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Moved only on success, so a malformed character leaves the index where it was.
  i += extra + 1;
  return cp;
}

std::optional<PcKey> NamedKeyCalled(std::string_view name) {
  for (const NamedKey& k : kNamedKeys)
    if (k.name == name) return k.key;
  return std::nullopt;
}

// A decimal count of at least the least, nullopt for anything else.
std::optional<int> Count(std::string_view digits, int least) {
  int n = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, n);
  // from_chars stops quietly at the first character that is no digit, so "3x" is caught by the
  // stop position; too large a number is caught by the error code, and "-1" by the least value.
  if (digits.empty() || error != std::errc() || stop != end || n < least) return std::nullopt;
  return n;
}

// The code page 437 byte of the plain character at script[i], stepping past it.
uint8_t TypedByte(std::string_view script, std::size_t& i) {
  const std::size_t at = i;
  const std::optional<char32_t> cp = NextCodePoint(script, i);
  if (!cp) Refuse(script, at, "not UTF-8");
  if (*cp < 0x20)
    Refuse(script, at,
           "control character 0x" + Hex(*cp) + " written as itself: name the key, as <Enter>");
  const std::optional<uint8_t> byte = UnicodeToCp437(*cp);
  if (!byte) Refuse(script, at, "character U+" + Hex(*cp) + " is not in code page 437");
  return *byte;
}

}  // namespace

std::vector<ScriptedKey> ParseKeyScript(std::string_view script) {
  std::vector<ScriptedKey> keys;
  // -1 means no count is waiting. <Polls:0> is therefore still a count given, and needs a key
  // after it like any other.
  int polls = -1;  // given by <Polls:N>, waiting for its key
  // Only the first of repeated keys carries the polls: <Polls:2><Down*3> gives counts 2, 0, 0.
  auto add = [&](PcKey k, int times = 1) {
    for (int n = 0; n < times; ++n) keys.push_back({k, n == 0 && polls > 0 ? polls : 0});
    polls = -1;
  };
  std::size_t i = 0;
  while (i < script.size()) {
    const std::size_t at = i;
    // Tested before the single '<', so "<<Up>" types the four characters "<Up>" and not the arrow
    // key.
    if (script.substr(i, 2) == "<<") {
      add({'<', 0});
      i += 2;
    } else if (script[i] == '<') {
      const std::size_t close = script.find('>', i + 1);
      if (close == std::string_view::npos)
        Refuse(script, at, "'<' without its '>' (\"<<\" types '<')");
      const std::string_view inside = script.substr(i + 1, close - i - 1);
      i = close + 1;
      if (inside.starts_with(kPollsPrefix)) {
        const std::optional<int> n = Count(inside.substr(kPollsPrefix.size()), 0);
        if (!n) Refuse(script, at, "<" + std::string(inside) + "> needs a count, as <Polls:2>");
        if (polls >= 0) Refuse(script, at, "two <Polls:N> before one key");
        polls = *n;
        continue;
      }
      // Without a star the position is npos and the name is all of `inside`. "Down*3" splits into
      // "Down" and 3; "Down*0" is refused, as a repeat must be at least 1.
      const std::size_t star = inside.find('*');
      const std::string_view name = inside.substr(0, star);
      const std::optional<int> times =
          star == std::string_view::npos ? 1 : Count(inside.substr(star + 1), 1);
      if (!times) Refuse(script, at, "<" + std::string(inside) + "> needs a count, as <Down*3>");
      const std::optional<PcKey> named = NamedKeyCalled(name);
      if (!named)
        Refuse(script, at,
               "unknown key name <" + std::string(name) + ">; the names are" + KnownNames());
      add(*named, *times);
    } else {
      add({TypedByte(script, i), 0});
    }
  }
  if (polls >= 0) Refuse(script, script.size(), "<Polls:N> at the end, with no key after it");
  return keys;
}

// The whole script is parsed before the first key is queued, so a refused script adds none.
// AfterPolls is called only for a positive count, so one set by hand earlier still holds for the
// script's first key if that has none.
ScriptedBackend& ScriptedBackend::Script(std::string_view utf8) {
  for (const ScriptedKey& k : ParseKeyScript(utf8)) {
    if (k.pollsBefore > 0) AfterPolls(k.pollsBefore);
    Push(k.key);
  }
  return *this;
}

ScriptedBackend& ScriptedBackend::Type(std::string_view cp437) {
  for (char c : cp437) Key(static_cast<uint8_t>(c));
  return *this;
}

ScriptedBackend& ScriptedBackend::Key(uint8_t ch) {
  Push(PcKey{ch, 0});
  return *this;
}

ScriptedBackend& ScriptedBackend::Extended(uint8_t scanCode) {
  Push(PcKey{0, scanCode});
  return *this;
}

// The pending poll count goes to this key alone and is cleared for the next.
void ScriptedBackend::Push(PcKey key) {
  keys_.push_back({key, nextPolls_});
  nextPolls_ = 0;
}

ScriptedBackend& ScriptedBackend::AfterPolls(int polls) {
  nextPolls_ = polls;
  return *this;
}

void ScriptedBackend::Present(const Screen& screen, const CursorState& cursor) {
  presented_ = screen;
  cursor_ = cursor;
}

// The screen is recorded before the queue is checked, so the read that runs out of keys leaves its
// screen too. It is recorded again on each turn of the loop, after a guard has declined to quit.
PcKey ScriptedBackend::WaitKey() {
  for (;;) {
    atKeys_.push_back(presented_);
    if (keys_.empty()) throw ScriptExhausted(presented_.Text());
    PcKey k = keys_.front().key;
    keys_.pop_front();
    // While the guard is asking, it may read keys through this same method; the flag makes a
    // Ctrl+C there an ordinary key instead of asking the guard again from within its own question.
    if (k.ch != key::kCtrlC || interruptsAreKeys_ || askingToQuit_) return k;
    if (quitGuard_ == nullptr || quitGuard_->NothingToLose()) throw ProgramEnded(presented_.Text());
    askingToQuit_ = true;
    const bool end = quitGuard_->AskToQuit();
    askingToQuit_ = false;
    if (end) throw ProgramEnded(presented_.Text());
  }
}

// The count is worn down in the queue itself: a front key with 2 is hidden from two polls and
// returned by the third. An empty queue is simply no key here, where WaitKey throws.
std::optional<PcKey> ScriptedBackend::PollKey() {
  if (keys_.empty()) return std::nullopt;
  if (keys_.front().pollsBefore > 0) {
    --keys_.front().pollsBefore;
    return std::nullopt;
  }
  PcKey k = keys_.front().key;
  keys_.pop_front();
  return k;
}

}  // namespace kirvo
