#pragma once
// The screen while the makeup and order are loaded: progress lines scrolling at the left
// (columns 1 to 55), the Memory box at the right, warning boxes over them and plain message
// lines among the progress lines. Every message waits for a key and keeps it in LastKey.
#include <initializer_list>
#include <string_view>

#include "model/World.h"

namespace kirvo {

inline constexpr int kProgressRight = 55;

struct WarningBoxShape {
  int blankLines = 2;     // blank lines between "WARNING:" and the last text lines
  bool quitLine = false;  // "You must quit loading Makeup and edit the rule."
};

// Makes the progress area the text window (the cursor to its first line).
void BeginLoadingScreen(World& world);
// Back to the whole screen, the cursor where the progress lines had come to.
void EndLoadingScreen(World& world);

// 'Loading Rule "NAME"', then the Memory box redrawn with the figure.
void ShowLoadingProgress(World& world, std::string_view ruleName, std::string_view memoryFigure);

// The warning box at column 1, row 5, with the text written from column 4, row 7. The screen
// is put back after the key.
void ShowWarningBox(World& world, WarningBoxShape shape,
                    std::initializer_list<std::string_view> text);

// Lines written at the cursor, in the window the caller set (the progress area while
// loading). A first line that starts with
// "CAUTION:" shows that word blinking.
void ShowPlainLines(World& world, std::initializer_list<std::string_view> lines);

}  // namespace kirvo
