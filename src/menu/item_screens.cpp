#include "menu/item_screens.h"

#include <array>
#include <string_view>

#include "vxk/colors.h"
#include "vxk/console.h"
#include "vxk/direct_video.h"
#include "vxk/tools.h"
#include "vxk/window.h"

namespace vxk::menu {

namespace {

struct ItemScreen {
  Color screenBackground;
  std::int16_t row, column, height, width;
  Color foreground, background;
  std::int16_t frame, shadow;
  std::string_view title;
  std::int16_t hintAttribute;
};

// Each screen shows one frame and shadow style; the tinted shadows take
// their colour from the freshly cleared screen around the window.
constexpr std::array<ItemScreen, 3> kScreens{{
    {kCyan, 11, 20, 7, 40, kYellow, kBlue, 2, 2, " Menu Item #1 ", Attribute(kWhite, kBlue)},
    {kMagenta, 9, 20, 11, 40, kBlack, kCyan, 5, 3, " Menu Item #2 ", Attribute(kBlue, kCyan)},
    {kLightGrey, 6, 15, 17, 50, kBrown, kBlack, 5, 4, " Menu Item #3 ",
     Attribute(kLightCyan, kBlack)},
}};

}  // namespace

void ShowItemScreen(std::int16_t item) {
  const ItemScreen& s = kScreens.at(static_cast<std::size_t>(item - 1));
  screen::SetColors(kBlue, s.screenBackground);
  screen::ClearScreen();
  std::int16_t shadow = s.shadow;
  window::DoWindow(s.row, s.column, s.height, s.width, s.foreground, s.background, s.frame, shadow,
                   s.title, 3);
  screen::PrtScrn("Any Button or Key to Exit", 14, 28, s.hintAttribute);
  tools::Delay(0.0f, 0);
}

}  // namespace vxk::menu
