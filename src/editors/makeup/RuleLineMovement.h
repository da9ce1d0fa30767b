#pragma once
// Moving the highlight of the rule-line editor: pure operations on the state, so that every
// key's movement is tested without a screen. screenLines is Session.ScreenLines: the screen
// shows screenLines - 1 display lines.
#include <cstdint>

#include "editors/makeup/RuleLineState.h"

namespace kirvo {

void LineUp(RuleLineState& s, int screenLines);
void LineDown(RuleLineState& s, int screenLines);
// On the rule-name line cell 1; otherwise back to the last filled cell when the line is
// shorter than the highlight's column.
void ClampCell(RuleLineState& s);
// One cell further in the direction (+1 or -1) when the highlight stands on a hidden cell.
void SkipHiddenCell(RuleLineState& s, int direction);

void CellLeft(RuleLineState& s);
void CellRight(RuleLineState& s);
void LineStart(RuleLineState& s);
void LineEnd(RuleLineState& s);
void ToRuleName(RuleLineState& s);
void ToLastThenLine(RuleLineState& s, int screenLines);
// Feature groups of a Constant-type line (cells 3, 7, ... 39); other lines keep the highlight.
void GroupLeft(RuleLineState& s);
void GroupRight(RuleLineState& s);

// The movement of an extended key (its scan code); false when the key moves nothing by kind.
bool MoveForKey(RuleLineState& s, uint8_t scanCode, int screenLines);

}  // namespace kirvo
