#pragma once
// The makeup writer: all rules of RuleList as text in the one fixed layout (CR LF line ends),
// which the makeup reader reads back to the same rules and token lists.
#include <optional>
#include <string>
#include <string_view>

#include "model/ModelNotices.h"
#include "model/World.h"
#include "platform/Directory.h"

namespace kirvo {

// The text of all rules. A token list that ends inside a line, or holds a code its place does
// not allow, is reported as a notice, and writing goes on with what is there.
std::string MakeupText(World& world, ModelNotices& notices);

// Writes MakeupText to the named file through a temporary file; on success the catalogue is
// rescanned at once (and marked for the rescan before the next Choose Model menu), and, when it
// is the model's own NAME.MAK, the rules are no longer unsaved. When the reading of NAME.MAK
// stopped with more of it unread, what was kept of the rest is written after the rules; when
// nothing could be kept, NAME.MAK itself is refused (kUnreadRulesWouldGo) and only another
// file may be written. The caller shows a failure with ShowFileError; the old file is intact.
std::optional<FileError> WriteMakeupFile(World& world, std::string_view fileName,
                                         ModelNotices& notices);

inline constexpr std::string_view kUnreadRulesWouldGo =
    "It holds rules that were not read; saving over it would lose them.";

}  // namespace kirvo
