// The four shadow styles, the summary of the routines used so far, and the menu.

#include "demo/demo_state.h"
#include "demo/demo_texts.h"
#include "demo/scenes.h"
#include "menu/menu.h"
#include "vxk/colors.h"
#include "vxk/console.h"
#include "vxk/direct_video.h"
#include "vxk/tools.h"
#include "vxk/window.h"

namespace vxk::demo {

namespace {

void ShadowStylesScreen() {
  screen::ClearScreen();
  window::DoWindow(1, 1, 25, 80, kLightBlue, kCyan, 5, 0, State().continuePrompt, 3);
  window::DoWindow(2, 21, 3, 38, kBlack, kLightGrey, 1, 0, "", 0);
  // Blue ground beside the right-hand windows, for their tinted shadows.
  window::DoWindow(6, 41, 18, 35, kBlue, kBlue, 0, 0, "", 0);
  PrintNextCentred(3, Attribute(kMagenta, kLightGrey));

  // The colour counter is the background and the frame style of a window; it
  // skips one after each row, so the second row uses red and magenta.
  std::int16_t shadow = 0, colour = kBlack;
  for (std::int16_t row = 7; row <= 16; row += 9) {
    for (std::int16_t column = 8; column <= 43; column += 35) {
      ++shadow;
      ++colour;
      window::DoWindow(row, column, 7, 30, kYellow, colour, colour, shadow, "", 0);
      for (std::int16_t textRow = row + 2; textRow <= row + 4; ++textRow) {
        screen::PrtScrn(ReadText(), textRow, column + 5, Attribute(kBlack, colour));
      }
    }
    ++colour;
  }
}

}  // namespace

void ShadowStylesScene() {
  DemoState& s = State();
  ShadowStylesScreen();
  screen::PutScrn(s.screenSlots[0]);
  tools::Delay(60, 0);

  window::DoWindow(8, 9, 10, 62, kYellow, kBlack, 5, 0, s.continuePrompt, 3);
  for (std::int16_t row = 10; row <= 14; ++row) {
    PrintNextCentred(row, Attribute(row <= 11 ? kWhite : kLightGreen, kBlack));
  }
  tools::Delay(60, 0);
  screen::GetScrn(s.screenSlots[0]);

  window::DoWindow(11, 12, 6, 57, kLightCyan, kBlack, 5, 0, s.continuePrompt, 3);
  for (std::int16_t row = 13; row <= 14; ++row) {
    screen::PrtScrn(ReadText(), row, 18, Attribute(kWhite, kBlack));
  }
  tools::Delay(60, 0);

  menu::ShowMenu();
  // The mouse services scene starts on a blank blue screen.
  screen::SetColors(kBlue, kBlue, kBlack);
  screen::ClearScreen();
}

}  // namespace vxk::demo
