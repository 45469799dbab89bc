// The nine frame-style windows, saved one screen per slot, and the screens
// recalled fast and with pauses.

#include "demo/demo_state.h"
#include "demo/demo_texts.h"
#include "demo/scenes.h"
#include "vxk/colors.h"
#include "vxk/console.h"
#include "vxk/direct_video.h"
#include "vxk/tools.h"
#include "vxk/window.h"

namespace vxk::demo {

namespace {

constexpr float kRecallPause = 0.33f;

void ShowPrompt() {
  const DemoState& s = State();
  screen::PrtScrn(s.continuePrompt, 25, s.promptColumn, Attribute(kLightGreen, kBlack));
}

void Recall(int slot) {
  screen::GetScrn(State().screenSlots[static_cast<std::size_t>(slot)]);
}

// Draws the cascade down and back up, saving the screen after each window.
// Returns the column of the last window.
std::int16_t DrawAndSaveWindows() {
  DemoState& s = State();
  std::int16_t column = 0, frame = -1, slot = -1, background = kBlack, foreground = kWhite;
  for (std::int16_t row = 2; row <= 14; row += 3) {
    column += 6;
    ++background;
    ++frame;
    --foreground;
    window::DoWindow(row, column, 10, 20, foreground, background, frame, 0, "Window", 2);
    ++slot;
    screen::PutScrn(s.screenSlots[static_cast<std::size_t>(slot)]);
  }
  for (std::int16_t row = 11; row >= 2; row -= 3) {
    column += 6;
    ++background;
    ++frame;
    --foreground;
    if (frame == 6) frame = 1;
    if (foreground == kLightBlue) foreground = kYellow;
    window::DoWindow(row, column, 10, 20, foreground, background, frame, 0, "Vexkit", 3);
    if (slot < 8) {
      ++slot;
      screen::PutScrn(s.screenSlots[static_cast<std::size_t>(slot)]);
    }
  }
  return column;
}

}  // namespace

void FrameStylesScene() {
  const DemoState& s = State();
  screen::ClearScreen();
  window::DoWindow(8, 14, 9, 53, kLightMagenta, kBlack, 5, 3, s.continuePrompt, 3);
  for (std::int16_t row = 11; row <= 13; ++row) PrintNextCentred(row, Attribute(kWhite, kBlack));
  tools::Delay(60, 0);

  // Black until the menu sets its own colours.
  screen::SetColors(kBlack, kBlack, kBlack);
  screen::ClearScreen();
  const std::int16_t column = DrawAndSaveWindows();
  for (std::int16_t row = 3; row <= 9; ++row) {
    screen::PrtScrn(ReadText(), row, column + 2, Attribute(kWhite, kBlue));
  }
  ShowPrompt();
  tools::Delay(60, 0);

  window::DoWindow(9, 12, 7, 56, kWhite, kBlack, 5, 0, "", 3);
  for (std::int16_t row = 11; row <= 13; ++row) {
    PrintNextCentred(row, Attribute(kLightGreen, kBlack));
  }
  tools::Delay(60, 0);
  for (int slot = 7; slot >= 0; --slot) Recall(slot);
  for (std::int16_t row = 5; row <= 7; ++row) {
    screen::PrtScrn("*  Fast  *", row, 11, Attribute(kBlack, kBlue));
  }
  tools::Delay(2, 0);

  window::DoWindow(10, 12, 7, 56, kWhite, kBlack, 5, 0, s.continuePrompt, 3);
  for (std::int16_t row = 12; row <= 13; ++row) {
    PrintNextCentred(row, Attribute(kLightGreen, kBlack));
  }
  tools::Delay(60, 0);
  for (int slot = 1; slot <= 8; ++slot) {
    Recall(slot);
    tools::Delay(kRecallPause, 0);
  }
  screen::PrtScrn("Now a three", 5, 58, Attribute(kWhite, kBlue));
  screen::PrtScrn("second delay", 7, 58, Attribute(kWhite, kBlue));
  tools::Delay(3, 0);
  for (int slot = 8; slot >= 0; --slot) {
    Recall(slot);
    tools::Delay(kRecallPause, 0);
  }

  window::DoWindow(2, 6, 10, 20, kRed, kLightGrey, 5, 0, "Vexkit", 2);
  screen::PrtScrn("*  Next  *", 5, 11, Attribute(kBlack, kLightGrey));
  screen::PrtScrn("Shadow Styles", 7, 10, Attribute(kBlack, kLightGrey));
  ShowPrompt();
  tools::Delay(60, 0);
}

}  // namespace vxk::demo
