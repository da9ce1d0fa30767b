// The key-script notation every headless test types its keys in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Console.h"
#include "platform/ScriptedBackend.h"

namespace kirvo {

// Kept outside the anonymous namespace, next to ScriptedKey, so that GoogleTest finds it. The
// braces turn the byte-sized codes into ints, which print as numbers and not as raw characters.
void PrintTo(const ScriptedKey& k, std::ostream* os) {
  *os << "{" << int{k.key.ch} << "," << int{k.key.scan} << " after " << k.pollsBefore << "}";
}

namespace {

// A key with a character has scan code 0, and an extended key has character 0 and its scan code.
// The polls count how often the key is looked for in vain before it arrives.
ScriptedKey Plain(uint8_t ch, int polls = 0) {
  return {PcKey{ch, 0}, polls};
}
ScriptedKey Ext(uint8_t scanCode) {
  return {PcKey{0, scanCode}, 0};
}

// The codes are written as numbers, so the table does not lean on the scan constants it could
// otherwise share a mistake with. Comparing whole vectors also catches a name that yields more
// than one key.
TEST(KeyScript, EveryNamedKey) {
  const struct {
    const char* script;
    ScriptedKey key;
  } cases[] = {
      {"<Up>", Ext(0x48)},      {"<Down>", Ext(0x50)},      {"<Left>", Ext(0x4B)},
      {"<Right>", Ext(0x4D)},   {"<Home>", Ext(0x47)},      {"<End>", Ext(0x4F)},
      {"<PgUp>", Ext(0x49)},    {"<PgDn>", Ext(0x51)},      {"<Ins>", Ext(0x52)},
      {"<Del>", Ext(0x53)},     {"<F1>", Ext(0x3B)},        {"<S-Tab>", Ext(0x0F)},
      {"<C-Left>", Ext(0x73)},  {"<C-Right>", Ext(0x74)},   {"<C-PgUp>", Ext(0x84)},
      {"<C-PgDn>", Ext(0x76)},  {"<A-S>", Ext(0x1F)},       {"<A-P>", Ext(0x19)},
      {"<Enter>", Plain(0x0D)}, {"<Esc>", Plain(0x1B)},     {"<BS>", Plain(0x08)},
      {"<Tab>", Plain(0x09)},   {"<C-Enter>", Plain(0x0A)}, {"<Space>", Plain(' ')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(ParseKeyScript(c.script), std::vector<ScriptedKey>{c.key});
  }
}

// A doubled "<" types one "<", and a ">" outside a name is plain text. So "<<<Up><<" splits into
// "<<", "<Up>" and "<<", which gives "<", the Up key and "<". The large count, 1073741824, is 1 <<
// 30 and must arrive unchanged.
TEST(KeyScript, TextEscapesAndPollsMix) {
  const struct {
    const char* script;
    std::vector<ScriptedKey> keys;
  } cases[] = {
      {"", {}},
      {"<Ins><C-PgUp>ab<Enter>",
       {Ext(scan::kInsert), Ext(scan::kCtrlPgUp), Plain('a'), Plain('b'), Plain(key::kEnter)}},
      {"a<<b>", {Plain('a'), Plain('<'), Plain('b'), Plain('>')}},
      {"<<<Up><<", {Plain('<'), Ext(scan::kUp), Plain('<')}},
      {"> ", {Plain('>'), Plain(' ')}},
      // UTF-8 text is typed as code page 437 bytes.
      {"éü╔ß", {Plain(0x82), Plain(0x81), Plain(0xC9), Plain(0xE1)}},
      {"<Polls:2>x<Polls:0>y<Polls:1073741824><F1>",
       {Plain('x', 2), Plain('y'), {PcKey{0, scan::kF1}, 1 << 30}}},
      // A repeated key waits for its polls only the first time.
      {"<Down*3><Polls:1><Space*2>",
       {Ext(scan::kDown), Ext(scan::kDown), Ext(scan::kDown), Plain(' ', 1), Plain(' ')}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(ParseKeyScript(c.script), c.keys);
  }
}

// The expected text need only occur within the message. Key names are case-sensitive, so "<enter>"
// is a fault. The two UTF-8 faults are a lead byte at the very end of the script and a three-byte
// character broken off after its second byte.
TEST(KeyScript, FaultsThrowNamingWhatIsWrong) {
  const struct {
    std::string script;
    const char* said;
  } cases[] = {
      {"ab<Entr>", "unknown key name <Entr>"},
      {"<enter>", "unknown key name <enter>"},
      {"<>", "unknown key name <>"},
      {"<Up", "'<' without its '>'"},
      {"pat\r", "control character 0x0D"},
      {"€", "U+20AC is not in code page 437"},
      {"a\xC3", "not UTF-8"},
      {"\xE2\x95x", "not UTF-8"},
      {"<Dwn*2>", "unknown key name <Dwn>"},
      {"<Down*0>", "<Down*0> needs a count"},
      {"<Down*>", "<Down*> needs a count"},
      {"<Down*2x>", "<Down*2x> needs a count"},
      {"<Polls:x>a", "<Polls:x> needs a count"},
      {"<Polls:>a", "<Polls:> needs a count"},
      {"<Polls:1><Polls:2>a", "two <Polls:N>"},
      {"a<Polls:3>", "with no key after it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    try {
      ParseKeyScript(c.script);
      // Reached only when the parser throws nothing. An exception of another type is not caught
      // here and fails the test as well.
      ADD_FAILURE() << "no fault found";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
    }
  }
}

TEST(KeyScript, ScriptQueuesKeysBehindTheOnesBefore) {
  ScriptedBackend keys;
  // Queues three keys: "x" at once, then F1 and "y" after one empty poll each.
  keys.Key('x').AfterPolls(1).Script("<F1><Polls:1>y");
  // The fault comes after two good letters, so the count of 3 below shows that the script is
  // parsed whole before a key of it is queued.
  EXPECT_THROW(keys.Script("ok<Nope>"), std::invalid_argument);
  EXPECT_EQ(keys.KeysLeft(), 3u) << "a script with a fault adds nothing";
  EXPECT_EQ(keys.PollKey(), (PcKey{'x', 0}));
  EXPECT_EQ(keys.PollKey(), std::nullopt) << "AfterPolls applies to the script's first key";
  EXPECT_EQ(keys.PollKey(), (PcKey{0, scan::kF1}));
  EXPECT_EQ(keys.PollKey(), std::nullopt);
  // The empty poll above has used up the wait of "y", so it is next in line.
  EXPECT_EQ(keys.WaitKey(), (PcKey{'y', 0}));
}

}  // namespace
}  // namespace kirvo
