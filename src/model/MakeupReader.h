#pragma once
// The makeup reader: NAME.MAK into RuleList, with the progress lines, the Memory box and every
// loading check. A fatal check lets the rule being read finish and then ends loading; what
// was read stays in memory for the makeup editor.
#include <cstdint>
#include <string_view>

#include "model/ModelNotices.h"
#include "model/TextSource.h"
#include "model/World.h"

namespace kirvo {

// Reads NAME.MAK. A file that cannot be opened is reported as a file trouble and leaves
// RuleList empty.
void LoadMakeup(World& world, ModelNotices& notices);

// The reading itself, from any source: rules are added to RuleList (the caller has emptied
// it) and numbered.
void ReadMakeup(World& world, TextSource& in, ModelNotices& notices);

// A whole decimal number of the makeup file, optionally signed.
struct DecimalNumber {
  bool valid = false;
  int64_t value = 0;   // held at +-10^15 when the digits say more
  uint8_t mod256 = 0;  // the exact value modulo 256, as token codes store it
};
DecimalNumber ParseDecimal(std::string_view text);

}  // namespace kirvo
