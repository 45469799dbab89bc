// The headless host: its virtual clock, the timing of script steps, and the
// stall that ends a test whose program waits for ever.

#include "platform/hosts/headless/headless.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/machine.h"
#include "platform/page_cell.h"

namespace vxk::platform {
namespace {

struct Rig {
  HeadlessHost host;
  Machine machine{host};
  std::vector<std::uint64_t> ranAt;  // the poll at which each step ran

  HeadlessHost::Action Record() {
    return [this](Machine&) { ranAt.push_back(host.polls()); };
  }
  void Poll(int times) {
    for (int i = 0; i < times; ++i) host.poll(machine);
  }
};

TEST(HeadlessHost, EachPollMovesTheClockOneHundredthAndWrapsAtMidnight) {
  Rig rig;
  rig.host.setClock(HeadlessHost::kDay - 2);
  rig.Poll(1);
  EXPECT_EQ(rig.host.clockHundredths(), HeadlessHost::kDay - 1);
  rig.Poll(1);
  EXPECT_EQ(rig.host.clockHundredths(), 0u);
  EXPECT_EQ(rig.machine.timeOfDay(), 1u) << "a time read is a poll";
  EXPECT_EQ(rig.host.elapsed(), 3u);
}

TEST(HeadlessHost, StepsRunWhenTheirDelaySinceThePreviousStepHasPassed) {
  Rig rig;
  rig.host.after(0.5, rig.Record()).after(0.25, rig.Record()).after(0, rig.Record());
  rig.Poll(49);
  EXPECT_TRUE(rig.ranAt.empty());
  rig.Poll(100);
  EXPECT_EQ(rig.ranAt, (std::vector<std::uint64_t>{50, 75, 75}));
  EXPECT_TRUE(rig.host.scriptDone());
}

TEST(HeadlessHost, AConditionHoldsBackTheStepsAfterIt) {
  Rig rig;
  rig.host
      .when([](const Machine& m) { return CellAt(m.page(), 1, 1).character == 'G'; }, rig.Record())
      .after(0.1, rig.Record());
  rig.Poll(20);
  EXPECT_TRUE(rig.ranAt.empty());
  SetCell(rig.machine.page(), 1, 1, {'G', kBlankCell.attribute});
  rig.Poll(20);
  EXPECT_EQ(rig.ranAt, (std::vector<std::uint64_t>{21, 31}));
}

TEST(HeadlessHost, KeySteps) {
  Rig rig;
  rig.host.character(0, 'a').extendedKey(0, 80);
  rig.Poll(1);
  EXPECT_EQ(rig.machine.keyboard().take(), (PcKey{'a', 0}));
  EXPECT_EQ(rig.machine.keyboard().take(), (PcKey{0, 80}));
}

TEST(HeadlessHost, StallsWhenTheProgramPollsOnLongAfterTheScriptEnded) {
  Rig rig;
  rig.host.setStallLimit(100);
  rig.host.after(1, [](Machine&) {});
  rig.Poll(200);  // the step runs at 100 and the limit starts there
  EXPECT_THROW(rig.Poll(1), HeadlessStall);
}

TEST(HeadlessHost, StallsWhenTheNextStepWaitsOnAConditionThatNeverHolds) {
  Rig rig;
  rig.host.setStallLimit(100);
  rig.host.after(0.5, [](Machine&) {})
      .when([](const Machine&) { return false; }, [](Machine&) {})
      .after(1, [](Machine&) {});
  rig.Poll(150);
  EXPECT_THROW(rig.Poll(1), HeadlessStall);
  EXPECT_EQ(rig.host.stepsLeft(), 2u);
}

TEST(HeadlessHost, AStepLaterThanTheStallLimitIsNoStall) {
  Rig rig;
  rig.host.setStallLimit(100);
  rig.host.after(5, rig.Record());
  EXPECT_NO_THROW(rig.Poll(500));
  EXPECT_EQ(rig.ranAt, (std::vector<std::uint64_t>{500}));
}

}  // namespace
}  // namespace vxk::platform
