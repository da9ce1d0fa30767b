/*
 * Asks the world's directory whether it holds the named file.
 */
#include "ui/FileExists.h"

namespace kirvo {

bool FileExists(const World& world, std::string_view name) {
  return world.directory.FileExists(name);
}

}  // namespace kirvo
