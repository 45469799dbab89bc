#include <string>
#include <vector>

#include "menu/item_screens.h"
#include "menu/menu.h"
#include "menu/menu_layout.h"
#include "vxk/colors.h"
#include "vxk/console.h"
#include "vxk/direct_video.h"
#include "vxk/keys.h"
#include "vxk/mouse.h"
#include "vxk/program.h"
#include "vxk/text.h"
#include "vxk/window.h"

namespace vxk::menu {

namespace {

/// SHOWMENU, as the fatal error report names it.
constexpr screen::Module kShowMenu{"SHOWMENU", 0x1A00};
// MousePosition's and MouseLocate's flag for text rows and columns.
constexpr std::int16_t kText = 1;

// One call of the menu: its tables and the screen image of the drawn menu
// are made afresh for the call and kept until it returns.
class MenuRun {
 public:
  MenuRun()
      : items_(screen::WithArrayMemory([] {
          std::vector<screen::FixedString> items;
          items.reserve(kItemCount);
          for (std::string_view text : kItemTexts) items.emplace_back(kItemWidth, text);
          return items;
        })),
        rows_(screen::WithArrayMemory([] { return std::vector<std::int16_t>(kItemCount); })),
        image_(screen::WithArrayMemory(
            [] { return screen::FixedString(screen::kScreenImageBytes); })) {}

  void detectMouse() {
    std::int16_t present = 0;
    mouse::MouseStatus(present);
    mouse_ = present != 0;
  }

  // Draws the menu without any highlight and keeps that screen, so an item
  // screen is undone by one copy instead of a redraw.
  void drawMenu() {
    screen::SetColors(kWhite, kBlue);
    screen::ClearScreen();
    window::DoWindow(kMenuTop - 2, kMenuLeft - 5, kMenuHeight + 4, kMenuWidth + 10, kWhite, kRed, 5,
                     0, " Ombrasys ", 2);
    window::DoWindow(kMenuTop, kMenuLeft, kMenuHeight, kMenuWidth, kYellow, kBlack, 5, 0,
                     " Vexkit Menu ", 3);
    for (std::int16_t item = 1; item <= kItemCount; ++item) {
      rowOf(item) = static_cast<std::int16_t>(kMenuTop + 1 + item);
      drawItem(item, kNormalAttribute);
    }
    screen::PrtScrn("Scroll - Click or Enter", kMenuTop + kItemCount + 3, kMenuLeft + 4,
                    Attribute(kLightMagenta, kBlack));
    screen::PutScrn(image_);
  }

  void restoreMenu() { screen::GetScrn(image_); }

  // Moves the highlight until Enter or a left click and gives the item then
  // highlighted. Starts by drawing the highlight on `selection`.
  std::int16_t choose(std::int16_t selection) {
    std::int16_t pointerRow = 0, previousPointerRow = 0;
    if (mouse_) {
      mouse::MouseLocate(rowOf(selection), ItemColumn(), kText);
      previousPointerRow = rowOf(selection);
    }
    std::int16_t previousSelection = 0;
    for (;;) {
      std::int16_t left = 0, middle = 0, right = 0;
      if (mouse_) {
        mouse::MouseClick(left, middle, right);
        std::int16_t pointerColumn = 0;
        mouse::MousePosition(pointerRow, pointerColumn, kText);
      }
      const bool sameRow = pointerRow == previousPointerRow;
      const std::string key = screen::ReadKey();

      // One item per pass whatever the pointer's jump; upward wins. Keys wrap
      // round the ends, the pointer stops at them.
      if (key == keys::kUp || previousPointerRow > pointerRow) {
        --selection;
      } else if (key == keys::kDown || previousPointerRow < pointerRow) {
        ++selection;
      }
      if (selection == 0) selection = sameRow ? kItemCount : 1;
      if (selection == kItemCount + 1) selection = sameRow ? 1 : kItemCount;

      if (selection != previousSelection) {
        drawItem(selection, kHighlightAttribute);
        if (previousSelection >= 1) drawItem(previousSelection, kNormalAttribute);
      }
      previousPointerRow = pointerRow;
      previousSelection = selection;
      if (key == keys::kEnter || left != 0) return selection;
    }
  }

 private:
  std::int16_t& rowOf(std::int16_t item) { return rows_.at(static_cast<std::size_t>(item - 1)); }

  void drawItem(std::int16_t item, std::int16_t attribute) {
    screen::PrtScrn(items_.at(static_cast<std::size_t>(item - 1)).view(), rowOf(item), ItemColumn(),
                    attribute);
  }

  std::vector<screen::FixedString> items_;
  std::vector<std::int16_t> rows_;
  screen::FixedString image_;
  bool mouse_ = false;
};

}  // namespace

void ShowMenu() {
  screen::ModuleScope scope(kShowMenu);
  MenuRun menu;
  std::int16_t selection = 1;
  menu.detectMouse();
  menu.drawMenu();
  for (;;) {
    selection = menu.choose(selection);
    if (selection == kItemCount) return;  // the menu stays on the screen
    ShowItemScreen(selection);
    menu.restoreMenu();
  }
}

}  // namespace vxk::menu
