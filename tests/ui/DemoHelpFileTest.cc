// The help file shipped with the program, read by the viewer as the user sees it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestWorld.h"
#include "ui/HelpViewer.h"

namespace kirvo {
namespace {

using testing::TestWorld;

std::string DemoHelpFile() {
  std::ifstream in(std::string(KIRVO_SOURCE_DIR) + "/demo/kirvo.hlp", std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The topics of the file, each a list of lines (CR LF removed), the text before the first
// separator left out.
std::vector<std::vector<std::string>> Topics(const std::string& file) {
  std::vector<std::vector<std::string>> topics;
  size_t start = 0;
  while (start < file.size()) {
    size_t end = file.find("\r\n", start);
    if (end == std::string::npos) end = file.size();
    std::string line = file.substr(start, end - start);
    start = end + 2;
    if (line.find('\xE3') != std::string::npos) {
      topics.emplace_back();
    } else if (!topics.empty()) {
      topics.back().push_back(line);
    }
  }
  return topics;
}

TEST(DemoHelpFile, EveryTopicUpTo40IsThereInCrLfLinesThatFit) {
  const std::string file = DemoHelpFile();
  ASSERT_FALSE(file.empty());
  for (size_t i = 0; i < file.size(); ++i) {
    const bool lineEnd = file[i] == '\n' || file[i] == '\r';
    const bool crLf =
        file.compare(i, 2, "\r\n") == 0 || (i > 0 && file.compare(i - 1, 2, "\r\n") == 0);
    ASSERT_TRUE(!lineEnd || crLf) << "byte " << i;
  }
  const auto topics = Topics(file);
  ASSERT_EQ(topics.size(), 40u);
  for (size_t n = 0; n < topics.size(); ++n) {
    SCOPED_TRACE("topic " + std::to_string(n + 1));
    ASSERT_FALSE(topics[n].empty());
    for (const std::string& line : topics[n]) EXPECT_LE(line.size(), 77u) << line;
  }
}

// Each screen of the written topics must start at the top of the frame: a page longer than
// the window would have scrolled its first line away.
TEST(DemoHelpFile, WrittenTopicsFitTheirScreens) {
  const auto topics = Topics(DemoHelpFile());
  for (int topic : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13, 14, 15, 16, 18, 20, 21, 22,
                    23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40}) {
    SCOPED_TRACE("topic " + std::to_string(topic));
    const auto& lines = topics.at(topic - 1);
    std::vector<size_t> pageStarts = {0};
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find("Page 2") != std::string::npos) pageStarts.push_back(i);
    ASSERT_LE(pageStarts.size(), 2u);

    TestWorld t;
    t.dir.Write("kirvo.hlp", DemoHelpFile());
    t.session.HelpPage = topic;
    t.keys.Script(std::string(pageStarts.size(), ' '));

    ShowHelp(t.world);
    ASSERT_EQ(t.keys.KeysLeft(), 0u) << "one screen per page";
    const auto& screens = t.keys.ScreensAtKeys();
    for (size_t page = 0; page < pageStarts.size(); ++page) {
      // The second page starts below an empty row.
      const int row = page == 0 ? 2 : 3;
      std::string shown;
      for (int c = 2; c <= 78; ++c) shown += static_cast<char>(screens[page].At(c, row).ch);
      std::string first = lines[pageStarts[page]];
      while (!first.empty() && first.back() == ' ') first.pop_back();
      EXPECT_EQ(shown.substr(0, first.size()), first) << "page " << page + 1;
      EXPECT_EQ(screens[page].RowText(25).substr(0, 3), "╚");
    }
  }
}

// Topic 12 is shown without the frame, over the whole screen: all of it on one screen.
TEST(DemoHelpFile, TheUnframedTopicFitsTheWholeScreen) {
  const auto lines = Topics(DemoHelpFile()).at(11);
  TestWorld t;
  t.dir.Write("kirvo.hlp", DemoHelpFile());
  t.session.HelpPage = 12;
  t.session.HelpFramed = false;
  t.keys.Script(" ");
  ShowHelp(t.world);
  ASSERT_EQ(t.keys.KeysLeft(), 0u);
  const Screen& shown = t.keys.ScreensAtKeys().at(0);
  ASSERT_LE(lines.size(), 25u);
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    while (!line.empty() && line.back() == ' ') line.pop_back();
    EXPECT_EQ(shown.RowText(static_cast<int>(i) + 1).substr(0, line.size()), line)
        << "line " << i + 1;
  }
}

}  // namespace
}  // namespace kirvo
