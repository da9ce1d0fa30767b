#pragma once
// The last line of defence for the user's terminal: when the program crashes or ends through
// std::exit, the terminal is still put back as it was found. Everything needed is prepared
// beforehand, so the restore itself is two async-signal-safe calls (write and tcsetattr).
#include <termios.h>

namespace kirvo {

// From now on a crash signal or the program's exit restores `original` on fd and writes the
// session's leave sequence. Registers the exit hook on first use.
void ArmTerminalRestore(int fd, const termios& original);
// The terminal is being restored the ordinary way (or handed to a suspended shell). False
// when the exit hook has restored it already, and it must not be restored twice.
bool DisarmTerminalRestore();
// Restores now if armed, then disarms. Safe in a signal handler.
void RestoreTerminalNow();

// Handlers for the crash signals that restore the terminal, remove the temporary files being
// written (TemporaryFiles) and then let the crash take its course; RemoveCrashRestore gives the
// signals back their earlier handlers.
void InstallCrashRestore();
void RemoveCrashRestore();

}  // namespace kirvo
