#pragma once
// The terminal modes the program switches on for its session and off again at the end.
#include <string_view>

namespace kirvo {

// Alternate screen (saving the cursor and attributes), no autowrap (so the last cell of the
// screen can be written without scrolling), cursor hidden until the program shows it, xterm's
// modifyOtherKeys (Ctrl+Enter and friends become distinguishable) and metaSendsEscape (Alt
// arrives as an Esc prefix). The previous metaSendsEscape setting is saved by the terminal
// itself (XTSAVE) so that the end restores it rather than forcing it off.
inline constexpr std::string_view kEnterSession =
    "\x1b[?1049h\x1b[?7l\x1b[?25l\x1b[>4;1m\x1b[?1036s\x1b[?1036h";

// Undoes kEnterSession. The attributes are reset and the screen cleared last before leaving
// the alternate screen, so a terminal that takes "CSI > 4 m" for underline, or has no
// alternate screen at all, is still left clean.
inline constexpr std::string_view kLeaveSession =
    "\x1b[>4m\x1b[?1036r\x1b[0m\x1b[H\x1b[2J\x1b[?7h\x1b[?25h\x1b[?1049l";

}  // namespace kirvo
