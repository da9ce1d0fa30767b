// Any help file, any topic, framed or not, any page length: the viewer must finish, wait only
// as often as the file asks, and put the screen, window and cursor back exactly.
//
// Input: byte 0 is the topic; byte 1 holds the framed flag (bit 0), the display type (bit 1),
// the help file being missing (bit 7) and, in bits 2 to 6, ScreenLines; the rest is the file.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/World.h"
#include "platform/DiskDirectory.h"
#include "platform/ScriptedBackend.h"
#include "ui/Box.h"
#include "ui/HelpViewer.h"

namespace {

const std::string& ScratchDirectory() {
  static const std::string path = [] {
    char tmpl[] = "/tmp/kirvo-help-fuzz-XXXXXX";
    if (mkdtemp(tmpl) == nullptr) std::abort();
    return std::string(tmpl);
  }();
  return path;
}

void WriteHelpFile(std::string_view bytes) {
  const std::string file = ScratchDirectory() + "/kirvo.hlp";
  int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) std::abort();
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) std::abort();
    done += static_cast<size_t>(n);
  }
  close(fd);
}

size_t Count(std::string_view text, std::string_view what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int topic = data[0];
  const uint8_t flags = data[1];
  const std::string_view file(reinterpret_cast<const char*>(data) + 2, size - 2);
  if (flags & 0x80) {
    unlink((ScratchDirectory() + "/kirvo.hlp").c_str());
  } else {
    WriteHelpFile(file);
  }

  kirvo::ScriptedBackend keys;
  // One wait per "Page 2" at most, one at the end of the topic, one for a missing file.
  const size_t waits = Count(file, "Page 2") + 2;
  for (size_t i = 0; i < waits; ++i) keys.Key(' ');
  kirvo::Console console(keys);
  kirvo::DiskDirectory directory(ScratchDirectory());
  kirvo::Session session;
  kirvo::ModelCatalogue catalogue;
  kirvo::Alphabet alphabet;
  kirvo::LoadedModel model;
  kirvo::World world{console, directory, session, catalogue, alphabet, model};
  session.HelpPage = topic;
  session.HelpFramed = flags & 1;
  session.ColourDisplay = flags & 2;
  session.ScreenLines = (flags >> 2) & 0x1F;

  console.Write("the screen under the help");
  console.SetWindow(10, 8, 70, 20);
  console.GotoXY(5, 3);
  const kirvo::Screen before = console.screen();
  const kirvo::TextWindow window = console.Window();
  const kirvo::Arena::Mark mark = model.arena.GetMark();

  kirvo::ShowHelp(world);  // ScriptExhausted escaping here is a fault: it aborts the run

  if (!(console.screen() == before) || !(console.Window() == window) || console.WhereX() != 5 ||
      console.WhereY() != 3 || kirvo::BoxIsOpen(world) || !(model.arena.GetMark() == mark))
    std::abort();
  return 0;
}
