#pragma once
// Where messages go when there is no screen to show them on: a run started from the command
// line writes each as one plain line (stderr) in the order it was met, and never waits for a
// key. When a World has none, the screens show the messages as they always have.
#include <string_view>

namespace kirvo {

class MessageLines {
 public:
  virtual ~MessageLines() = default;
  // One message in UTF-8, without a line end: the words of a list in it as they were written.
  virtual void Line(std::string_view text) = 0;
};

}  // namespace kirvo
