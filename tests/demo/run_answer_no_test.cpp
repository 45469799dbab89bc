// The whole script with a mouse driver present when the viewer declines the
// mouse, or lets the question time out: keys drive every scene. Each wait
// ends on a key, or at its time limit when the viewer lets it run out.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "demo/demo.h"
#include "demo/demo_state.h"
#include "demo/scene_points.h"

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
  bool waitsOut = false;                    // the viewer lets every timed wait run to its end
  bool hurries = false;                     // the viewer presses a key in every pause of the recall
};

// Long enough that a wait with a time limit would have ended on its own.
constexpr double kViewerPatience = 600;

// The waits of the script from one point to the next, with their time
// limits in seconds (0: none). The pauses of the screen recall end on a key
// only from a viewer who hurries; the others from any viewer who answers.
struct TimedWait {
  std::string from, to;
  double seconds;
  bool recallPause = false;
};
std::vector<TimedWait> TimedWaits() {
  std::vector<TimedWait> waits = {
      {"welcome", "question", 0},
      {"answered", "welcome again", 30},
      {"welcome again", "frame styles announced", 60},
      {"frame styles announced", "nine windows", 60},
      {"nine windows", "fast recall announced", 60},
      {"fast recall announced", "fast", 60},
      {"fast", "pauses announced", 2, true},
      {"pauses announced", "slot 1", 60},
      {"slot 8", "three seconds", 0.33, true},
      {"three seconds", "back to slot 8", 3, true},
      {"back to slot 0", "shadow styles announced", 0.33, true},
      {"shadow styles announced", "shadow styles", 60},
      {"shadow styles", "summary", 60},
      {"summary", "menu announced", 60},
      {"menu announced", "menu", 60},
      {"mouse services announced", "apology", 60},
      {"apology", "mouse routines", 60},
      {"mouse routines", "closing", 60},
      {"closing", "end", 90},
  };
  for (int k = 1; k < 8; ++k) {
    waits.push_back({"slot " + std::to_string(k), "slot " + std::to_string(k + 1), 0.33, true});
    waits.push_back(
        {"back to slot " + std::to_string(k + 1), "back to slot " + std::to_string(k), 0.33, true});
  }
  waits.push_back({"back to slot 1", "back to slot 0", 0.33, true});
  return waits;
}

// A key ends an answerable wait: the viewer's pause and the few polls it
// takes the program to draw the next screen.
constexpr std::uint64_t kAnsweredAfter = 20, kAnsweredBy = 30;

void PrintTo(const NoAnswer& a, std::ostream* os) {
  *os << a.name;
}

class DemoRunDeclined : public ::testing::TestWithParam<NoAnswer> {};

TEST_P(DemoRunDeclined, KeysDriveEveryScreenAndTheMouseIsLeftAlone) {
  HeadlessPc pc(true);
  ViewerScript viewer(pc);
  PathChoice path = KeyPath();
  if (GetParam().waitsOut) path.next = nullptr;
  if (GetParam().hurries) path.hurry = Press(' ');
  auto welcome = std::make_shared<platform::TextPage>();
  auto callsBefore = std::make_shared<std::uint32_t>(0);

  viewer.at(
      "welcome", 11, AnyScreen,
      [welcome](platform::Machine& m) {
        ExpectWelcomeScreen(Page(m.page()));
        *welcome = m.page();
      },
      path.next);
  if (GetParam().waitsOut) viewer.then(kViewerPatience, Press(' ').steps.front());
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
  AddApologyPoints(viewer, path);
  AddClosingPoint(viewer, path);

  const int status = RunWatched(viewer, demo::RunDemo);
  const std::uint64_t end = pc.host.elapsed();

  ExpectScriptEnded(pc, status);
  const auto& driver = pc.machine.mouseDriver();
  EXPECT_EQ(CallsBesidesWaiting(driver), *callsBefore)
      << "neither the mouse services scene nor the exit calls a mouse routine";
  EXPECT_EQ(driver.callCount(0x0000), 0u);
  const std::uint64_t wait = Gap(viewer, "question", "answered");
  EXPECT_GE(wait, GetParam().shortestWait);
  EXPECT_LE(wait, GetParam().longestWait);

  for (const TimedWait& w : TimedWaits()) {
    const std::uint64_t gap =
        (w.to == "end" ? end : ReachedAt(viewer, w.to)) - ReachedAt(viewer, w.from);
    std::uint64_t shortest = static_cast<std::uint64_t>(w.seconds * 100);
    if (w.seconds == 0) shortest = static_cast<std::uint64_t>(kViewerPatience * 100);
    std::uint64_t longest = shortest + 10;
    if (w.recallPause ? GetParam().hurries : !GetParam().waitsOut) {
      shortest = kAnsweredAfter;
      longest = kAnsweredBy;
    }
    EXPECT_GE(gap, shortest) << "from \"" << w.from << "\" to \"" << w.to << "\"";
    EXPECT_LE(gap, longest) << "from \"" << w.from << "\" to \"" << w.to << "\"";
  }
  EXPECT_LE(Gap(viewer, "menu, last item", "mouse services announced"), kAnsweredBy)
      << "nothing waits between leaving the menu and the next scene";
}

INSTANTIATE_TEST_SUITE_P(Answers, DemoRunDeclined,
                         ::testing::Values(NoAnswer{"AnswerN", Press('n'), 0, 40, false, true},
                                           NoAnswer{"NoAnswerWithin30Seconds", nullptr, 2990, 3010},
                                           NoAnswer{"EveryWaitRunsOut", nullptr, 2990, 3010, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vxk::testing
