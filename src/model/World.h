#pragma once
// The small context every screen, loader and run receives: the console, the working
// directory and the state objects of the program. Built once by main() (or by a test).
#include "model/MessageLines.h"
#include "model/Model.h"
#include "platform/Console.h"
#include "platform/Directory.h"

namespace kirvo {

// The one saved screen of the pop-up boxes (boxes never nest): the screen and cursor as they
// were, and the mark of the model's arena taken when the box opened.
struct ScreenSaveArea {
  bool inUse = false;
  int refusedOpens = 0;  // boxes asked for while one was open, each with its own CloseBox
  TextWindow boxWindow;  // the open box's window, given back when a refused box closes
  Console::Snapshot snapshot;
  Arena::Mark heapMark;
};

struct World {
  Console& console;
  Directory& directory;
  Session& session;
  ModelCatalogue& catalogue;
  Alphabet& alphabet;
  LoadedModel& model;
  ScreenSaveArea saveArea{};
  // Set by a headless run: the engine's messages go there as lines instead of the screen.
  MessageLines* messageLines = nullptr;
};

}  // namespace kirvo
