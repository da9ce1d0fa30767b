// NAME.ALF records of any content: read, then written and read again, which must give the
// same table.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/AlphabetFile.h"
#include "model/DefaultAlphabet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kirvo;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Alphabet first;
  AlphabetRecordsRead read = ParseAlphabetRecords(bytes, first);
  if (read.records == 0) return 0;
  FillWorkingCopies(first);
  Alphabet second;
  ParseAlphabetRecords(AlphabetRecords(first, "F"), second);
  if (second.featmax != first.featmax) std::abort();
  for (int i = 0; i <= first.featmax; ++i) {
    if (!(second.table[i].values == first.table[i].values)) std::abort();
    if (i > 0 && !(second.table[i].name == first.table[i].name)) std::abort();
  }
  return 0;
}
