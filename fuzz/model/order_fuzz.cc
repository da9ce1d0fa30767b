// NAME.ORD of any content against a small makeup: read, then written and read again, which
// must give the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzWorld.h"
#include "model/OrderFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kirvo;
  fuzz::FuzzWorld f;
  for (const char* name : {"A", "B", "LENITION", "SYNCOPE", "A_NAME_OF_TWENTY_CHR", "EMPTY_NOT"})
    f.model.InsertRuleSorted(f.model.NewRule(name));
  f.model.NumberRules();
  TextSource source(std::string_view(reinterpret_cast<const char*>(data), size));
  ReadOrder(f.world, source, f.notices);
  const std::string text = OrderText(f.model);

  f.model.ClearOrderLists();
  TextSource again(text);
  ReadOrder(f.world, again, f.notices);
  if (OrderText(f.model) != text) std::abort();
  return 0;
}
