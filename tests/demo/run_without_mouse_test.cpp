// The whole script on a PC without a mouse driver, driven by keys alone.

#include <gtest/gtest.h>

#include <memory>

#include "demo/demo.h"
#include "demo/demo_state.h"
#include "demo/demo_texts.h"
#include "demo/scene_looks.h"
#include "screen/console.h"

namespace vxk::testing {
namespace {

TEST(DemoRunWithoutMouse, EveryScreenByKeysAlone) {
  HeadlessPc pc(false);
  Viewer viewer(pc.host);
  const auto points = walkthrough::PointsOf(walkthrough::Path::WithoutMouse);
  Looks looks = SceneLooks(walkthrough::Path::WithoutMouse);
  auto welcome = std::make_shared<platform::TextPage>();
  looks["welcome"] = [welcome](platform::Machine& m) {
    ExpectWelcomeScreen(Page(m.page()));
    ExpectSameScreen(Page(m.page()), Page(demo::State().screenSlots[0]));
    *welcome = m.page();
  };
  // No question: its texts are read unseen, and the welcome screen is back.
  looks["welcome-again"] = [welcome](platform::Machine& m) {
    EXPECT_EQ(demo::TextsRead(), 17);
    ExpectSameScreen(Page(m.page()), Page(*welcome));
    EXPECT_EQ(demo::State().continuePrompt, "Press any key to continue");
    EXPECT_EQ(demo::State().promptColumn, 28);
    EXPECT_EQ(demo::State().useMouse, 0);
    EXPECT_EQ(demo::State().buttonCount, 0);
    EXPECT_EQ(demo::State().driverVersion, "");
  };
  Watch(viewer, points, looks);

  const int status = RunWatched(viewer, demo::RunDemo);

  ExpectScriptEnded(pc, status);
  ExpectEveryWaitLasted(viewer, points, pc.host.elapsed());
  EXPECT_EQ(screen::Console().cursorRow, 1);
  EXPECT_EQ(screen::Console().cursorColumn, 1);
  EXPECT_EQ(pc.machine.interruptsRaised(0x33), 0u) << "no driver, no driver call";
}

}  // namespace
}  // namespace vxk::testing
