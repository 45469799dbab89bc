// The whole script when the viewer takes the mouse: clicks move the script
// on, the pointer and clicks drive the menu, and the mouse services scene
// runs its playground with both mouse states.

#include <gtest/gtest.h>

#include <memory>

#include "demo/demo.h"
#include "demo/demo_state.h"
#include "demo/scene_points.h"
#include "platform/page_cell.h"

namespace vxk::testing {
namespace {

constexpr std::uint16_t kLeft = 1, kRight = 2;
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

void AddOpeningPoints(ViewerScript& viewer, const PathChoice& path) {
  auto welcome = std::make_shared<platform::TextPage>();
  viewer.at(
      "welcome", 11, AnyScreen,
      [welcome](platform::Machine& m) {
        ExpectWelcomeScreen(Page(m.page()));
        *welcome = m.page();
      },
      path.next);
  viewer.at(
      "question", 17, Shows(10, 46, "10.00"),
      [](platform::Machine& m) { ExpectQuestionScreen(Page(m.page())); }, Press('y'));
  viewer.at(
      "answered", 17, Shows(16, 26, "Left mouse button to continue"),
      [](platform::Machine& m) {
        ExpectText(Page(m.page()), 16, 26, "Left mouse button to continue", 10);
        EXPECT_EQ(demo::State().useMouse, -1);
        EXPECT_EQ(demo::State().buttonCount, 3) << "from the driver's reset";
        EXPECT_EQ(demo::State().promptColumn, 26);
        EXPECT_EQ(m.mouseDriver().callCount(0x0000), 1u);
      },
      path.next);
  viewer.at(
      "welcome with the mouse prompt", 17, Shows(20, 24, "\xDD Left"),
      [welcome](platform::Machine& m) {
        const Page page(m.page());
        ExpectText(page, 20, 24, "\xDD Left mouse button to continue \xDE", 15);
        ExpectSameScreen(page, Page(*welcome), {{20, 24, 20, 56}});
        ExpectSameScreen(Page(demo::State().screenSlots[0]), Page(*welcome));
      },
      path.next);
}

void AddMouseMenuPoints(ViewerScript& viewer) {
  auto highlighted = [](int row) {
    return [row](const Page& p) { return p.attrAt(row, 31) == 107 && p.attrAt(8, 25) == 14; };
  };
  viewer.at(
      "menu", 52, Shows(17, 32, "\xDD  Vexkit Menu  \xDE"),
      [](platform::Machine& m) {
        EXPECT_EQ(m.mouseDriver().y(), 72) << "the pointer on the first item";
      },
      MoveTo(12, 31));
  // A jump of two rows moves the highlight by one item.
  viewer.at("menu, second item", 52, highlighted(11), nullptr, Click(kLeft));
  viewer.at(
      "item screen 2", 52, Shows(19, 31, "\xDD  Menu Item #2  \xDE"),
      [](platform::Machine& m) {
        ExpectText(Page(m.page()), 14, 28, "Any Button or Key to Exit", 49);
      },
      Click(kLeft));
  viewer.at(
      "menu, back on the second item", 52, highlighted(11),
      [](platform::Machine& m) {
        EXPECT_EQ(m.mouseDriver().y(), 80);
        EXPECT_EQ(m.mouseDriver().x(), 240);
      },
      MoveTo(12, 31));
  viewer.at("menu, third item", 52, highlighted(12), nullptr, MoveTo(13, 31));
  viewer.at("menu, last item", 52, highlighted(13), nullptr, Click(kLeft));
}

void AddPlaygroundPoints(ViewerScript& viewer) {
  viewer.at(
      "state #1", 58, Shows(25, 12, kDriverLine),
      [](platform::Machine& m) {
        const Page page(m.page());
        ExpectMouseServicesScreen(page);
        ExpectMouseServicesSlot(Page(demo::State().screenSlots[0]));
        ExpectText(page, 25, 12, kDriverLine, 30);
        ExpectText(page, 25, 68, std::string(12, '\xDC') + "\xDB", 30);
        ExpectBlankInside(page, {7, 14, 3, 18, 12, 0, 1}, 8, 8);
        ExpectCursorAt(m.mouseDriver(), 11, 22, kStateOneCursor);
        EXPECT_EQ(m.mouseDriver().limits(), kStateOneLimits);
      },
      Click(kRight));

  viewer.at(
      "state #2", 58, Shows(14, 50, "\xDD Row 11 - Col 59 \xDE"),
      [](platform::Machine& m) {
        ExpectText(Page(m.page()), 14, 50, "\xDD Row 11 - Col 59 \xDE", 12);
        ExpectCursorAt(m.mouseDriver(), 11, 59, kStateTwoCursor);
        EXPECT_EQ(m.mouseDriver().limits(), kStateTwoLimits);
        ExpectBlankInside(Page(m.page()), {7, 14, 3, 18, 12, 0, 1}, 8, 8);
      },
      Click(kLeft));
  viewer.at(
      "state #2 in pixels", 58, Shows(14, 50, "\xDD Y  80  -  X 464 \xDE"),
      [](platform::Machine& m) {
        ExpectText(Page(m.page()), 14, 50, "\xDD Y  80  -  X 464 \xDE", 12);
      },
      MoveTo(8, 45));
  viewer.at(
      "the read-out follows the pointer", 58, Shows(14, 50, "\xDD Y  56  -  X 352 \xDE"),
      [](platform::Machine& m) { ExpectCursorAt(m.mouseDriver(), 8, 45, kStateTwoCursor); },
      Click(kLeft));
  viewer.at("state #2 in rows and columns", 58, Shows(14, 50, "\xDD Row  8 - Col 45 \xDE"), nullptr,
            Click(kRight));

  viewer.at(
      "state #1 again", 58, Shows(8, 18, "Black Hole"),
      [](platform::Machine& m) {
        ExpectText(Page(m.page()), 8, 18, "Black Hole", 12);
        ExpectCursorAt(m.mouseDriver(), 11, 22, kStateOneCursor);
        EXPECT_EQ(m.mouseDriver().limits(), kStateOneLimits);
      },
      MoveTo(8, 20));
  viewer.at(
      "inside the black hole", 58, AnyScreen,
      [](platform::Machine& m) {
        EXPECT_FALSE(m.mouseDriver().overlay().visible) << "the cursor vanishes in the black hole";
        const auto& hole = m.mouseDriver().exclusion();
        EXPECT_TRUE(hole.active);
        EXPECT_EQ(hole.left, 104);
        EXPECT_EQ(hole.top, 48);
        EXPECT_EQ(hole.right, 240);
        EXPECT_EQ(hole.bottom, 64);
      },
      MoveTo(10, 25));
  viewer.at(
      "out of the black hole", 58, AnyScreen,
      [](platform::Machine& m) { ExpectCursorAt(m.mouseDriver(), 10, 25, kStateOneCursor); },
      Click(kRight));
  // State #2's own saved settings come back, the pointer where they left it.
  viewer.at(
      "state #2 again", 58, Shows(14, 50, "\xDD Row 11 - Col 59 \xDE"),
      [](platform::Machine& m) {
        ExpectCursorAt(m.mouseDriver(), 11, 59, kStateTwoCursor);
        EXPECT_EQ(m.mouseDriver().limits(), kStateTwoLimits);
      },
      Click(kLeft | kRight));
}

TEST(DemoRunWithMouse, ClicksAndThePointerDriveEveryScene) {
  HeadlessPc pc(true);
  ViewerScript viewer(pc);
  const PathChoice path = MousePath();

  AddOpeningPoints(viewer, path);
  AddFrameStylesPoints(viewer, path);
  AddShadowStylesPoints(viewer, path);
  AddMouseMenuPoints(viewer);
  AddMouseAnnouncementPoint(viewer, path);
  AddPlaygroundPoints(viewer);
  viewer.at(
      "mouse routines", 67, AnyScreen,
      [path](platform::Machine& m) {
        const Page page(m.page());
        ExpectRoutineList(page, path);
        ExpectText(page, 25, 12, kDriverLine, 30);
        EXPECT_FALSE(m.mouseDriver().overlay().visible) << "the play hides the cursor at its end";
      },
      path.next);
  AddClosingPoint(viewer, path);

  const int status = RunWatched(viewer, demo::RunDemo);

  ExpectScriptEnded(pc, status);
  EXPECT_EQ(pc.machine.mouseDriver().callCount(0x0000), 2u)
      << "reset at the answer and at the exit";
  EXPECT_FALSE(pc.machine.mouseDriver().cursorShown());
  EXPECT_EQ(pc.machine.mouseDriver().limits(), platform::MouseDriver::Limits{})
      << "the exit's reset brings back the driver's defaults";
}

}  // namespace
}  // namespace vxk::testing
