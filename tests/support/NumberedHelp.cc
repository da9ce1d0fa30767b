/*
 * Writes a help file of numbered topics and reads back from a screen's text which topic is
 * showing.
 */
#include "support/NumberedHelp.h"

#include <string>

namespace kirvo::testing {

namespace {
constexpr std::string_view kTopic = "HELP TOPIC ";
}

void WriteNumberedHelpFile(const ScratchDir& dir) {
  std::string text = "opening lines\r\n";
  for (int n = 1; n <= kNumberedHelpTopics; ++n)
    text += "\xE3\r\n" + std::string(kTopic) + std::to_string(n) + "\r\n";
  dir.Write("kirvo.hlp", text);
}

int HelpTopicShown(const Screen& screen) {
  const std::string text = screen.Text();
  const std::size_t at = text.find(kTopic);
  if (at == std::string::npos) return 0;
  // Three characters are enough for topics up to 40; std::stoi stops at the first non-digit, so
  // "7" and a blank give 7.
  return std::stoi(text.substr(at + kTopic.size(), 3));
}

}  // namespace kirvo::testing
