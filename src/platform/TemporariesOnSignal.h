#pragma once
// A program without a terminal of its own (a command-line run) still leaves no temporary file
// behind when it is interrupted, terminated or crashes: the handlers remove every listed
// temporary file, which is async-signal-safe, then hand the signal on to the action it had
// before (PassSignalOn), which ends the program. A signal ignored when the program started
// stays ignored (a run started with nohup goes on when its terminal hangs up), and a write
// past the file size limit fails as a write (FileSizeLimit) rather than ending the run.
namespace kirvo {

void RemoveTemporariesOnSignal();

}  // namespace kirvo
