#pragma once
// The signals a terminal session acts on: interrupt, terminate and hang-up end the program,
// Ctrl+Z suspends it, continue and window-size changes redraw. Their handlers only record the
// signal and wake the backend's wait through a pipe; the backend does the work in its loop.
#include <csignal>
#include <string>

namespace kirvo {

class SignalRecorder {
 public:
  // One recorder per process: signal handlers cannot tell two apart.
  static bool Install(std::string& error);
  static void Remove();

  // Readable whenever a signal has been recorded since the last Drain.
  static int WakeDescriptor();
  // Cheap enough to ask on every key poll: no system call.
  static bool AnyPending();
  // Empties the wake pipe; call before Take so that no signal is missed.
  static void Drain();
  // True once per recorded signal of that number.
  static bool Take(int signo);
  // Whether the signal was ignored when the recorder was installed (then it stays ignored,
  // as a program started with nohup, or without job control, expects).
  static bool WasIgnored(int signo);
};

}  // namespace kirvo
