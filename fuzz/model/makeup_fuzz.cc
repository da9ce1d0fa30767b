// NAME.MAK of any content: read with every check, then written. When neither the file nor
// the text written from it stops loading, the text read back is written the same again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzWorld.h"
#include "model/MakeupReader.h"
#include "model/MakeupWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kirvo;
  fuzz::FuzzWorld f;
  TextSource source(std::string_view(reinterpret_cast<const char*>(data), size));
  ReadMakeup(f.world, source, f.notices);
  const bool firstAborted = f.model.MakeupLoadAborted;
  const std::string text = MakeupText(f.world, f.notices);

  f.model.Release();
  TextSource again(text);
  ReadMakeup(f.world, again, f.notices);
  if (firstAborted || f.model.MakeupLoadAborted) return 0;
  if (MakeupText(f.world, f.notices) != text) std::abort();
  return 0;
}
