#pragma once
// File names as the program treats them: matched without regard to case, as on the PC, and
// never carrying a path.
#include <string>
#include <string_view>

namespace kirvo {

bool SameFileName(std::string_view a, std::string_view b);
// Not empty, not "." or "..", no slash and no NUL byte.
bool IsPlainFileName(std::string_view name);
std::string UpperCaseFileName(std::string_view name);

}  // namespace kirvo
