#pragma once
// Past the file size limit (ulimit -f) a write raises SIGXFSZ, whose default action ends the
// program in the middle of a save and leaves its temporary file behind. Ignored, the write
// fails with EFBIG ("File too large") instead, and the save fails as it would on a full disk:
// the old file is kept, and so are the user's edits. For the rest of the process.
namespace kirvo {

void FailWritesPastTheFileSizeLimit();

}  // namespace kirvo
