#include "menu/item_screens.h"

#include <array>
#include <string_view>

#include "screen/console.h"
#include "screen/direct_video.h"
#include "tools/tools.h"
#include "window/window.h"

namespace vxk::menu {

namespace {

struct ItemScreen {
  int screenBackground;
  std::int16_t row, column, height, width;
  std::int16_t foreground, background, frame, shadow;
  std::string_view title;
  std::int16_t hintAttribute;
};

// Each screen shows one frame and shadow style; the tinted shadows take
// their colour from the freshly cleared screen around the window.
constexpr std::array<ItemScreen, 3> kScreens{{
    {3, 11, 20, 7, 40, 14, 1, 2, 2, " Menu Item #1 ", 31},
    {5, 9, 20, 11, 40, 0, 3, 5, 3, " Menu Item #2 ", 49},
    {7, 6, 15, 17, 50, 6, 0, 5, 4, " Menu Item #3 ", 11},
}};

}  // namespace

void ShowItemScreen(std::int16_t item) {
  const ItemScreen& s = kScreens.at(static_cast<std::size_t>(item - 1));
  screen::SetColors(1, s.screenBackground);
  screen::ClearScreen();
  std::int16_t shadow = s.shadow;
  window::DoWindow(s.row, s.column, s.height, s.width, s.foreground, s.background, s.frame, shadow,
                   s.title, 3);
  screen::PrtScrn("Any Button or Key to Exit", 14, 28, s.hintAttribute);
  tools::Delay(0.0f, 0);
}

}  // namespace vxk::menu
