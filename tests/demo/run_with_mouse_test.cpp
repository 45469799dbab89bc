// The whole script when the viewer takes the mouse: clicks move the script
// on, the pointer and clicks drive the menu, and the mouse services scene
// runs its playground with both mouse states.

#include <gtest/gtest.h>

#include <memory>

#include "demo/demo.h"
#include "demo/demo_state.h"
#include "demo/scene_looks.h"
#include "platform/page_cell.h"

namespace vxk::testing {
namespace {

const std::string kDriverLine = "\xDD Mouse Driver ver. 10.00  -  With 3 buttons installed \xDE";

// The driver draws its text cursor at (row, column) in the given masks.
void ExpectCursorAt(const platform::MouseDriver& driver, int row, int column,
                    std::uint16_t cursorMask) {
  const auto overlay = driver.overlay();
  EXPECT_TRUE(overlay.visible) << "the mouse cursor is shown";
  EXPECT_EQ(overlay.cellIndex, platform::CellIndex(row, column))
      << "expected at row " << row << ", column " << column;
  EXPECT_EQ(overlay.screenMask, 0u);
  EXPECT_EQ(overlay.cursorMask, cursorMask);
}

platform::MouseDriver::Limits Confined(int top, int left, int bottom, int right) {
  return {static_cast<std::int16_t>((left - 1) * 8), static_cast<std::int16_t>((right - 1) * 8),
          static_cast<std::int16_t>((top - 1) * 8), static_cast<std::int16_t>((bottom - 1) * 8)};
}

const platform::MouseDriver::Limits kStateOneLimits = Confined(6, 6, 13, 38);
const platform::MouseDriver::Limits kStateTwoLimits = Confined(6, 43, 13, 75);
constexpr std::uint16_t kStateOneCursor = 0x791E;  // light blue arrow up on white
constexpr std::uint16_t kStateTwoCursor = 0x0E18;  // yellow arrow up on black

void AddOpeningLooks(Looks& looks) {
  auto welcome = std::make_shared<platform::TextPage>();
  looks["welcome"] = [welcome](platform::Machine& m) {
    ExpectWelcomeScreen(Page(m.page()));
    *welcome = m.page();
  };
  looks["question"] = [](platform::Machine& m) { ExpectQuestionScreen(Page(m.page())); };
  looks["mouse-chosen"] = [](platform::Machine& m) {
    ExpectText(Page(m.page()), 16, 26, "Left mouse button to continue", 10);
    EXPECT_EQ(demo::State().useMouse, -1);
    EXPECT_EQ(demo::State().buttonCount, 3) << "from the driver's reset";
    EXPECT_EQ(demo::State().promptColumn, 26);
    EXPECT_EQ(m.mouseDriver().callCount(0x0000), 1u);
  };
  looks["welcome-mouse-prompt"] = [welcome](platform::Machine& m) {
    const Page page(m.page());
    ExpectText(page, 20, 24, "\xDD Left mouse button to continue \xDE", 15);
    ExpectSameScreen(page, Page(*welcome), {{20, 24, 20, 56}});
    ExpectSameScreen(Page(demo::State().screenSlots[0]), Page(*welcome));
  };
}

void AddMouseMenuLooks(Looks& looks) {
  looks["menu"] = [](platform::Machine& m) {
    EXPECT_EQ(m.mouseDriver().y(), 72) << "the pointer on the first item";
  };
  looks["menu-item-screen"] = [](platform::Machine& m) {
    ExpectText(Page(m.page()), 14, 28, "Any Button or Key to Exit", 49);
  };
  looks["menu-back-on-second-item"] = [](platform::Machine& m) {
    EXPECT_EQ(m.mouseDriver().y(), 80);
    EXPECT_EQ(m.mouseDriver().x(), 240);
  };
}

void AddPlaygroundLooks(Looks& looks) {
  looks["mouse-state-1"] = [](platform::Machine& m) {
    const Page page(m.page());
    ExpectMouseServicesScreen(page);
    ExpectMouseServicesSlot(Page(demo::State().screenSlots[0]));
    ExpectText(page, 25, 12, kDriverLine, 30);
    ExpectText(page, 25, 68, std::string(12, '\xDC') + "\xDB", 30);
    ExpectBlankInside(page, {7, 14, 3, 18, 12, 0, 1}, 8, 8);
    ExpectCursorAt(m.mouseDriver(), 11, 22, kStateOneCursor);
    EXPECT_EQ(m.mouseDriver().limits(), kStateOneLimits);
  };
  looks["mouse-state-2"] = [](platform::Machine& m) {
    ExpectText(Page(m.page()), 14, 50, "\xDD Row 11 - Col 59 \xDE", 12);
    ExpectCursorAt(m.mouseDriver(), 11, 59, kStateTwoCursor);
    EXPECT_EQ(m.mouseDriver().limits(), kStateTwoLimits);
    ExpectBlankInside(Page(m.page()), {7, 14, 3, 18, 12, 0, 1}, 8, 8);
  };
  looks["mouse-state-2-pixels"] = [](platform::Machine& m) {
    ExpectText(Page(m.page()), 14, 50, "\xDD Y  80  -  X 464 \xDE", 12);
  };
  // The read-out follows the pointer.
  looks["mouse-state-2-moved"] = [](platform::Machine& m) {
    ExpectCursorAt(m.mouseDriver(), 8, 45, kStateTwoCursor);
  };
  looks["mouse-state-1-again"] = [](platform::Machine& m) {
    ExpectText(Page(m.page()), 8, 18, "Black Hole", 12);
    ExpectCursorAt(m.mouseDriver(), 11, 22, kStateOneCursor);
    EXPECT_EQ(m.mouseDriver().limits(), kStateOneLimits);
  };
  looks["inside-black-hole"] = [](platform::Machine& m) {
    EXPECT_FALSE(m.mouseDriver().overlay().visible) << "the cursor vanishes in the black hole";
    const auto& hole = m.mouseDriver().exclusion();
    EXPECT_TRUE(hole.active);
    EXPECT_EQ(hole.left, 104);
    EXPECT_EQ(hole.top, 48);
    EXPECT_EQ(hole.right, 240);
    EXPECT_EQ(hole.bottom, 64);
  };
  looks["out-of-black-hole"] = [](platform::Machine& m) {
    ExpectCursorAt(m.mouseDriver(), 10, 25, kStateOneCursor);
  };
  // State #2's own saved settings come back, the pointer where they left it.
  looks["mouse-state-2-again"] = [](platform::Machine& m) {
    ExpectCursorAt(m.mouseDriver(), 11, 59, kStateTwoCursor);
    EXPECT_EQ(m.mouseDriver().limits(), kStateTwoLimits);
  };
}

TEST(DemoRunWithMouse, ClicksAndThePointerDriveEveryScene) {
  HeadlessPc pc(true);
  Viewer viewer(pc.host);
  const auto points = walkthrough::PointsOf(walkthrough::Path::WithMouse);
  Looks looks = SceneLooks(walkthrough::Path::WithMouse);
  AddOpeningLooks(looks);
  AddMouseMenuLooks(looks);
  AddPlaygroundLooks(looks);
  AddLook(looks, "mouse-routines", [](platform::Machine& m) {
    ExpectText(Page(m.page()), 25, 12, kDriverLine, 30);
    EXPECT_FALSE(m.mouseDriver().overlay().visible) << "the play hides the cursor at its end";
  });
  Watch(viewer, points, looks);

  const int status = RunWatched(viewer, demo::RunDemo);

  ExpectScriptEnded(pc, status);
  ExpectEveryWaitLasted(viewer, points, pc.host.elapsed());
  EXPECT_EQ(pc.machine.mouseDriver().callCount(0x0000), 2u)
      << "reset at the answer and at the exit";
  EXPECT_FALSE(pc.machine.mouseDriver().cursorShown());
  EXPECT_EQ(pc.machine.mouseDriver().limits(), platform::MouseDriver::Limits{})
      << "the exit's reset brings back the driver's defaults";
}

}  // namespace
}  // namespace vxk::testing
