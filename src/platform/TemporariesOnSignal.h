#pragma once
// A program without a terminal of its own (a command-line run) still leaves no temporary file
// behind when it is interrupted, terminated or crashes: the handlers remove every listed
// temporary file, then let the signal take its ordinary course.
namespace kirvo {

void RemoveTemporariesOnSignal();

}  // namespace kirvo
