// The mouse services: the screen of the two mouse states, the playground (or
// the apology when the mouse is not in use), and the list of mouse routines.

#include "demo/demo_state.h"
#include "demo/demo_texts.h"
#include "demo/mouse_play.h"
#include "demo/scenes.h"
#include "demo/window_box.h"
#include "vxk/colors.h"
#include "vxk/console.h"
#include "vxk/direct_video.h"
#include "vxk/text.h"
#include "vxk/tools.h"
#include "vxk/window.h"

namespace vxk::demo {

namespace {

std::string DriverLine() {
  const DemoState& s = State();
  return screen::Join({s.leftBar, "Mouse Driver ver. ", s.driverVersion, "  -  ", "With",
                       screen::NumberText(s.buttonCount), " buttons installed", s.rightBar});
}

void Announcement() {
  window::DoWindow(9, 12, 7, 57, kLightMagenta, kBlack, 5, 3, State().continuePrompt, 3);
  for (std::int16_t row = 11; row <= 12; ++row) {
    screen::PrtScrn(ReadText(), row, 18, Attribute(kWhite, kBlack));
  }
  tools::Delay(60, 0);
}

void MouseServicesScreen() {
  screen::ClearScreen();
  window::DoWindow(1, 1, 25, 80, kYellow, kBlue, 5, 0, "Vexkit", 2);
  window::DoWindow(2, 31, 3, 20, kWhite, kBlue, 1, 0, "", 0);
  screen::PrtScrn("Mouse Services", 3, 34, Attribute(kWhite, kBlue));
  DrawWindow(kStateOneWindow, kLightRed, kBlack, 5, 0, "Mouse State #1", 2);
  DrawWindow(kBlackHole, kLightRed, kBlack, 1, 0, "", 0);
  DrawWindow(kStateTwoWindow, kLightRed, kBlack, 5, 0, "Mouse State #2", 2);
  window::DoWindow(16, 7, 6, 68, kCyan, kLightGrey, 5, 3, "", 0);
  for (std::int16_t row = 17; row <= 20; ++row) {
    screen::PrtScrn(ReadText(), row, 10, Attribute(kBlack, kLightGrey));
  }
}

// Without the mouse: the apology under the two mouse states.
void Apology() {
  ShowBlackHoleLabel();
  window::DoWindow(21, 7, 4, 68, kLightRed, kBlack, 1, 0, kKeyPrompt, 3);
  for (std::int16_t row = 22; row <= 23; ++row) PrintNextCentred(row, Attribute(kYellow, kBlack));
  tools::Delay(60, 0);
  screen::GetScrn(State().screenSlots[0]);
}

void RoutineList() {
  window::DoWindow(8, 12, 11, 56, kBrown, kBlack, 5, 0, State().continuePrompt, 3);
  for (std::int16_t row = 10; row <= 16; ++row) {
    PrintNextCentred(row, Attribute(row <= 11 ? kWhite : kLightGreen, kBlack));
  }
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

  if (s.useMouse == kTrue) {
    // On the bottom edge of the whole-screen window, in its colours.
    screen::PrtScrn(driverLine, 25, lineColumn, Attribute(kYellow, kBlue));
    MousePlay();
    ReadText();  // the apology's two texts, not shown
    ReadText();
  } else {
    Apology();
  }
  RoutineList();
}

}  // namespace vxk::demo
