#pragma once
// The readers of a FIFO and of a pipe, open before anything is written to them: a writer then
// opens and writes without waiting (for as much as the system buffers), and the test reads
// afterwards, on one thread.
#include <string>

namespace kirvo::testing {

class StreamReaders {
 public:
  // Makes the FIFO at the path.
  explicit StreamReaders(const std::string& fifoPath);
  ~StreamReaders();
  StreamReaders(const StreamReaders&) = delete;
  StreamReaders& operator=(const StreamReaders&) = delete;

  int FifoReader() const { return fifoReader_; }
  int PipeReader() const { return pipe_[0]; }
  int PipeWriter() const { return pipe_[1]; }
  // What is waiting at the reader, up to `most` bytes.
  static std::string Take(int reader, std::size_t most);

 private:
  int fifoReader_ = -1;
  int pipe_[2] = {-1, -1};
};

}  // namespace kirvo::testing
