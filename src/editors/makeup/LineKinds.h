#pragma once
// The kinds a line can take in each part, the order Tab steps them in, the letters that name
// them, and the template a line of each kind starts as. Pure operations on one row.
#include <cstdint>

#include "model/LineTables.h"
#include "model/Model.h"

namespace kirvo {

// The kind after this one in its part's cycle: IF Constant-type, Alpha-type, Count-type; THEN
// Constant-type, Alpha-type, INSERT, DELETE, SWAP. A kind outside the cycle starts it again.
uint8_t NextKindInCycle(bool ifPart, uint8_t kind);

// The kind a letter key (either case) asks for in a line of this kind; 0 when the letter names
// no kind of the part. In an IF-line C toggles between Count-type and Constant-type.
uint8_t KindOfLetter(bool ifPart, uint8_t kind, uint8_t letter);

// Cell 2 becomes the kind and cells 3..42 its template; the label stays. A new INSERT line
// puts in insertLetter.
void WriteTemplate(LineCells& line, uint8_t kind, uint8_t insertLetter);

// The group of a Constant-type template, + feature 1 at the focus, into the group's cells.
void WriteTemplateGroup(LineCells& line, const cells::Group& g);

// The letter a new INSERT line starts with: the alphabet's first, or "a" when it has none (a
// zero cell would end the line).
uint8_t TemplateInsertLetter(const Alphabet& alphabet);

}  // namespace kirvo
