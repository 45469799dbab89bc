// The mouse services: the screen of the two mouse states, the playground (or
// the apology when the mouse is not in use), and the list of mouse routines.

#include "demo/demo_state.h"
#include "demo/demo_texts.h"
#include "demo/mouse_play.h"
#include "demo/scenes.h"
#include "screen/console.h"
#include "screen/direct_video.h"
#include "screen/text.h"
#include "tools/tools.h"
#include "window/window.h"

namespace vxk::demo {

namespace {

std::string DriverLine() {
  const DemoState& s = State();
  return screen::Join({s.leftBar, "Mouse Driver ver. ", s.driverVersion, "  -  ", "With",
                       screen::NumberText(s.buttonCount), " buttons installed", s.rightBar});
}

void Announcement() {
  window::DoWindow(9, 12, 7, 57, 13, 0, 5, 3, State().continuePrompt, 3);
  for (std::int16_t row = 11; row <= 12; ++row) screen::PrtScrn(ReadText(), row, 18, 15);
  tools::Delay(60, 0);
}

void MouseServicesScreen() {
  screen::ClearScreen();
  window::DoWindow(1, 1, 25, 80, 14, 1, 5, 0, "Vexkit", 2);
  window::DoWindow(2, 31, 3, 20, 15, 1, 1, 0, "", 0);
  screen::PrtScrn("Mouse Services", 3, 34, 31);
  window::DoWindow(5, 5, 10, 35, 12, 0, 5, 0, "Mouse State #1", 2);
  window::DoWindow(7, 14, 3, 18, 12, 0, 1, 0, "", 0);  // the black hole
  window::DoWindow(5, 42, 10, 35, 12, 0, 5, 0, "Mouse State #2", 2);
  window::DoWindow(16, 7, 6, 68, 3, 7, 5, 3, "", 0);
  for (std::int16_t row = 17; row <= 20; ++row) screen::PrtScrn(ReadText(), row, 10, 112);
}

// Without the mouse: the apology under the two mouse states.
void Apology() {
  screen::PrtScrn(kBlackHoleLabel, 8, 18, 12);
  window::DoWindow(21, 7, 4, 68, 12, 0, 1, 0, kKeyPrompt, 3);
  for (std::int16_t row = 22; row <= 23; ++row) PrintNextCentred(row, 14);
  tools::Delay(60, 0);
  screen::GetScrn(State().screenSlots[0]);
}

void RoutineList() {
  window::DoWindow(8, 12, 11, 56, 6, 0, 5, 0, State().continuePrompt, 3);
  for (std::int16_t row = 10; row <= 16; ++row) PrintNextCentred(row, row <= 11 ? 15 : 10);
  tools::Delay(60, 0);
}

}  // namespace

void MouseServicesScene() {
  DemoState& s = State();
  Announcement();
  // Built on both paths, shown only with the mouse in use.
  const std::string driverLine = DriverLine();
  const std::int16_t lineColumn = CentreColumn(driverLine);
  MouseServicesScreen();
  screen::PutScrn(s.screenSlots[0]);

  if (s.useMouse == s.trueValue) {
    screen::PrtScrn(driverLine, 25, lineColumn, 30);
    MousePlay();
    ReadText();  // the apology's two texts, not shown
    ReadText();
  } else {
    Apology();
  }
  RoutineList();
}

}  // namespace vxk::demo
