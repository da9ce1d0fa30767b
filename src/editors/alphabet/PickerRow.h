#pragma once
// The loop the pickers of characters share: one row of characters inside a double-line box,
// the current one highlighted, moved with Left and Right, chosen with Enter unless it is a
// letter of the alphabet already.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "model/World.h"
#include "platform/ConsoleBackend.h"

namespace kirvo {

struct PickerRow {
  std::span<const uint8_t> characters;
  int column = 4;   // of the box's inside, where the first character stands
  int current = 0;  // index into characters
};

// kIgnored: the key is none of the row's (Left, Right, Enter, Esc).
enum class RowStep { kGoOn, kIgnored, kChosen, kCancelled };

// What a key does to the row. inUse holds the letters already in the alphabet; Enter on one of
// them does nothing.
RowStep StepPickerRow(PickerRow& row, PcKey key, std::string_view inUse);

// Runs the loop in the picker box's window until a character is chosen (its code) or Esc
// (0). A key the row does not take goes to otherKey, which may change the row.
uint8_t RunPickerRow(World& world, PickerRow row,
                     const std::function<void(PickerRow&, PcKey)>& otherKey = {});

}  // namespace kirvo
