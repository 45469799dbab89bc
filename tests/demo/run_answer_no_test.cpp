// The whole script with a mouse driver present when the viewer declines the
// mouse, or lets the question time out: keys drive every scene. Each wait
// ends on a key, or at its time limit when the viewer lets it run out.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "demo/demo.h"
#include "demo/demo_state.h"
#include "demo/scene_looks.h"

namespace vxk::testing {
namespace {

// Calls that the waits make on their own whenever a driver is present: the
// enable request of every Delay and the position queries of every poll.
std::uint32_t CallsBesidesWaiting(const platform::MouseDriver& driver) {
  return driver.totalCalls() - driver.callCount(0x0003) - driver.callCount(0x0020);
}

// How the viewer walks the answer-no path.
struct NoAnswer {
  const char* name;
  bool answers;           // answers the question with N; otherwise lets it time out
  bool waitsOut = false;  // lets every timed wait run to its end
  bool hurries = false;   // presses a key in every pause of the screen recall
};

// Long enough that a wait with a time limit would have ended on its own.
constexpr double kViewerPatience = 600;

std::vector<Point> PointsWalked(const NoAnswer& viewer) {
  std::vector<Point> points = walkthrough::PointsOf(walkthrough::Path::AnswerNo);
  for (Point& point : points) {
    if (point.name == "question" && !viewer.answers) point.act.clear();
    if (viewer.waitsOut && (point.endsAfter > 0 || point.name == "welcome")) point.act.clear();
    // The pauses of the recall are the points where the viewer does nothing.
    if (viewer.hurries && point.act.empty()) point.act = walkthrough::Press(' ');
  }
  return points;
}

void PrintTo(const NoAnswer& a, std::ostream* os) {
  *os << a.name;
}

class DemoRunDeclined : public ::testing::TestWithParam<NoAnswer> {};

TEST_P(DemoRunDeclined, KeysDriveEveryScreenAndTheMouseIsLeftAlone) {
  HeadlessPc pc(true);
  Viewer viewer(pc.host);
  const std::vector<Point> points = PointsWalked(GetParam());
  Looks looks = SceneLooks(walkthrough::Path::AnswerNo);
  auto welcome = std::make_shared<platform::TextPage>();
  auto callsBefore = std::make_shared<std::uint32_t>(0);
  looks["welcome"] = [welcome](platform::Machine& m) {
    ExpectWelcomeScreen(Page(m.page()));
    *welcome = m.page();
  };
  looks["question"] = [](platform::Machine& m) { ExpectQuestionScreen(Page(m.page())); };
  looks["mouse-declined"] = [](platform::Machine& m) {
    ExpectText(Page(m.page()), 16, 28, "Press any key to continue", 10);
    EXPECT_EQ(demo::State().useMouse, 0);
    EXPECT_EQ(demo::State().buttonCount, 0);
    EXPECT_EQ(demo::State().driverVersion, "10.00");
    EXPECT_EQ(m.mouseDriver().callCount(0x0000), 0u) << "no reset without the mouse chosen";
  };
  looks["welcome-again"] = [welcome](platform::Machine& m) {
    ExpectSameScreen(Page(m.page()), Page(*welcome));
    ExpectSameScreen(Page(demo::State().screenSlots[0]), Page(*welcome));
  };
  // From the announcement of the mouse services on, nothing calls the driver
  // but the waits.
  AddLook(looks, "mouse-services-announced", [callsBefore](platform::Machine& m) {
    *callsBefore = CallsBesidesWaiting(m.mouseDriver());
  });
  Watch(viewer, points, looks, [&viewer](const Point& point) {
    // The welcome waits for a key however long: the viewer gives one at last.
    if (GetParam().waitsOut && point.name == "welcome")
      viewer.then(kViewerPatience, [](platform::Machine& m) { m.keyboard().push({' ', 0}); });
  });

  const int status = RunWatched(viewer, demo::RunDemo);

  ExpectScriptEnded(pc, status);
  const auto& driver = pc.machine.mouseDriver();
  EXPECT_EQ(CallsBesidesWaiting(driver), *callsBefore)
      << "neither the mouse services scene nor the exit calls a mouse routine";
  EXPECT_EQ(driver.callCount(0x0000), 0u);
  ExpectEveryWaitLasted(viewer, points, pc.host.elapsed());
  if (GetParam().waitsOut) {
    EXPECT_GE(Gap(viewer, "welcome", "question"), kViewerPatience * 100);
    EXPECT_LE(Gap(viewer, "welcome", "question"), kViewerPatience * 100 + 10);
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, DemoRunDeclined,
                         ::testing::Values(NoAnswer{"AnswerN", true, false, true},
                                           NoAnswer{"NoAnswerWithin30Seconds", false},
                                           NoAnswer{"EveryWaitRunsOut", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vxk::testing
