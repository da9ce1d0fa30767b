#pragma once
// The makeup writer: all rules of RuleList as text in the one fixed layout (CR LF line ends),
// which the makeup reader reads back to the same rules and token lists.
#include <optional>
#include <string>
#include <string_view>

#include "model/World.h"
#include "platform/Directory.h"

namespace kirvo {

// The text of all rules. A token list that ends inside a line, or holds a code its place does
// not allow, is reported with a line at the cursor, and writing goes on with what is there.
std::string MakeupText(World& world);

// Writes MakeupText to the named file through a temporary file; on success the catalogue is
// marked for a rescan. The caller shows a failure with ShowFileError; the old file is intact.
std::optional<FileError> WriteMakeupFile(World& world, std::string_view fileName);

}  // namespace kirvo
