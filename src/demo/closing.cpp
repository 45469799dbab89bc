// The closing screen and the program's exit.

#include "demo/demo_state.h"
#include "demo/scenes.h"
#include "demo/window_box.h"
#include "vxk/colors.h"
#include "vxk/console.h"
#include "vxk/direct_video.h"
#include "vxk/interrupts.h"
#include "vxk/mouse.h"
#include "vxk/pc_services.h"
#include "vxk/program.h"
#include "vxk/tools.h"
#include "vxk/window.h"

namespace vxk::demo {

namespace {

constexpr WindowBox kWholeScreen{1, 1, 25, 80};

// The video firmware scrolls the whole 25 x 80 screen (its rows and columns
// counted from 0) down by its full height, so every cell becomes a blank in
// light grey on black.
void BlankScreenThroughFirmware() {
  const std::uint8_t lines = 25, attribute = Attribute(kLightGrey, kBlack);
  const std::uint8_t top = 0, left = 0, bottom = 24, right = 79;
  mouse::RegBlock in, out;
  in.ax = AxFor(VideoFunction::ScrollDown, lines);
  in.bx = RegisterWord(attribute, 0);
  in.cx = RegisterWord(top, left);
  in.dx = RegisterWord(bottom, right);
  std::int16_t number = kVideoInterrupt;
  mouse::CallInterrupt(number, in, out);
}

}  // namespace

void ClosingScene() {
  DemoState& s = State();
  screen::ClearScreen();
  DrawWindow(kWholeScreen, kWhite, kRed, 5, 0, "Vexkit Demo", 2);
  window::DoWindow(3, 6, 21, 69, kWhite, kBlack, 5, 0, "", 3);
  screen::PrtScrn(s.noticeLine, kWholeScreen.bottom(), kWholeScreen.centredColumn(s.noticeLine),
                  Attribute(kWhite, kRed));
  PrintNextCentred(5, Attribute(kLightRed, kBlack));
  for (std::int16_t row = 7; row <= 19; ++row) PrintNextCentred(row, Attribute(kYellow, kBlack));
  screen::PrtScrn(s.continuePrompt, 21, s.promptColumn, Attribute(kLightGreen, kBlack));
  tools::Delay(90, 0);

  if (s.useMouse == kTrue) {
    std::int16_t mode = 0;  // a reset, which also hides the mouse cursor
    mouse::MouseReset(mode);
  }
  BlankScreenThroughFirmware();
  screen::EndProgram();
}

}  // namespace vxk::demo
