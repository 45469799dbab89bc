// How the mouse playground ends: which clicks end it, and what each path
// through it leaves behind.

#include <gtest/gtest.h>

#include <vector>

#include "demo/demo_state.h"
#include "demo/demo_texts.h"
#include "demo/scenes.h"
#include "demo/watch.h"
#include "mouse/mouse.h"
#include "platform/page_cell.h"
#include "screen/console.h"
#include "support/headless_pc.h"

namespace vxk::testing {
namespace {

using walkthrough::Click;
using walkthrough::MoveTo;
constexpr std::uint16_t kLeft = walkthrough::kLeftButton, kRight = walkthrough::kRightButton,
                        kMiddle = walkthrough::kMiddleButton;
constexpr auto kWithMouse = walkthrough::Path::WithMouse;

// The state the opening leaves when the viewer takes the mouse, with the
// reader at the mouse services scene's first item.
void MouseChosen() {
  demo::StartUp();
  demo::DemoState& s = demo::State();
  std::int16_t buttons = 0;
  mouse::MouseReset(buttons);
  s.buttonCount = buttons;
  mouse::MouseVersion(s.driverVersion);
  s.continuePrompt = std::string(demo::kMousePrompt);
  s.promptColumn = 26;
  s.useMouse = demo::kTrue;
  for (int item = 1; item <= 52; ++item) demo::ReadText();
  screen::SetColors(1, 1, 0);
  screen::ClearScreen();
}

// Runs the mouse services scene from that state.
int RunMouseServices(const Viewer& viewer) {
  return RunWatched(viewer, [] {
    MouseChosen();
    demo::MouseServicesScene();
  });
}

struct PlayCase {
  const char* name;
  std::vector<std::uint16_t> clicks;  // one per pass through the play, the last one ends it
  bool stateTwoShown;                 // the position read-out was printed
  bool blackHoleShown;                // state #1 came back, with its label and exclusion area
};

void PrintTo(const PlayCase& c, std::ostream* os) {
  *os << c.name;
}

class MousePlayground : public ::testing::TestWithParam<PlayCase> {};

TEST_P(MousePlayground, EndsOnlyOnALeftClickInStateOne) {
  const PlayCase& c = GetParam();
  HeadlessPc pc(true);
  Viewer viewer(pc.host);
  struct Seen {
    std::uint8_t edgeEnd = 0;
    int cursorRow = 0;
  };
  auto seen = std::make_shared<Seen>();

  viewer.at(PointOf(kWithMouse, "mouse-services-announced"));
  // Each click comes while the play is still on: a click that ended it too
  // soon leaves the next one waiting for a pass that never comes.
  for (std::uint16_t bits : c.clicks)
    viewer.at({"playing", walkthrough::AnyScreen(), Click(bits)}, {}, TextsRead(58));
  viewer.at(PointOf(kWithMouse, "mouse-routines"), [seen](platform::Machine& m) {
    seen->edgeEnd = platform::CellOnPage(m.page(), 14, 68).character;
    seen->cursorRow = screen::Console().cursorRow;
  });

  EXPECT_EQ(RunMouseServices(viewer), 0);

  EXPECT_EQ(demo::TextsRead(), 67);
  EXPECT_TRUE(pc.host.scriptDone());
  const auto& driver = pc.machine.mouseDriver();
  // The read-out's right bracket on window 5's edge, or the plain edge.
  EXPECT_EQ(seen->edgeEnd, c.stateTwoShown ? 0xDE : 0xDC);
  EXPECT_EQ(seen->cursorRow, c.stateTwoShown ? 15 : 1);
  EXPECT_EQ(driver.callCount(0x0017) > 0, c.blackHoleShown) << "state #1 restored";
  EXPECT_EQ(driver.callCount(0x0010) > 0, c.blackHoleShown) << "the black hole excluded";
  EXPECT_FALSE(driver.cursorShown());
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, MousePlayground,
    ::testing::Values(PlayCase{"LeftClickAtOnce", {kLeft}, false, false},
                      PlayCase{"MiddleClickIsIgnored", {kMiddle, kLeft}, false, false},
                      PlayCase{"BothButtonsInStateTwo", {kRight, kLeft | kRight}, true, true},
                      PlayCase{"LeftInStateTwoOnlySwitchesTheReadOut",
                               {kRight, kLeft, kMiddle, kRight, kLeft},
                               true,
                               true},
                      PlayCase{"RightClicksSwitchBackAndForth",
                               {kRight, kRight, kRight, kRight, kLeft},
                               true,
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

struct HoleCell {
  const char* name;
  int row, column;
  bool inside;  // rows 7 to 9, columns 14 to 31
};

void PrintTo(const HoleCell& c, std::ostream* os) {
  *os << c.name;
}

class MouseBlackHole : public ::testing::TestWithParam<HoleCell> {};

TEST_P(MouseBlackHole, HidesTheCursorOnlyOverTheHole) {
  const HoleCell& c = GetParam();
  HeadlessPc pc(true);
  Viewer viewer(pc.host);
  auto shown = std::make_shared<std::vector<bool>>();
  Point stateTwo = PointOf(kWithMouse, "mouse-state-2");
  stateTwo.act = Click(kRight);
  // Through the middle of the hole first: once the exclusion area has hidden
  // the cursor, only the play's own show brings it back.
  Point stateOneAgain = PointOf(kWithMouse, "mouse-state-1-again");
  stateOneAgain.act = MoveTo(8, 22);
  stateOneAgain.act.push_back(MoveTo(c.row, c.column).front());

  viewer.at(PointOf(kWithMouse, "mouse-services-announced"));
  viewer.at(PointOf(kWithMouse, "mouse-state-1"));
  viewer.at(stateTwo);
  viewer.at(stateOneAgain);
  pc.host.when(
      [shown](const platform::Machine& m) {
        shown->push_back(m.mouseDriver().overlay().visible);
        return shown->size() >= 40;
      },
      [](platform::Machine&) {});
  viewer.at({"looked", walkthrough::AnyScreen(), Click(kLeft)}, {}, TextsRead(58));
  viewer.at(PointOf(kWithMouse, "mouse-routines"));

  EXPECT_EQ(RunMouseServices(viewer), 0);

  ASSERT_EQ(shown->size(), 40u);
  // Every pass of the play, whichever of its polls the cursor is seen at.
  const std::vector<bool> settled(shown->begin() + 10, shown->end());
  EXPECT_EQ(settled, std::vector<bool>(settled.size(), !c.inside));
}

INSTANTIATE_TEST_SUITE_P(Cells, MouseBlackHole,
                         ::testing::Values(HoleCell{"TopLeftCorner", 7, 14, true},
                                           HoleCell{"BottomRightCorner", 9, 31, true},
                                           HoleCell{"AboveIt", 6, 14, false},
                                           HoleCell{"BelowIt", 10, 31, false},
                                           HoleCell{"LeftOfIt", 7, 13, false},
                                           HoleCell{"RightOfIt", 9, 32, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vxk::testing
