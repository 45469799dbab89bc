// Moving the highlight: keys wrap round, the pointer moves one item per
// pass and stops at the ends, and upward movement wins.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/menu.h"
#include "menu/menu_script.h"
#include "support/headless_pc.h"

namespace vxk::menu {
namespace {

using namespace vxk::menu::testing;

struct SelectionCase {
  const char* name;
  bool mouse;
  std::vector<Step> steps;
  std::vector<int> highlights;  // at the start and after each step
};

void PrintTo(const SelectionCase& c, std::ostream* os) {
  *os << c.name;
}

class SelectionTest : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionTest, MovesTheHighlight) {
  const SelectionCase& c = GetParam();
  vxk::testing::HeadlessPc pc(c.mouse);
  std::vector<int> seen;
  const auto record = [&seen](platform::Machine& m) { seen.push_back(Highlighted(m)); };
  pc.script().after(0.1, record);
  for (const Step& step : c.steps) pc.script().after(0.1, step).after(0.05, record);
  pc.script().after(0.05, [](platform::Machine&) { throw LeaveMenu{}; });
  EXPECT_THROW(ShowMenu(), LeaveMenu);
  EXPECT_EQ(seen, c.highlights);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SelectionTest,
    ::testing::Values(SelectionCase{"Down wraps from the last item to the first",
                                    false,
                                    {Press(Down()), Press(Down()), Press(Down()), Press(Down())},
                                    {1, 2, 3, 4, 1}},
                      SelectionCase{"Up wraps from the first item to the last",
                                    false,
                                    {Press(Up()), Press(Up())},
                                    {1, 4, 3}},
                      SelectionCase{
                          "other keys are ignored",
                          false,
                          {Press({'a', 30}), Press({0, 75}), Press({0, 77}), Press({27, 1})},
                          {1, 1, 1, 1, 1}},
                      SelectionCase{"keys wrap with a pointer that stays still",
                                    true,
                                    {Press(Up()), Press(Down())},
                                    {1, 4, 1}}));

INSTANTIATE_TEST_SUITE_P(
    Pointer, SelectionTest,
    ::testing::Values(
        SelectionCase{"a jump of several rows moves one item", true, {PointTo(14)}, {1, 2}},
        SelectionCase{"one item per pass that sees movement, up as well as down",
                      true,
                      {PointTo(20), PointTo(21), PointTo(5)},
                      {1, 2, 3, 2}},
        SelectionCase{"stops at the last item",
                      true,
                      {PointTo(14), PointTo(17), PointTo(20), PointTo(23), PointTo(24)},
                      {1, 2, 3, 4, 4, 4}},
        SelectionCase{"stops at the first item", true, {PointTo(5)}, {1, 1}},
        SelectionCase{"sideways movement does nothing", true, {PointTo(10, 70)}, {1, 1}},
        SelectionCase{"Down on the last item, pointer still, wraps",
                      true,
                      {PointTo(14), PointTo(17), PointTo(20), PointTo(23), Press(Down())},
                      {1, 2, 3, 4, 4, 1}}));

// Key and movement must reach the same pass. Each pass asks the driver for
// its state twice, click then position, and the driver lets the host run
// before answering; the second ask of a pass is the odd-numbered one, so a
// step due then is seen by this pass's position read and key read.
TEST(SelectionTest, UpwardMovementWinsOverDownInTheSamePass) {
  vxk::testing::HeadlessPc pc;
  std::vector<int> seen;
  const auto record = [&seen](platform::Machine& m) { seen.push_back(Highlighted(m)); };
  pc.script()
      .after(0.1, Press(Down()))
      .after(0.05, Press(Down()))
      .after(0.05, record)
      .when([](const platform::Machine& m) { return m.mouseDriver().callCount(3) % 2 == 1; },
            [](platform::Machine& m) {
              m.keyboard().push(Down());
              m.mouseDriver().pointerMovedToCell(4, 31);
            })
      .after(0.05, record)
      .after(0.05, [](platform::Machine&) { throw LeaveMenu{}; });
  EXPECT_THROW(ShowMenu(), LeaveMenu);
  EXPECT_EQ(seen, (std::vector<int>{3, 2}));
}

}  // namespace
}  // namespace vxk::menu
