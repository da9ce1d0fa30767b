#pragma once
// Messages of a run without a screen, as plain UTF-8 lines on a stream: the loading checks of
// the model, each with the file and the rule it concerns, and the cautions of the engine
// during a run. Nothing here waits for a key.
#include <cstdio>
#include <string>
#include <string_view>

#include "model/MessageLines.h"
#include "model/ModelNotices.h"
#include "model/World.h"

namespace kirvo {

// "FILE: text" for every line the engine says.
class PlainLines : public MessageLines {
 public:
  PlainLines(std::FILE* stream, std::string file) : stream_(stream), file_(std::move(file)) {}
  void Line(std::string_view utf8) override;

 private:
  std::FILE* stream_;
  std::string file_;
};

// "FILE: rule "NAME": warning: text" (or "error:" for a check that stops the loading, and for
// a file that cannot be read). Progress is not shown.
class PlainNotices : public ModelNotices {
 public:
  PlainNotices(World& world, std::FILE* stream) : world_(world), stream_(stream) {}

  int Warnings() const { return warnings_; }
  int Errors() const { return errors_; }

  void BeginRules() override;
  void RuleRead(std::string_view name, std::string_view memoryFigure) override;
  void EndRules() override;
  void Progress(std::string_view line) override;
  void Warning(WarningBoxShape shape, std::initializer_list<std::string_view> text) override;
  void Lines(std::initializer_list<std::string_view> lines) override;
  void Notice(std::initializer_list<std::string_view> lines) override;
  void Utf8Notice(std::initializer_list<std::string_view> lines) override;
  void FileTrouble(const FileError& error, std::string_view consequence) override;

 private:
  // What the texts of a notice are written in; the line written is UTF-8 either way.
  enum class Encoding { kCp437, kUtf8 };
  void Report(bool error, std::initializer_list<std::string_view> text,
              Encoding encoding = Encoding::kCp437);

  World& world_;
  std::FILE* stream_;
  enum class Stage { kAlphabet, kMakeup, kOrder } stage_ = Stage::kAlphabet;
  std::string rule_;  // the rule being read, while the makeup is read
  bool abortSeen_ = false;
  int warnings_ = 0;
  int errors_ = 0;
};

}  // namespace kirvo
