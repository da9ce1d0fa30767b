#pragma once
// What reading and writing the model files has to tell the user: the progress of loading, the
// loading checks, notices about the alphabet file and trouble with files. The model layer
// knows nothing of screens; the loading screen of the ui shows these, and a test can collect
// them. Every notice that asks for attention waits for a key before it returns.
#include <initializer_list>
#include <string_view>

#include "platform/Directory.h"

namespace kirvo {

// The shape of a warning box: how many blank lines stand between "WARNING:" and the last
// lines, and whether it says that loading must stop.
struct WarningBoxShape {
  int blankLines = 2;
  bool quitLine = false;  // "You must quit loading Makeup and edit the rule."
};

class ModelNotices {
 public:
  virtual ~ModelNotices() = default;

  // Reading the makeup: begins, one call for every rule as its reading starts, ends.
  virtual void BeginRules() = 0;
  virtual void RuleRead(std::string_view name, std::string_view memoryFigure) = 0;
  virtual void EndRules() = 0;
  // A line among the progress lines that asks for nothing ("Loading Order list.").
  virtual void Progress(std::string_view line) = 0;
  // A loading check in the warning box.
  virtual void Warning(WarningBoxShape shape, std::initializer_list<std::string_view> text) = 0;
  // A loading check written among the progress lines (a first line that starts with
  // "CAUTION:" shows that word blinking).
  virtual void Lines(std::initializer_list<std::string_view> lines) = 0;
  // A notice in a message box.
  virtual void Notice(std::initializer_list<std::string_view> lines) = 0;
  // The same for a notice in UTF-8, as the files written in it are quoted (NAME.MAP): a screen
  // shows what code page 437 has of it, a line of text all of it.
  virtual void Utf8Notice(std::initializer_list<std::string_view> lines) = 0;
  // A file that could not be read or written, and what the program does about it.
  virtual void FileTrouble(const FileError& error, std::string_view consequence) = 0;
};

}  // namespace kirvo
