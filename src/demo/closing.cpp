// The closing screen and the program's exit.

#include "demo/demo_state.h"
#include "demo/scenes.h"
#include "mouse/mouse.h"
#include "platform/interrupts.h"
#include "screen/console.h"
#include "screen/direct_video.h"
#include "screen/program.h"
#include "tools/tools.h"
#include "window/window.h"

namespace vxk::demo {

namespace {

std::uint16_t Word(std::uint8_t high, std::uint8_t low) {
  return static_cast<std::uint16_t>(high * 256 + low);
}

// Video firmware, scroll window down (function 07h): the whole 25 x 80 screen
// by its full height, so every cell becomes a blank in light grey on black.
void BlankScreenThroughFirmware() {
  const std::uint8_t ah = 7, al = 25, bh = 7, bl = 0, ch = 0, cl = 0, dh = 24, dl = 79;
  platform::RegBlock in, out;
  in.ax = Word(ah, al);
  in.bx = Word(bh, bl);
  in.cx = Word(ch, cl);
  in.dx = Word(dh, dl);
  std::int16_t videoInterrupt = 0x10;
  platform::CallInterrupt(videoInterrupt, in, out);
}

}  // namespace

void ClosingScene() {
  DemoState& s = State();
  screen::ClearScreen();
  window::DoWindow(1, 1, 25, 80, 15, 4, 5, 0, "Vexkit Demo", 2);
  window::DoWindow(3, 6, 21, 69, 15, 0, 5, 0, "", 3);
  screen::PrtScrn(s.noticeLine, 25, 25, 79);
  PrintNextCentred(5, 12);
  for (std::int16_t row = 7; row <= 19; ++row) PrintNextCentred(row, 14);
  screen::PrtScrn(s.continuePrompt, 21, s.promptColumn, 10);
  tools::Delay(90, 0);

  if (s.useMouse == s.trueValue) {
    std::int16_t mode = 0;  // a reset, which also hides the mouse cursor
    mouse::MouseReset(mode);
  }
  BlankScreenThroughFirmware();
  screen::EndProgram();
}

}  // namespace vxk::demo
