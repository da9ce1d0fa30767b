#pragma once
// The screen while a model is loaded: progress lines scrolling at the left (columns 1 to 55),
// the Memory box at the right, warning boxes over them and plain message lines among the
// progress lines. Every message waits for a key and keeps it in LastKey.
#include "model/ModelNotices.h"
#include "model/World.h"

namespace kirvo {

inline constexpr int kProgressRight = 55;

class LoadingScreen : public ModelNotices {
 public:
  explicit LoadingScreen(World& world) : world_(world) {}

  // Makes the progress area the text window (the cursor to its first line).
  void BeginRules() override;
  // 'Loading Rule "NAME"', then the Memory box redrawn with the figure. A frame reaches the
  // terminal now and then, so that a long load is seen as it goes.
  void RuleRead(std::string_view name, std::string_view memoryFigure) override;
  // Back to the whole screen, the cursor where the progress lines had come to.
  void EndRules() override;
  void Progress(std::string_view line) override;
  // The warning box at column 1, row 5, with the text written from column 4, row 7. The
  // screen is put back after the key.
  void Warning(WarningBoxShape shape, std::initializer_list<std::string_view> text) override;
  // Lines written at the cursor, in the window the caller set (the progress area while
  // loading).
  void Lines(std::initializer_list<std::string_view> lines) override;
  void Notice(std::initializer_list<std::string_view> lines) override;
  // The lines as code page 437 has them, "?" for a character it lacks.
  void Utf8Notice(std::initializer_list<std::string_view> lines) override;
  void FileTrouble(const FileError& error, std::string_view consequence) override;

 private:
  World& world_;
};

}  // namespace kirvo
