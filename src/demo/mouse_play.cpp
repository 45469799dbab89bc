#include "demo/mouse_play.h"

#include "demo/demo_state.h"
#include "mouse/mouse.h"
#include "screen/console.h"
#include "screen/direct_video.h"

namespace vxk::demo {

namespace {

constexpr std::int16_t kText = 1;

struct Clicks {
  std::int16_t left = 0, middle = 0, right = 0;
};

Clicks NextClick() {
  Clicks c;
  mouse::MouseClick(c.left, c.middle, c.right);
  return c;
}

void SwitchState(std::int16_t restoreMode) {
  mouse::MouseVisible(0);
  mouse::MouseReset(restoreMode);
  mouse::MouseVisible(1);
}

// State #1 hides the cursor over the black hole, and only there.
void KeepBlackHole() {
  mouse::MouseExclude(7, 14, 9, 31, kText);
  std::int16_t row = 0, column = 0;
  mouse::MousePosition(row, column, kText);
  if (row < 7 || row > 9 || column < 14 || column > 31) mouse::MouseVisible(1);
}

}  // namespace

void MousePlay() {
  DemoState& s = State();
  // State #1: confined to the left window, the light blue arrow on white.
  mouse::MouseLimits(6, 6, 13, 38, kText);
  mouse::MouseLocate(11, 22, kText);
  mouse::MouseCursor(9, 7, 30);
  std::int16_t mode = 2;
  mouse::MouseReset(mode);
  mouse::MouseVisible(1);

  Clicks click;
  do {
    click = NextClick();
  } while (click.left == 0 && click.right == 0);

  if (click.right != 0) {
    // State #2: confined to the right window, the yellow arrow on black.
    mouse::MouseLimits(6, 43, 13, 75, kText);
    mouse::MouseLocate(11, 59, kText);
    mouse::MouseCursor(14, 0, 24);
    mode = 4;
    mouse::MouseReset(mode);
    std::string_view picture = s.rowColPicture;
    std::int16_t positionMode = 1;
    std::int16_t stateOne = s.falseValue;

    do {
      click = NextClick();
      if (stateOne == s.trueValue && click.right != 0) {
        SwitchState(5);
        stateOne = s.falseValue;
      } else if (click.right != 0) {
        SwitchState(3);
        screen::PrtScrn(kBlackHoleLabel, 8, 18, 12);
        stateOne = s.trueValue;
      }

      if (stateOne == s.trueValue) {
        KeepBlackHole();
      } else {
        if (click.left != 0) {
          if (positionMode == 0) {
            picture = s.rowColPicture;
            positionMode = 1;
          } else {
            picture = s.pixelPicture;
            positionMode = 0;
          }
        }
        std::int16_t first = 0, second = 0;
        mouse::MousePosition(first, second, positionMode);
        // On the bottom edge of the right window, like a title.
        screen::LocateCursor(14, 50);
        screen::SetColors(12, 0);
        screen::PrintUsing(picture, {first, second});
      }
    } while (!(stateOne == s.trueValue && click.left != 0));
  }
  mouse::MouseVisible(0);
}

}  // namespace vxk::demo
