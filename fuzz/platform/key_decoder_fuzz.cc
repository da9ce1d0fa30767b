// Any bytes, arriving with any gaps in time, must decode without a crash, without growing
// memory, and must always settle: once time has passed, nothing is left half-read.
#include <cstdint>
#include <cstdlib>

#include "platform/terminal/KeyDecoder.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // The Esc delay and the time steps come from the end of the input, the bytes from its front.
  kirvo::KeyDecoder decoder(data[size - 1] % 61);
  uint64_t now = static_cast<uint64_t>(data[size - 2]) * 1000;
  std::size_t front = 0;
  std::size_t back = size - 2;
  while (front < back) {
    uint8_t byte = data[front++];
    uint8_t step = data[--back];
    // Mostly bytes of one read; now and then a pause, or time running backwards.
    if (step >= 200) now += static_cast<uint64_t>(step - 200) * 3;
    if (step == 199 && now > 50) now -= 50;
    decoder.Feed(byte, now);
    Check(decoder.PendingBytes() <= kirvo::KeyDecoder::kMaxSequenceBytes);
    Check(decoder.QueuedKeys() <= kirvo::KeyDecoder::kQueueCapacity);
    int wait = decoder.MillisecondsUntilTimeout(now);
    Check(wait >= -1 && wait <= 1000);
    if (step % 3 == 0) decoder.Tick(now);
    if (step % 4 == 0) {
      while (auto key = decoder.Next()) Check((key->ch == 0) == (key->scan != 0));
    }
  }
  decoder.Tick(now + 2000);
  Check(decoder.MillisecondsUntilTimeout(now + 2000) == -1);
  Check(decoder.PendingBytes() == 0);
  while (auto key = decoder.Next()) Check((key->ch == 0) == (key->scan != 0));
  return 0;
}
