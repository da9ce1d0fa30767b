#pragma once
// The eight-character name field of new model names and new feature names.
#include <string>

#include "model/World.h"

namespace kirvo {

enum class NameFieldVariant {
  // Clears the screen and asks for a new model's name at column 10, row 8; letters are
  // upper-cased; F1 shows help topic 24.
  kModelName,
  // Writes the field at column 1 of the next row of the caller's window; letters A-Z are
  // lower-cased.
  kFeatureName,
};

inline constexpr int kNameFieldLength = 8;

// The name typed, 1 to 8 characters, or empty when the user gave up (Esc, Up, Left, or
// Backspace on an empty field).
std::string ReadNameField(World& world, NameFieldVariant variant);

// Characters a name may hold: "!#$%-@_{}~", digits and the letters a-z, A-Z.
bool IsNameCharacter(uint8_t ch);

}  // namespace kirvo
