// The English reading of a line, from its cells to the rows the prose panel shows.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "prose/LineProse.h"

namespace kirvo {
namespace {

using Rows = std::vector<std::string>;
using Cells = std::vector<int>;

// Expected rows are already cut at this width: the piece that ends in "non-syllabic" breaks after
// its 79th column, between "non-syll" and "abic".
constexpr int kWidth = 79;  // the panel's window

// Features 1 cons, 2 voice, 3 nasal, 4 syllabic. An entry past featmax keeps an older
// alphabet's name, which the reading must not show.
Alphabet FourFeatures() {
  Alphabet a;
  a.featmax = 4;
  const char* names[] = {"all", "segment", "mark", "cons", "voice", "nasal", "syllabic", "stale"};
  // names[0] lands at index -2, and a feature cell holds 30 plus the index: 28 is "all", 29
  // "segment", 30 "mark", 31 "cons" and 34 "syllabic". Code 35 reaches "stale" at index 5, past
  // featmax, so it has to read as an unknown feature code.
  for (int i = -2; i <= 5; ++i) a.FeatureName(i) = std::string_view(names[i + 2]);
  return a;
}

Alphabet NoFeatures() {
  Alphabet a = FourFeatures();
  // The limit alone changes and the names stay stored, so a reading that went by the stored name
  // would still show "cons". Code 31 must now read as unknown, while 30 still reads as "mark".
  a.featmax = 0;
  return a;
}

// A line's cells count from 1, so the list's first entry, the label, goes to line[1] and the kind
// to line[2]. Cells the list doesn't reach stay 0, and a location type of 0 ends a list of groups,
// which is why short cases need no end mark.
LineCells LineOf(const Cells& cells) {
  LineCells line{};
  // Entries past kLineCells are dropped without notice, so a case about the end of a line has to
  // fit into it.
  for (std::size_t c = 0; c < cells.size() && c < kLineCells; ++c)
    line[c + 1] = static_cast<uint8_t>(cells[c]);
  return line;
}

// Runs both steps the panel needs: LineProse builds the pieces, heading first, and WrapIntoRows
// cuts those that are too long. Expected rows must therefore show a long piece as several rows.
Rows ReadingOf(const Cells& cells, bool ifPart, const Alphabet& alphabet = FourFeatures()) {
  return WrapIntoRows(LineProse(LineOf(cells), ifPart, alphabet), kWidth);
}

// A Constant-type IF-line A of +cons groups, one at each location (type, value).
Cells ConstantGroups(int locType, std::initializer_list<int> offsets) {
  // Ordinals are words up to "third" and digits after that. A word position (type 73) has one up
  // to 6 from either end, a position relative to the focus (type 74) up to 9. Beyond that the
  // ordinal drops out: type 74 with offset 10 reads as plain "the focus segment".
  Cells c = {1, 111};
  // A group takes four cells: the sign, 121 for plus or 122 for minus, then the feature, the
  // location type and 60 plus the offset. Offset -2 is stored as 58 and offset 7 as 67.
  for (int n : offsets) c.insert(c.end(), {121, 31, locType, 60 + n});
  return c;
}

// THEN-line 1 inserting "e" at a location.
Cells InsertAt(int locType, int n) {
  // The letter comes before the location, which moves type and value to cells 4 and 5. The number
  // in the reading is one less than the distance: n = -3 is stored as 57 and reads "before the 2
  // segments that precede the focus segment", while -1 is right next to the focus.
  return {201, 115, 'e', locType, 60 + n};
}
// An empty string still expects a third row: a location without wording, such as word position 0,
// leaves its row empty and doesn't remove it.
Rows Inserted(const std::string& where) {
  return {"THEN-Line 1:", "  ...then the segment \"e\" is inserted ", where};
}

// Expected when just one side of an Alpha-type line is "all" (28), or when both are but the sign
// is 72, "opposite", and not 71, "same". The warning begins in the row of the "If" and has its own
// line breaks. The empty string at the end is a row as well.
const Rows kAllWarning = {
    "IF-Line A:",
    "  If *** WARNING:  IN THIS (VARIABLE) TYPE OF LINE,",
    "IF \"ALL\" IS CHOSEN FOR EITHER OF THE FEATURE NAMES,",
    "THEN _BOTH_ MUST BE \"ALL\", AND THE SIGN BETWEEN THEM",
    "MUST BE \"=\".",
    "",
};

struct Case {
  const char* what;
  Cells cells;
  // Given apart from the label, this sets the heading, the opening words and the kinds that get a
  // body. An INSERT read as an IF-line stops after "  If ", and a Count-type line read as a
  // THEN-line after "  ...then ".
  bool ifPart;
  // Compared as a whole, so spaces at the end of a row and empty rows count.
  Rows rows;
  Alphabet alphabet = FourFeatures();
};

// Constant-type groups are read up to one with location type 0, but the first is read even then,
// which gives "If is "cons"". An unknown feature loses its "non-" too. In a Branching-type line a
// reference is 140 plus the letter's place, so 143 is C and 166 is Z, and the cell between is 81
// for "and" or 82 for "or".
TEST(LineProseTest, ReadsEveryLineKindPieceByPiece) {
  // Count-type cells give sign and feature, the two ends, a comparison (91 less, 92 equal, 93
  // greater) and 100 plus the number: 93, 102 is "greater than 2". Location type 75 is a search,
  // leftward at the FROM end and rightward at the TO end. Its value is a feature code, with 200
  // added for minus, so 233 is "non-nasal". Plus "segment" (29) between the focus and the word's
  // first or last segment ignores comparison and number and reads as a statement about the focus.
  const Case cases[] = {
      // Constant-type.
      {"two IF groups",
       {1, 111, 121, 32, 74, 60, 122, 33, 74, 59},
       true,
       {"IF-Line A:", "  If the focus segment is \"voice\", and",
        "the segment immediately preceding the focus segment is \"non-nasal\""}},
      {"minus at the word's end",
       {1, 111, 122, 31, 73, 59},
       true,
       {"IF-Line A:", "  If the word's final segment is \"non-cons\""}},
      {"three THEN groups become",
       {202, 111, 121, 31, 73, 61, 122, 32, 74, 62, 121, 30, 74, 60},
       false,
       {"THEN-Line 2:", "  ...then the word's initial segment becomes \"cons\", and",
        "the second segment following the focus segment becomes \"non-voice\", and",
        "the focus segment becomes \"mark\""}},
      {"word positions from the start, beyond 6 and 0 without an ordinal",
       ConstantGroups(73, {1, 2, 3, 4, 6, 7, 0}),
       true,
       {"IF-Line A:", "  If the word's initial segment is \"cons\", and",
        "the word's second segment is \"cons\", and", "the word's third segment is \"cons\", and",
        "the word's 4th segment is \"cons\", and", "the word's 6th segment is \"cons\", and",
        "the word's segment is \"cons\", and", "the word's segment is \"cons\""}},
      {"word positions from the end",
       ConstantGroups(73, {-1, -2, -3, -4, -6, -7}),
       true,
       {"IF-Line A:", "  If the word's final segment is \"cons\", and",
        "the word's second-from-last segment is \"cons\", and",
        "the word's third-from-last segment is \"cons\", and",
        "the word's 4th-from-last segment is \"cons\", and",
        "the word's 6th-from-last segment is \"cons\", and", "the word's segment is \"cons\""}},
      {"relative positions to the left",
       ConstantGroups(74, {-1, -2, -3, -4, -7, -9, -10}),
       true,
       {"IF-Line A:", "  If the segment immediately preceding the focus segment is \"cons\", and",
        "the second segment to the left of the focus segment is \"cons\", and",
        "the third segment to the left of the focus segment is \"cons\", and",
        "the 4th segment to the left of the focus segment is \"cons\", and",
        "the 7th segment to the left of the focus segment is \"cons\", and",
        "the 9th segment to the left of the focus segment is \"cons\", and",
        "the focus segment is \"cons\""}},
      {"relative positions to the right",
       ConstantGroups(74, {1, 2, 3, 4, 9, 10}),
       true,
       {"IF-Line A:", "  If the segment immediately following the focus segment is \"cons\", and",
        "the second segment following the focus segment is \"cons\", and",
        "the third segment following the focus segment is \"cons\", and",
        "the 4th segment following the focus segment is \"cons\", and",
        "the 9th segment following the focus segment is \"cons\", and",
        "the focus segment is \"cons\""}},
      {"a group without a location type ends the list",
       {1, 111, 121, 31, 74, 60, 122, 32, 0, 0, 121, 33, 74, 60},
       true,
       {"IF-Line A:", "  If the focus segment is \"cons\""}},
      {"the first group is read even without a location",
       {1, 111, 121, 31},
       true,
       {"IF-Line A:", "  If is \"cons\""}},
      {"a long row wraps at the window's edge",
       {201, 111, 122, 34, 74, 58},
       false,
       {"THEN-Line 1:",
        "  ...then the second segment to the left of the focus segment becomes \"non-syll",
        "abic\""}},

      // Alpha-type.
      {"same value",
       {2, 112, 32, 74, 60, 71, 33, 74, 61},
       true,
       {"IF-Line B:", "  If the feature \"voice\" of the focus segment ", "has the same value as ",
        "the feature \"nasal\" of the segment immediately following the focus segment ..."}},
      {"opposite value, THEN alike",
       {201, 112, 31, 73, 61, 72, 29, 74, 60},
       false,
       {"THEN-Line 1:", "  ...then the feature \"cons\" of the word's initial segment ",
        "has the opposite value from ", "the feature \"segment\" of the focus segment ..."}},
      {"all = all",
       {1, 112, 28, 74, 60, 71, 28, 74, 59},
       true,
       {"IF-Line A:", "  If the focus segment ", "is identical in every feature value to ",
        "the segment immediately preceding the focus segment ", ""}},
      {"all \\= all", {1, 112, 28, 74, 60, 72, 28, 74, 59}, true, kAllWarning},
      {"all on the left only", {1, 112, 28, 74, 60, 71, 31, 74, 59}, true, kAllWarning},
      {"all on the right only", {1, 112, 31, 74, 60, 71, 28, 74, 59}, true, kAllWarning},

      // Count-type.
      {"count from the word's start to the focus",
       {1, 113, 121, 32, 73, 61, 74, 60, 93, 102},
       true,
       {"IF-Line A:", "  If the number of \"voice\" segments, counting ",
        "FROM the word's initial segment ", "TO the focus segment -- inclusive -- ",
        "is greater than 2, ..."}},
      {"segment from the word's start to the focus",
       {1, 113, 121, 29, 73, 61, 74, 60, 91, 105},
       true,
       {"IF-Line A:", "  If the focus is on the word-initial segment,... "}},
      {"segment from the focus to the word's start",
       {1, 113, 121, 29, 74, 60, 73, 61, 92, 100},
       true,
       {"IF-Line A:", "  If the focus is on the word-initial segment,... "}},
      {"segment from the focus to the word's end",
       {1, 113, 121, 29, 74, 60, 73, 59, 0, 0},
       true,
       {"IF-Line A:", "  If the focus is on the word-final segment,... "}},
      {"segment from the word's end to the focus",
       {1, 113, 121, 29, 73, 59, 74, 60, 93, 109},
       true,
       {"IF-Line A:", "  If the focus is on the word-final segment,... "}},
      {"segment elsewhere is counted, without a feature",
       {1, 113, 121, 29, 73, 61, 74, 61, 91, 103},
       true,
       {"IF-Line A:", "  If the number of segments, counting ", "FROM the word's initial segment ",
        "TO the segment immediately following the focus segment -- inclusive -- ",
        "is less than 3, ..."}},
      {"a search at each end",
       {1, 113, 122, 31, 75, 233, 75, 32, 92, 101},
       true,
       {"IF-Line A:", "  If the number of \"non-cons\" segments, counting ",
        "FROM the first \"non-nasal\" segment to the left of the focus segment ",
        "TO the first \"voice\" segment following the focus segment -- inclusive -- ",
        "is equal to 1, ..."}},
      {"unknown location type and comparison leave their pieces out",
       {1, 113, 121, 31, 0, 0, 76, 60, 94, 103},
       true,
       {"IF-Line A:", "  If the number of \"cons\" segments, counting ", "FROM TO -- inclusive -- ",
        "is 3, ..."}},
      {"a count below 100 and searches for nothing the alphabet has",
       {1, 113, 121, 31, 75, 100, 75, 255, 92, 0},
       true,
       {"IF-Line A:", "  If the number of \"cons\" segments, counting ",
        "FROM the first (unknown feature code 100) segment to the left of the focus segm", "ent ",
        "TO the first (unknown feature code 55) segment following the focus segment -- i",
        "nclusive -- ", "is equal to (unknown count 0), ..."}},

      // Branching-type.
      {"or",
       {3, 114, 141, 82, 143},
       true,
       {"IF-Line C:", "  If line A is true or line C is true ..."}},
      {"and",
       {1, 114, 142, 81, 166},
       true,
       {"IF-Line A:", "  If line B is true and line Z is true ..."}},
      {"references to no line and no conjunction",
       {1, 114, 140, 0, 167},
       true,
       {"IF-Line A:",
        "  If line (unknown line reference 140) is true line (unknown line reference 167",
        ") is true ..."}},

      // INSERT, relative positions and word positions.
      {"insert before 5 preceding", InsertAt(74, -6), false,
       Inserted("before the 5 segments that precede the focus segment.")},
      {"insert before 2 preceding", InsertAt(74, -3), false,
       Inserted("before the 2 segments that precede the focus segment.")},
      {"insert before the preceding", InsertAt(74, -2), false,
       Inserted("before the segment that precedes the focus segment.")},
      {"insert preceding", InsertAt(74, -1), false,
       Inserted("immediately preceding the focus segment.")},
      {"insert replacing", InsertAt(74, 0), false, Inserted("-- replacing the focus segment.")},
      {"insert following", InsertAt(74, 1), false,
       Inserted("immediately following the focus segment.")},
      {"insert after the following", InsertAt(74, 2), false,
       Inserted("after the segment that follows the focus segment.")},
      {"insert after 2 following", InsertAt(74, 3), false,
       Inserted("after the 2 segments that follow the focus segment.")},
      {"insert after 5 following", InsertAt(74, 6), false,
       Inserted("after the 5 segments that follow the focus segment.")},
      {"insert relative beyond 6", InsertAt(74, -7), false, Inserted("the focus segment.")},
      {"insert before the word's last 5", InsertAt(73, -6), false,
       Inserted("before the word's last 5 segments.")},
      {"insert before the word's last 2", InsertAt(73, -3), false,
       Inserted("before the word's last 2 segments.")},
      {"insert before the final", InsertAt(73, -2), false,
       Inserted("before the word-final segment.")},
      {"insert word-final", InsertAt(73, -1), false, Inserted("in word-final position.")},
      {"insert at word position 0", InsertAt(73, 0), false, Inserted("")},
      {"insert word-initial", InsertAt(73, 1), false, Inserted("in word-initial position.")},
      {"insert after the initial", InsertAt(73, 2), false,
       Inserted("after the word's initial segment.")},
      {"insert after the word's first 2", InsertAt(73, 3), false,
       Inserted("after the word's first 2 segments.")},
      {"insert after the word's first 5", InsertAt(73, 6), false,
       Inserted("after the word's first 5 segments.")},
      {"insert word position beyond 6", InsertAt(73, 7), false, Inserted("")},
      {"insert with another location type reads as a word position", InsertAt(0, -1), false,
       Inserted("in word-final position.")},
      {"the inserted letter is any byte",
       {201, 115, 7, 74, 60},
       false,
       {"THEN-Line 1:", "  ...then the segment \"\a\" is inserted ",
        "-- replacing the focus segment."}},

      // DELETE, SWAP.
      {"delete",
       {202, 116, 73, 62},
       false,
       {"THEN-Line 2:", "  ...then the word's second segment is deleted."}},
      {"swap",
       {203, 117, 73, 61, 74, 57},
       false,
       {"THEN-Line 3:", "  ...then the word's initial segment ", "is interchanged with ",
        "the third segment to the left of the focus segment ", ""}},
      {"swap with unknown location types",
       {201, 117, 0, 0, 99, 61},
       false,
       {"THEN-Line 1:", "  ...then ", "is interchanged with ", "", ""}},

      // Headings, and line kinds the part has no body for.
      {"a THEN-line number of two digits",
       {212, 116, 74, 60},
       false,
       {"THEN-Line 12:", "  ...then the focus segment is deleted."}},
      {"an INSERT in the IF part", {1, 115, 'e', 74, 60}, true, {"IF-Line A:", "  If "}},
      {"a Count-type line in the THEN part",
       {201, 113, 121, 31, 74, 60, 74, 60, 92, 100},
       false,
       {"THEN-Line 1:", "  ...then "}},
      {"no glosstype", {26, 0}, true, {"IF-Line Z:", "  If "}},
      {"IF labels outside A..Z", {27, 116, 74, 60}, true, {"IF-Line (unknown label 27):", "  If "}},
      {"a THEN label without a number",
       {200, 116, 74, 60},
       false,
       {"THEN-Line (unknown label 200):", "  ...then the focus segment is deleted."}},

      // Feature names the alphabet does not have.
      {"feature codes past featmax and outside every feature",
       {1, 111, 122, 35, 74, 60, 121, 27, 74, 60, 122, 200, 74, 60},
       true,
       {"IF-Line A:", "  If the focus segment is (unknown feature code 35), and",
        "the focus segment is (unknown feature code 27), and",
        "the focus segment is (unknown feature code 200)"}},
      {"featmax 0 names only all, segment and mark",
       {1, 112, 31, 74, 60, 71, 30, 74, 60},
       true,
       {"IF-Line A:", "  If the feature (unknown feature code 31) of the focus segment ",
        "has the same value as ", "the feature \"mark\" of the focus segment ..."},
       NoFeatures()},
  };
  for (const Case& c : cases) {
    // All cases fail at the same EXPECT_EQ, so this trace is what names the one that did.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadingOf(c.cells, c.ifPart, c.alphabet), c.rows);
  }
}

// Two leading cells and ten groups of four take 42 cells. If the reader stopped a group early, or
// LineOf had to cut the list, there would be fewer than 11 rows.
TEST(LineProseTest, TenGroupsReadToTheLastCell) {
  Cells cells = {1, 111};
  // The features go round in fours so that neighbouring rows differ: g = 8 is "cons" again and g =
  // 9 is "voice".
  for (int g = 0; g < 10; ++g) cells.insert(cells.end(), {121, 31 + g % 4, 74, 60});
  const Rows rows = ReadingOf(cells, true);
  // One heading and ten groups. A wrong count must end the test here, because the indexes below
  // could run past the vector.
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[1], "  If the focus segment is \"cons\", and");
  EXPECT_EQ(rows[9], "the focus segment is \"cons\", and");
  // No ", and" here, since no group follows.
  EXPECT_EQ(rows[10], "the focus segment is \"voice\"");
}

TEST(LineProseTest, RowsAreCutAtTheWidthAsAWindowWrapsThem) {
  const std::string full(79, 'x');
  // An empty piece stays one empty row. Exactly 79 characters give one row with no empty one after
  // it, and 81 give two, the second holding "yz".
  EXPECT_EQ(WrapIntoRows({"", full, full + "yz", "abc", ""}, 79),
            (Rows{"", full, full, "yz", "abc", ""}));
  // The cut goes by position and takes no notice of words: five characters at width 2 make rows of
  // 2, 2 and 1.
  EXPECT_EQ(WrapIntoRows({"abcde"}, 2), (Rows{"ab", "cd", "e"}));
  // Width 0 has to act as width 1, since rows of no characters would never use up the piece.
  EXPECT_EQ(WrapIntoRows({"ab"}, 0), (Rows{"a", "b"}));
}

// A hand-written file can put any byte in any cell; the reading still has its heading and
// never names a feature past the alphabet's last.
TEST(LineProseTest, AnyCellsReadWithoutFault) {
  std::mt19937 random(7);
  // Both bounds are included, so the kinds run over the seven that have a reading, 111 to 117, and
  // two unknown ones on either side.
  std::uniform_int_distribution<int> byte(0, 255), kind(109, 119);
  for (int i = 0; i < 5000; ++i) {
    LineCells line{};
    for (int c = 1; c <= kLineCells; ++c) line[c] = static_cast<uint8_t>(byte(random));
    // A random byte hits one of the seven kinds in only about 3 lines of 100, so every second line
    // gets a kind from the narrow range to reach the bodies.
    if (i % 2 == 0) line[2] = static_cast<uint8_t>(kind(random));
    // The steps of 2, 3 and 4 mix so that any 12 lines in a row try each alphabet in both parts,
    // with and without a chosen kind.
    const Alphabet alphabet = i % 3 == 0 ? NoFeatures() : FourFeatures();
    const std::vector<std::string> lines = LineProse(line, i % 4 < 2, alphabet);
    // Heading and opening words are there even for a kind without a body.
    ASSERT_GE(lines.size(), 2u);
    // This covers all five stored names for NoFeatures, but just "stale" for FourFeatures.
    for (int f = alphabet.featmax + 1; f <= 5; ++f) {
      const std::string name(alphabet.FeatureName(f).view());
      for (const std::string& text : lines) {
        ASSERT_EQ(text.find("\"" + name + "\""), std::string::npos) << text;
        // The minus sign puts "non-" inside the quotes, where the search above would miss it.
        ASSERT_EQ(text.find("\"non-" + name + "\""), std::string::npos) << text;
      }
    }
  }
}

}  // namespace
}  // namespace kirvo
