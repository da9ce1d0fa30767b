/*
 * Warns that the makeup file was read only in part and says what saving will do about the rest.
 * Lines words the message from the record of the reading, and ShowUnreadMakeup repeats the box
 * until a key other than F1 is pressed. It returns nothing: a caller must look at unreadMakeup
 * itself to decide whether to save.
 */
#include "ui/UnreadMakeupBox.h"

#include <string>
#include <vector>

#include "model/ModelFiles.h"
#include "platform/Console.h"
#include "ui/HelpViewer.h"
#include "ui/MessageBox.h"

namespace kirvo {

namespace {

constexpr int kHelpTopic = 40;

std::vector<std::string> Lines(const World& world) {
  const UnreadMakeup& unread = world.model.unreadMakeup;
  const std::string file = ModelFileName(world.catalogue, ModelFile::kMakeup);
  std::vector<std::string> lines;
  if (unread.rulesRead == 0) {
    lines = {file + " could not be read, so no rule of it is in memory.",
             "It is not saved over: that would lose what it holds.",
             "Save the makeup under a new name."};
  } else {
    const std::size_t n = unread.rulesRead;
    lines = {"Only " + std::to_string(n) + (n == 1 ? " rule of " : " rules of ") + file +
                 (n == 1 ? " was" : " were") + " read: the reading stopped",
             std::string(unread.kept ? "after" : "in") + " rule \"" + unread.lastRule +
                 "\", and the file holds more."};
    if (unread.kept) {
      lines.insert(lines.end(), {"The rules that were not read are saved after those in",
                                 "memory, as the file has them."});
    } else {
      lines.insert(lines.end(), {file + " is not saved over: that would lose them.",
                                 "Save the makeup under a new name, or mend " + file,
                                 "with a text editor and choose the model again."});
    }
  }
  lines.push_back("(Press any key to continue.)");
  return lines;
}

}  // namespace

void ShowUnreadMakeup(World& world) {
  if (!world.model.unreadMakeup.any) return;
  // ShowMessage has closed its box by the time it returns, which matters because ShowHelp only
  // rings the bell while a box is open.
  while (ShowMessage(world, 0, 0, Lines(world)) == PcKey{0, scan::kF1}) {
    world.session.HelpPage = kHelpTopic;
    ShowHelp(world);
  }
}

}  // namespace kirvo
