// When a host shows the page and how it waits, poll by poll: whole frames
// only, no rest while the program has something to answer, and a wait for
// input alone that needs no timer.

#include "platform/poll_pacer.h"

#include <gtest/gtest.h>

#include "platform/machine.h"
#include "platform/page_cell.h"
#include "vxk/pc_services.h"

namespace vxk::platform {
namespace {

using Kind = PollPacer::Rest::Kind;
constexpr int kSettling = PollPacer::kSettlingPolls;

class NoHost : public Host {
 public:
  std::uint32_t clockHundredths() override { return 0; }
  void poll(Machine&) override {}
};

class PollPacerTest : public ::testing::Test {
 protected:
  // One poll of the program at the current time; `clock` when it is a read
  // of the clock.
  void poll(bool input = false, bool clock = false) {
    if (clock) machine_.timeOfDay();
    pacer_.observe(machine_, now_, input);
  }
  // Polls until the page counts as drawn, and shows it.
  void settle() {
    for (int i = 0; i <= kSettling; ++i) poll();
    ASSERT_TRUE(pacer_.frameDue(now_));
    pacer_.frameShown();
  }
  void draw(int cell, char c) {
    SetCell(machine_.page(), cell, {static_cast<std::uint8_t>(c), 0x1E});
  }

  NoHost host_;
  Machine machine_{host_};
  PollPacer pacer_;
  PollPacer::Millis now_ = 5000;
};

// The menu comes back from an item screen: its screen restored, then a
// click, a position and a key asked for, and only then its highlight drawn.
// The restored screen without the highlight is never a frame.
TEST_F(PollPacerTest, ADrawingThatSpansPollsIsShownOnceItHoldsStill) {
  settle();
  draw(0, 'M');  // the screen restored
  for (int pass = 0; pass < 3; ++pass) {
    poll();
    EXPECT_FALSE(pacer_.frameDue(now_)) << "poll " << pass;
    EXPECT_EQ(pacer_.rest(now_).kind, Kind::None) << "poll " << pass;
  }
  draw(10, 'H');  // the highlight
  for (int quiet = 0; quiet < kSettling; ++quiet) {
    poll();
    EXPECT_FALSE(pacer_.frameDue(now_)) << "quiet poll " << quiet;
    EXPECT_EQ(pacer_.rest(now_).kind, Kind::None) << "quiet poll " << quiet;
  }
  poll();
  EXPECT_TRUE(pacer_.frameDue(now_));
  EXPECT_NE(pacer_.rest(now_).kind, Kind::None) << "the program waits";
  pacer_.frameShown();
  poll();
  EXPECT_FALSE(pacer_.frameDue(now_)) << "nothing new to show";
}

TEST_F(PollPacerTest, AProgramThatNeverStopsDrawingStillShowsProgress) {
  settle();
  const PollPacer::Millis start = now_;
  for (int step = 0; now_ - start < PollPacer::kLongestUnshown; ++step) {
    draw(step % 80, static_cast<char>('a' + step % 26));
    poll();
    EXPECT_FALSE(pacer_.frameDue(now_)) << "after " << now_ - start << " ms";
    now_ += 3;
  }
  draw(0, '!');
  poll();
  EXPECT_TRUE(pacer_.frameDue(now_)) << "after " << now_ - start << " ms";
}

TEST_F(PollPacerTest, NoRestRightAfterInput) {
  settle();
  poll(true);
  for (int i = 0; i < kSettling - 1; ++i) {
    EXPECT_EQ(pacer_.rest(now_).kind, Kind::None) << "poll " << i << " after the key";
    poll();
  }
  EXPECT_EQ(pacer_.rest(now_).kind, Kind::None);
  poll();
  EXPECT_NE(pacer_.rest(now_).kind, Kind::None) << "the key changed nothing: the program waits";

  pacer_.inputDuringRest(now_);  // input that ended a rest counts the same
  poll();
  EXPECT_EQ(pacer_.rest(now_).kind, Kind::None);
}

// The menu's pass asks for a click, then the position, then a key; a click
// comes as a press and its release at once, into whichever of those polls
// rested. Each button state is reported to two queries, and the click is
// complete when the release has been seen by the click's query: no poll
// rests before the pass that saw it is over and the menu can answer.
TEST(PollPacerClicks, NoRestUntilTheProgramHasSeenTheClick) {
  for (int restedAt = 0; restedAt < 3; ++restedAt) {
    SCOPED_TRACE("the click came in poll " + std::to_string(restedAt) + " of the pass");
    NoHost host;
    Machine machine(host);
    PollPacer pacer;
    MouseDriver& driver = machine.mouseDriver();
    const auto query = [&] {
      CpuRegisters regs;
      regs.ax = AxFor(MouseFunction::PositionAndButtons);
      driver.handle(regs);
      return regs.bx;
    };
    std::uint16_t latch = 0;
    bool clicked = false, came = false;
    for (int poll = 0; poll < 60 && !(clicked && poll % 3 == 0); ++poll) {
      const int phase = poll % 3;
      pacer.observe(machine, 1000, false);
      if (!came && poll >= 30 && phase == restedAt) {
        ASSERT_NE(pacer.rest(1000).kind, Kind::None) << "the menu waits";
        driver.buttonsChanged(1);
        driver.buttonsChanged(0);
        pacer.inputDuringRest(1000);
        came = true;
      } else if (came) {
        ASSERT_EQ(pacer.rest(1000).kind, Kind::None) << "poll " << poll;
      }
      if (phase == 0) {  // the click
        const std::uint16_t now = query();
        if (now != 0) latch = now;
        if (latch != now) clicked = true;
      } else if (phase == 1) {  // the position
        query();
      }
    }
    EXPECT_TRUE(clicked);
  }
}

// A program that does not ask for the buttons (it waits for a key) is no
// reason to stay awake, whatever the driver holds.
TEST_F(PollPacerTest, ButtonChangesNobodyAsksForDoNotKeepItAwake) {
  settle();
  machine_.mouseDriver().buttonsChanged(2);
  poll(true);
  for (int i = 0; i <= kSettling; ++i) poll();
  EXPECT_NE(pacer_.rest(now_).kind, Kind::None);
}

TEST_F(PollPacerTest, AWaitForInputAloneNeedsNoTimer) {
  settle();
  for (int i = 0; i < PollPacer::kUntimedAfter; ++i) poll();
  EXPECT_EQ(pacer_.rest(now_).kind, Kind::UntilInput);
  poll(false, true);
  EXPECT_EQ(pacer_.rest(now_), (PollPacer::Rest{Kind::For, 10}))
      << "a read of the clock makes it a timed wait again";

  // A loop that reads the clock only every few polls waits for a time.
  for (int i = 0; i < 100; ++i) {
    poll(false, i % 5 == 0);
    ASSERT_EQ(pacer_.rest(now_).kind, Kind::For) << "poll " << i;
  }
  // So does one that keeps changing the page.
  for (int i = 0; i < 100; ++i) {
    draw(0, static_cast<char>('a' + i % 26));
    for (int quiet = 0; quiet <= kSettling; ++quiet) poll();
    ASSERT_NE(pacer_.rest(now_).kind, Kind::UntilInput) << "change " << i;
    pacer_.frameShown();
  }
}

TEST_F(PollPacerTest, TimedWaitsRestLongerOnceQuiet) {
  draw(0, 'x');
  for (int i = 0; i <= kSettling; ++i) poll(false, true);
  const PollPacer::Millis quietSince = now_;
  EXPECT_EQ(pacer_.rest(now_), (PollPacer::Rest{Kind::For, Resting::kIdleWait}));
  now_ = quietSince + Resting::kRestAfter;
  poll(false, true);
  EXPECT_EQ(pacer_.rest(now_), (PollPacer::Rest{Kind::For, Resting::kRestingWait}));
  now_ = quietSince + Resting::kDeepRestAfter;
  poll(false, true);
  EXPECT_EQ(pacer_.rest(now_), (PollPacer::Rest{Kind::For, Resting::kDeepRestWait}));
}

TEST_F(PollPacerTest, AScreenLostIsDrawnAgainAtOnceWhenTheProgramWaits) {
  settle();
  for (int i = 0; i < PollPacer::kUntimedAfter; ++i) poll();
  pacer_.screenLost(now_);
  poll();
  EXPECT_TRUE(pacer_.frameDue(now_));
  EXPECT_EQ(pacer_.rest(now_).kind, Kind::UntilInput);
}

}  // namespace
}  // namespace vxk::platform
