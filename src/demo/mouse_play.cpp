#include "demo/mouse_play.h"

#include "demo/demo_state.h"
#include "vxk/colors.h"
#include "vxk/console.h"
#include "vxk/direct_video.h"
#include "vxk/mouse.h"

namespace vxk::demo {

namespace {

// The mouse routines' flag for text rows and columns, and for the driver's
// pixels.
constexpr std::int16_t kText = 1;
constexpr std::int16_t kPixels = 0;
// MouseReset's modes that save and restore the driver's settings.
constexpr std::int16_t kSaveStateOne = 2, kRestoreStateOne = 3;
constexpr std::int16_t kSaveStateTwo = 4, kRestoreStateTwo = 5;
// The cursors' characters: ▲ and ↑.
constexpr std::int16_t kTriangleUp = 30;
constexpr std::int16_t kArrowUp = 24;
// Where the cursor starts in each state: the window's middle column, under
// the black hole.
constexpr std::int16_t kStartRow = 11;

constexpr std::int16_t MiddleColumn(const WindowBox& box) {
  return static_cast<std::int16_t>(box.column + box.width / 2);
}

struct Clicks {
  std::int16_t left = 0, middle = 0, right = 0;
};

Clicks NextClick() {
  Clicks c;
  mouse::MouseClick(c.left, c.middle, c.right);
  return c;
}

// Confines the cursor to the inside of the window's frame.
void ConfineTo(const WindowBox& box) {
  mouse::MouseLimits(box.row + 1, box.column + 1, box.bottom() - 1, box.right() - 1, kText);
}

void SwitchState(std::int16_t restoreMode) {
  mouse::MouseVisible(0);
  mouse::MouseReset(restoreMode);
  mouse::MouseVisible(1);
}

bool InBlackHole(std::int16_t row, std::int16_t column) {
  return row >= kBlackHole.row && row <= kBlackHole.bottom() && column >= kBlackHole.column &&
         column <= kBlackHole.right();
}

// State #1 hides the cursor over the black hole, and only there.
void KeepBlackHole() {
  mouse::MouseExclude(kBlackHole.row, kBlackHole.column, kBlackHole.bottom(), kBlackHole.right(),
                      kText);
  std::int16_t row = 0, column = 0;
  mouse::MousePosition(row, column, kText);
  if (!InBlackHole(row, column)) mouse::MouseVisible(1);
}

}  // namespace

void ShowBlackHoleLabel() {
  constexpr std::string_view kLabel = "Black Hole";
  screen::PrtScrn(kLabel, kBlackHole.row + 1, kBlackHole.centredColumn(kLabel),
                  Attribute(kLightRed, kBlack));
}

void MousePlay() {
  DemoState& s = State();
  // State #1: confined to the left window, the light blue triangle on light grey.
  ConfineTo(kStateOneWindow);
  mouse::MouseLocate(kStartRow, MiddleColumn(kStateOneWindow), kText);
  mouse::MouseCursor(kLightBlue, kLightGrey, kTriangleUp);
  std::int16_t mode = kSaveStateOne;
  mouse::MouseReset(mode);
  mouse::MouseVisible(1);

  Clicks click;
  do {
    click = NextClick();
  } while (click.left == 0 && click.right == 0);

  if (click.right != 0) {
    // State #2: confined to the right window, the yellow arrow on black.
    ConfineTo(kStateTwoWindow);
    mouse::MouseLocate(kStartRow, MiddleColumn(kStateTwoWindow), kText);
    mouse::MouseCursor(kYellow, kBlack, kArrowUp);
    mode = kSaveStateTwo;
    mouse::MouseReset(mode);
    std::string_view picture = s.rowColPicture;
    std::int16_t positionMode = kText;
    Flag stateOne = kFalse;

    do {
      click = NextClick();
      if (stateOne == kTrue && click.right != 0) {
        SwitchState(kRestoreStateTwo);
        stateOne = kFalse;
      } else if (click.right != 0) {
        SwitchState(kRestoreStateOne);
        ShowBlackHoleLabel();
        stateOne = kTrue;
      }

      if (stateOne == kTrue) {
        KeepBlackHole();
      } else {
        if (click.left != 0) {
          if (positionMode == kPixels) {
            picture = s.rowColPicture;
            positionMode = kText;
          } else {
            picture = s.pixelPicture;
            positionMode = kPixels;
          }
        }
        std::int16_t first = 0, second = 0;
        mouse::MousePosition(first, second, positionMode);
        // On the bottom edge of the right window, like a title.
        screen::LocateCursor(kStateTwoWindow.bottom(), kStateTwoWindow.centredColumn(picture));
        screen::SetColors(kLightRed, kBlack);
        screen::PrintUsing(picture, {first, second});
      }
    } while (!(stateOne == kTrue && click.left != 0));
  }
  mouse::MouseVisible(0);
}

}  // namespace vxk::demo
