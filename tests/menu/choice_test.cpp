// Choosing: the menu as drawn, the item screens and the way back, clicks,
// and leaving through the last item.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/menu.h"
#include "menu/menu_script.h"
#include "support/headless_pc.h"
#include "window/cp437_picture.h"

namespace vxk::menu {
namespace {

using namespace vxk::menu::testing;
using vxk::testing::HeadlessPc;
using vxk::testing::Lines;
using vxk::testing::Picture;

constexpr std::uint16_t kLeft = 1, kRight = 2, kMiddle = 4;

TEST(MenuTest, DrawsTheMenuAndHighlightsTheFirstItem) {
  HeadlessPc pc;
  pc.script().after(0.1, [](platform::Machine&) { throw LeaveMenu{}; });
  EXPECT_THROW(ShowMenu(), LeaveMenu);
  EXPECT_EQ(Picture(pc, 5, 19, 16, 43), Lines(R"(
                                           
 █▀▀▀▀▀▀▀▀▀▀▀▀▀▌  Ombrasys  ▐▀▀▀▀▀▀▀▀▀▀▀▀█ 
 █                                       █ 
 █    █▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀█    █ 
 █    █                             █    █ 
 █    █      Load a File            █    █ 
 █    █      Save a File            █    █ 
 █    █      View Instructions      █    █ 
 █    █      Exit Program           █    █ 
 █    █                             █    █ 
 █    █   Scroll - Click or Enter   █    █ 
 █    █                             █    █ 
 █    █▄▄▄▄▄▄▌  Vexkit Menu  ▐▄▄▄▄▄▄█    █ 
 █                                       █ 
 █▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄█ 
                                           
)"));
  struct Cell {
    int row, column;
    std::uint8_t attribute;
  };
  for (const Cell& c :
       {Cell{1, 1, 0x1F}, Cell{25, 80, 0x1F}, Cell{6, 20, 0x4F}, Cell{7, 22, 0x4F}, Cell{8, 25, 14},
        Cell{9, 30, 14}, Cell{10, 31, 107}, Cell{10, 49, 107}, Cell{10, 50, 14}, Cell{11, 31, 11},
        Cell{13, 49, 11}, Cell{15, 29, 13}, Cell{15, 51, 13}}) {
    EXPECT_EQ(pc.attrAt(c.row, c.column), c.attribute) << c.row << "," << c.column;
  }
}

struct ItemScreenCase {
  int item;
  std::uint8_t screenAttribute;
  int top, left, bottom, right;  // the window
  std::uint8_t corner, windowAttribute;
  std::string title;  // set into the bottom edge from column 31
  int shadowRow, shadowColumn;
  std::uint8_t shadowAttribute;
  std::uint8_t hintAttribute;
};

void PrintTo(const ItemScreenCase& c, std::ostream* os) {
  *os << "item " << c.item;
}

class ItemScreenTest : public ::testing::TestWithParam<ItemScreenCase> {};

// Each item screen shows its window and hint and waits for a key; then the
// menu comes back with the chosen item highlighted and the pointer on it.
TEST_P(ItemScreenTest, ShowsTheItemScreenAndComesBack) {
  const ItemScreenCase& c = GetParam();
  HeadlessPc pc;
  for (int i = 1; i < c.item; ++i) pc.script().after(0.1, Press(Down()));
  pc.script().after(0.1, Press(Enter())).after(0.5, [&](platform::Machine& m) {
    const auto cell = [&](int row, int column) { return AttributeAt(m, row, column); };
    EXPECT_EQ(cell(1, 1), c.screenAttribute);
    EXPECT_EQ(cell(25, 80), c.screenAttribute);
    EXPECT_EQ(pc.charAt(c.top, c.left), c.corner);
    EXPECT_EQ(cell(c.top, c.left), c.windowAttribute);
    EXPECT_EQ(cell(c.bottom, c.right), c.windowAttribute);
    EXPECT_EQ(cell(c.top + 1, c.left + 1), c.windowAttribute) << "the body";
    EXPECT_EQ(pc.textAt(c.bottom, 31, static_cast<int>(c.title.size())), c.title);
    EXPECT_EQ(pc.charAt(c.shadowRow, c.shadowColumn), 177);
    EXPECT_EQ(cell(c.shadowRow, c.shadowColumn), c.shadowAttribute);
    EXPECT_EQ(pc.textAt(14, 28, 25), "Any Button or Key to Exit");
    EXPECT_EQ(cell(14, 28), c.hintAttribute);
    EXPECT_EQ(Highlighted(m), 0);
  });
  int back = 0;
  std::int16_t pointerX = 0, pointerY = 0;
  pc.script()
      .character(0.5, 'q')
      .after(0.1,
             [&](platform::Machine& m) {
               back = Highlighted(m);
               pointerX = m.mouseDriver().x();
               pointerY = m.mouseDriver().y();
             })
      .after(0.05, [](platform::Machine&) { throw LeaveMenu{}; });
  EXPECT_THROW(ShowMenu(), LeaveMenu);
  EXPECT_EQ(back, c.item);
  EXPECT_EQ(pointerX, (31 - 1) * 8) << "pointer on column 31";
  EXPECT_EQ(pointerY, (9 + c.item - 1) * 8) << "pointer on row " << 9 + c.item;
  EXPECT_EQ(pc.attrAt(1, 1), 0x1F) << "the menu screen is back";
}

INSTANTIATE_TEST_SUITE_P(
    Items, ItemScreenTest,
    ::testing::Values(ItemScreenCase{1, 0x31, 11, 20, 17, 59, 201, 0x1E, "\xB5  Menu Item #1  \xC6",
                                     18, 22, 0x00, 31},
                      // The tinted shadows take the freshly cleared screen's colour.
                      ItemScreenCase{2, 0x51, 9, 20, 19, 59, 219, 0x30, "\xDD  Menu Item #2  \xDE",
                                     20, 18, 0x50, 49},
                      ItemScreenCase{3, 0x71, 6, 15, 22, 64, 219, 0x06, "\xDD  Menu Item #3  \xDE",
                                     23, 66, 0x70, 11}));

TEST(MenuTest, ItemScreenEndsOnAClickToo) {
  HeadlessPc pc;
  int back = 0;
  pc.script()
      .after(0.1, Press(Enter()))
      .click(0.5, kRight)
      .after(0.1, [&](platform::Machine& m) { back = Highlighted(m); })
      .after(0.05, [](platform::Machine&) { throw LeaveMenu{}; });
  EXPECT_THROW(ShowMenu(), LeaveMenu);
  EXPECT_EQ(back, 1);
}

// A left click anywhere chooses the highlighted item; the other buttons do
// nothing in the menu.
TEST(MenuTest, OnlyALeftClickChooses) {
  struct Case {
    std::uint16_t button;
    bool chooses;
  };
  for (const Case& c : {Case{kLeft, true}, Case{kRight, false}, Case{kMiddle, false}}) {
    HeadlessPc pc;
    std::uint8_t ground = 0;
    pc.script()
        .after(0.1, PointTo(10, 75))
        .mouseButtons(0.1, c.button)
        .mouseButtons(0.05, 0)
        .after(0.2, [&](platform::Machine& m) { ground = AttributeAt(m, 1, 1); })
        .after(0.05, [](platform::Machine&) { throw LeaveMenu{}; });
    EXPECT_THROW(ShowMenu(), LeaveMenu);
    EXPECT_EQ(ground, c.chooses ? 0x31 : 0x1F) << "button bits " << c.button;
  }
}

TEST(MenuTest, LastItemReturnsAtOnceAndLeavesTheMenu) {
  for (bool mouse : {false, true}) {
    HeadlessPc pc(mouse);
    pc.script().after(0.1, Press(Up())).after(0.1, Press(Enter()));
    ShowMenu();
    EXPECT_LE(pc.host.elapsed(), 25u) << "returned within a few polls of the Enter";
    EXPECT_EQ(Highlighted(pc.machine), 4);
    EXPECT_EQ(pc.textAt(13, 31, 19), " Exit Program      ");
    EXPECT_EQ(pc.charAt(17, 32), 221) << "the menu frame's title";
    EXPECT_EQ(pc.attrAt(1, 1), 0x1F);
  }
}

}  // namespace
}  // namespace vxk::menu
