// The whole script with a mouse driver present when the viewer declines the
// mouse, or lets the question time out: keys drive every scene.

#include <gtest/gtest.h>

#include <memory>

#include "demo/demo.h"
#include "demo/demo_state.h"
#include "demo/demo_texts.h"
#include "demo/scene_points.h"
#include "screen/program.h"

namespace vxk::testing {
namespace {

// Calls that the waits make on their own whenever a driver is present: the
// enable request of every Delay and the position queries of every poll.
std::uint32_t CallsBesidesWaiting(const platform::MouseDriver& driver) {
  return driver.totalCalls() - driver.callCount(0x0003) - driver.callCount(0x0020);
}

struct NoAnswer {
  const char* name;
  ViewerScript::Act answer;                 // nullptr: the viewer never answers
  std::uint64_t shortestWait, longestWait;  // hundredths until the prompt shows
};

void PrintTo(const NoAnswer& a, std::ostream* os) {
  *os << a.name;
}

class DemoRunDeclined : public ::testing::TestWithParam<NoAnswer> {};

TEST_P(DemoRunDeclined, KeysDriveEveryScreenAndTheMouseIsLeftAlone) {
  HeadlessPc pc(true);
  ViewerScript viewer(pc);
  const PathChoice path = KeyPath();
  auto welcome = std::make_shared<platform::TextPage>();
  auto callsBefore = std::make_shared<std::uint32_t>(0);

  viewer.at(
      "welcome", 11, AnyScreen,
      [welcome](platform::Machine& m) {
        ExpectWelcomeScreen(Page(m.page()));
        *welcome = m.page();
      },
      path.next);
  viewer.at(
      "question", 17, Shows(10, 46, "10.00"),
      [](platform::Machine& m) { ExpectQuestionScreen(Page(m.page())); }, GetParam().answer);
  viewer.at(
      "answered", 17, Shows(16, 28, "Press any key to continue"),
      [](platform::Machine& m) {
        ExpectText(Page(m.page()), 16, 28, "Press any key to continue", 10);
        EXPECT_EQ(demo::State().useMouse, 0);
        EXPECT_EQ(demo::State().buttonCount, 0);
        EXPECT_EQ(demo::State().driverVersion, "10.00");
        EXPECT_EQ(m.mouseDriver().callCount(0x0000), 0u) << "no reset without the mouse chosen";
      },
      path.next);
  viewer.at(
      "welcome again", 17, [welcome](const Page& p) { return p.sameAs(Page(*welcome)); },
      [welcome](platform::Machine&) {
        ExpectSameScreen(Page(demo::State().screenSlots[0]), Page(*welcome));
      },
      path.next);
  AddFrameStylesPoints(viewer, path);
  AddShadowStylesPoints(viewer, path);
  AddKeyMenuPoints(viewer);
  AddMouseAnnouncementPoint(viewer, path);
  viewer.then(0, [callsBefore](platform::Machine& m) {
    *callsBefore = CallsBesidesWaiting(m.mouseDriver());
  });
  viewer.at(
      "apology", 60, AnyScreen,
      [](platform::Machine& m) {
        ExpectMouseServicesScreen(Page(m.page()));
        ExpectText(Page(m.page()), 8, 18, "Black Hole", 12);
        ExpectCentred(Page(m.page()), 22, demo::DemoText(59), 14);
      },
      path.next);
  viewer.at(
      "mouse routines", 67, AnyScreen,
      [path](platform::Machine& m) { ExpectRoutineList(Page(m.page()), path); }, path.next);
  AddClosingPoint(viewer, path);

  const int status = RunWatched(viewer, demo::RunDemo);

  EXPECT_EQ(status, 0);
  EXPECT_EQ(demo::TextsRead(), 81);
  EXPECT_TRUE(pc.host.scriptDone()) << pc.host.stepsLeft() << " steps of the viewer left";
  ExpectBlankedScreen(Page(pc.machine.page()));
  const auto& driver = pc.machine.mouseDriver();
  EXPECT_EQ(CallsBesidesWaiting(driver), *callsBefore)
      << "neither the mouse services scene nor the exit calls a mouse routine";
  EXPECT_EQ(driver.callCount(0x0000), 0u);
  const std::uint64_t wait = Gap(viewer, "question", "answered");
  EXPECT_GE(wait, GetParam().shortestWait);
  EXPECT_LE(wait, GetParam().longestWait);
}

INSTANTIATE_TEST_SUITE_P(Answers, DemoRunDeclined,
                         ::testing::Values(NoAnswer{"AnswerN", Press('n'), 0, 40},
                                           NoAnswer{"NoAnswerWithin30Seconds", nullptr, 2990,
                                                    3010}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vxk::testing
