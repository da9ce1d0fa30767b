/*
 * Writes one box row around the model's name, with the padding placed after the closing text.
 */
#include "editors/makeup/ModelNameRow.h"

#include <string>

namespace kirvo {

void WriteModelNameRow(World& world, std::string_view before, std::string_view after,
                       std::string_view end) {
  Console& con = world.console;
  // Cut before the padding is worked out: the difference below is unsigned and would wrap for a
  // longer name.
  const std::string_view name = world.catalogue.ModelName.view().substr(0, kMaxModelName);
  con.Write(before);
  con.WriteGlyphs(name);
  con.Write(after);
  con.Write(std::string(kMaxModelName - name.size(), ' '));
  con.WriteLine(end);
}

}  // namespace kirvo
