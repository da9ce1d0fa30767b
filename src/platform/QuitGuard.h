#pragma once
// What the program would lose by ending at once. A console backend that is asked to end the
// program (Ctrl+C, an interrupt signal) asks the guard installed on it first; without one it
// ends at once, as a terminal program does.
namespace kirvo {

class QuitGuard {
 public:
  virtual ~QuitGuard() = default;
  // Whether ending now would lose nothing. Asked wherever the request comes, even in the
  // middle of drawing, so it only looks.
  virtual bool NothingToLose() = 0;
  // Asked only where the program waits for a key, when NothingToLose said no: the guard may
  // draw over the screen and read keys (it gives the screen back). True: end now.
  virtual bool AskToQuit() = 0;
};

}  // namespace kirvo
