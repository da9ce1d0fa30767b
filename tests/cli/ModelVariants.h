#pragma once
// The demo model copied into a scratch directory, its files changed by plain text
// replacements, for the tests of messages and exit statuses.
#include <string>
#include <string_view>

#include "CommandFixture.h"

namespace kirvo::testing {

class DemoCopy {
 public:
  DemoCopy() { CopyFiles(DemoDirectory(), dir.Path()); }

  // Replaces the first `from` in the file by `to`.
  void Edit(std::string_view file, std::string_view from, std::string_view to) const {
    std::string text = dir.Read(file);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    dir.Write(file, text);
  }
  void Append(std::string_view file, std::string_view text) const {
    dir.Write(file, dir.Read(file) + std::string(text));
  }
  CommandResult Command(std::vector<std::string> args) const {
    args.insert(args.begin(), {"-C", dir.Path()});
    return Invoke(args);
  }

  ScratchDir dir;
};

}  // namespace kirvo::testing
