#pragma once
// The name fields: new model names (eight characters), new feature names (eight) and new rule
// names (twenty). Each is a row of placeholders filled as the user types; only the characters
// a name of its kind may hold are taken.
#include <cstdint>
#include <string>

#include "model/NameCharacters.h"
#include "model/World.h"

namespace kirvo {

enum class NameFieldVariant {
  // Clears the screen and asks for a new model's name at column 10, row 8; letters are
  // upper-cased; F1 shows help topic 24.
  kModelName,
  // Writes the field at column 1 of the next row of the caller's window; letters A-Z are
  // lower-cased.
  kFeatureName,
  // Writes the field at the cursor; letters are upper-cased, and only A-Z, 0-9 and "_" are
  // taken, up to 20 of them.
  kRuleName,
  // Writes the field at the cursor, its cells alternately "▒" and "░", for the name a file is
  // saved under; takes what a model name may hold, upper-cased. Only Left of the arrows gives
  // up: the others are ignored.
  kSaveAsName,
};

inline constexpr int kNameFieldLength = 8;
inline constexpr int kRuleNameFieldLength = 20;

// The name typed, or empty when the user gave up (Esc, Up, Left, or Backspace on an empty
// field). The cursor is visible while the field is read.
std::string ReadNameField(World& world, NameFieldVariant variant);

}  // namespace kirvo
