// The whole script on a PC without a mouse driver, driven by keys alone.

#include <gtest/gtest.h>

#include <memory>

#include "demo/demo.h"
#include "demo/demo_state.h"
#include "demo/scene_points.h"
#include "screen/console.h"

namespace vxk::testing {
namespace {

TEST(DemoRunWithoutMouse, EveryScreenByKeysAlone) {
  HeadlessPc pc(false);
  ViewerScript viewer(pc);
  const PathChoice path = KeyPath();
  auto welcome = std::make_shared<platform::TextPage>();

  viewer.at(
      "welcome", 11, AnyScreen,
      [welcome](platform::Machine& m) {
        ExpectWelcomeScreen(Page(m.page()));
        ExpectSameScreen(Page(m.page()), Page(demo::State().screenSlots[0]));
        *welcome = m.page();
      },
      path.next);
  // No question: its texts are read unseen, and the welcome screen is back.
  viewer.at(
      "welcome again", 17, AnyScreen,
      [welcome](platform::Machine& m) {
        ExpectSameScreen(Page(m.page()), Page(*welcome));
        EXPECT_EQ(demo::State().continuePrompt, "Press any key to continue");
        EXPECT_EQ(demo::State().promptColumn, 28);
        EXPECT_EQ(demo::State().useMouse, 0);
        EXPECT_EQ(demo::State().buttonCount, 0);
        EXPECT_EQ(demo::State().driverVersion, "");
      },
      path.next);
  AddFrameStylesPoints(viewer, path);
  AddShadowStylesPoints(viewer, path);

  AddKeyMenuPoints(viewer);
  AddMouseAnnouncementPoint(viewer, path);
  AddApologyPoints(viewer, path);
  AddClosingPoint(viewer, path);

  const int status = RunWatched(viewer, demo::RunDemo);

  ExpectScriptEnded(pc, status);
  EXPECT_EQ(screen::Console().cursorRow, 1);
  EXPECT_EQ(screen::Console().cursorColumn, 1);
  EXPECT_EQ(pc.machine.interruptsRaised(0x33), 0u) << "no driver, no driver call";
  // A pause of 0.33 seconds between the recalled screens (seen from the
  // viewer's side, give or take a few polls), three after the texts.
  for (int k = 1; k < 8; ++k) {
    const auto gap = Gap(viewer, "slot " + std::to_string(k), "slot " + std::to_string(k + 1));
    EXPECT_GE(gap, 30u) << "after slot " << k;
    EXPECT_LE(gap, 40u) << "after slot " << k;
  }
  EXPECT_GE(Gap(viewer, "three seconds", "back to slot 8"), 300u);
  EXPECT_LE(Gap(viewer, "three seconds", "back to slot 8"), 310u);
  EXPECT_GE(Gap(viewer, "fast", "pauses announced"), 200u);
  EXPECT_LE(Gap(viewer, "fast", "pauses announced"), 210u);
}

}  // namespace
}  // namespace vxk::testing
