#pragma once
// NAME.ORD: which rules apply, in what order and in which section (etymon orthographic,
// phonological with persistent marks, reflex orthographic). The file only names rules, so
// the makeup must be loaded first.
#include <optional>
#include <string>
#include <string_view>

#include "model/ModelNotices.h"
#include "model/TextSource.h"
#include "model/World.h"
#include "platform/Directory.h"

namespace kirvo {

// Reads NAME.ORD into the four order lists, which the caller has emptied. A file
// that cannot be opened is reported in a box and leaves them empty.
void LoadOrder(World& world, ModelNotices& notices);

// The reading itself, from any source.
void ReadOrder(World& world, TextSource& in, ModelNotices& notices);

// The words of the order file: letters (a to z upper-cased), digits and the underscore;
// remarks in double quotes are skipped; "EMPTY" at the end of the file.
std::string ReadOrderWord(TextSource& in);

// The order file's text in its one layout (CR LF line ends).
std::string OrderText(const LoadedModel& model);

// Writes OrderText to NAME.ORD through a temporary file; on success the catalogue is rescanned
// at once (and marked for the rescan before the next Choose Model menu). The caller shows a failure
// with ShowFileError; the old file is intact.
std::optional<FileError> SaveOrder(World& world);

}  // namespace kirvo
