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
  void askForButtons() {
    CpuRegisters regs;
    regs.ax = AxFor(MouseFunction::PositionAndButtons);
    machine_.mouseDriver().handle(regs);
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

// A click comes as a press and a release at once; each takes one or two
// position queries. While the program asks, no poll rests; a program that
// does not ask (it waits for a key) is no reason to stay awake.
TEST_F(PollPacerTest, NoRestWhileAProgramTakesQueuedClicks) {
  settle();
  machine_.mouseDriver().buttonsChanged(1);
  machine_.mouseDriver().buttonsChanged(0);
  poll(true);
  for (int pass = 0; pass < 20 && machine_.mouseDriver().queuedButtonChanges() > 0; ++pass) {
    askForButtons();  // the click
    poll();
    EXPECT_EQ(pacer_.rest(now_).kind, Kind::None) << "pass " << pass;
    poll();  // the key
    EXPECT_EQ(pacer_.rest(now_).kind, Kind::None) << "pass " << pass;
    poll();  // the clock
    EXPECT_EQ(pacer_.rest(now_).kind, Kind::None) << "pass " << pass;
  }
  EXPECT_EQ(machine_.mouseDriver().queuedButtonChanges(), 0u);

  machine_.mouseDriver().buttonsChanged(2);
  poll(true);
  for (int i = 0; i <= kSettling; ++i) poll();
  EXPECT_NE(pacer_.rest(now_).kind, Kind::None) << "nobody asks for the button";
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
