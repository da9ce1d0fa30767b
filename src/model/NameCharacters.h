#pragma once
// The characters names are made of. The name fields take only these, the makeup and order
// readers read rule names as runs of them, and the model scan lists only the file names that
// a name field could have given.
#include <cstdint>
#include <string_view>

namespace kirvo {

// Model and feature names: "!#$%-@_{}~", digits and the letters a-z, A-Z.
constexpr bool IsNameCharacter(uint8_t ch) {
  if ((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) return true;
  return ch != 0 &&
         std::string_view("!#$%-@_{}~").find(static_cast<char>(ch)) != std::string_view::npos;
}

// Rule names, upper case: A-Z, digits and "_".
constexpr bool IsRuleNameCharacter(uint8_t ch) {
  return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || ch == '_';
}

}  // namespace kirvo
