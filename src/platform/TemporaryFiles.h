#pragma once
// Every temporary file the program is writing, so that no way of ending leaves one behind: a
// return from main removes them through their owners, std::exit through an exit hook, an
// ending signal or a crash through its handler (or the terminal's end of the program). The
// list lives in fixed storage and is walked with async-signal-safe calls only. Only a run
// killed outright leaves its files, for a later run to remove (LeftoverTemporaries).
#include <optional>
#include <string>
#include <string_view>

namespace kirvo {

class TemporaryFiles {
 public:
  // More files than the program ever writes at once (a batch run writes four).
  static constexpr int kCapacity = 32;
  static constexpr int kLongestPath = 4096;

  struct Created {
    int fd = -1;
    int slot = -1;
    std::string path;
  };
  // Creates a new file from a mkstemp template ("...XXXXXX"), listed before it exists so that
  // no moment is left in which it could be missed. Registers the exit hook on first use.
  // Empty, with an errno value in `err`, when it cannot be made or the list is full.
  static std::optional<Created> Create(std::string_view pathTemplate, int& err);
  // The file has been renamed into place or removed by its owner.
  static void Forget(int slot);
  // Unlinks every listed file and empties the list. Safe in a signal handler.
  static void RemoveAllNow();
  static int Count();
};

}  // namespace kirvo
