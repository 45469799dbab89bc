// The time of day on hosts with real clocks: the local time read once at the
// start, carried on by a clock that cannot jump, wrapping at midnight.

#include "platform/steady_time_of_day.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vxk::platform {
namespace {

using Millis = SteadyTimeOfDay::Millis;

constexpr Millis kHour = 60 * 60 * 1000;

// Two clocks the test sets by hand: the wall clock, which a user or a
// daylight-saving change may set anywhere, and the steady one.
struct Clocks {
  Millis wall = 9 * kHour;  // 09:00:00.000
  Millis steady = 5'000'000;
  int wallReadings = 0;

  SteadyTimeOfDay start() {
    return SteadyTimeOfDay(
        [this] {
          ++wallReadings;
          return wall;
        },
        [this] { return steady; });
  }
};

TEST(SteadyTimeOfDay, StartsAtTheLocalTimeAndMovesWithTheSteadyClock) {
  Clocks clocks;
  clocks.wall = 13 * kHour + 25 * 60 * 1000 + 7'456;  // 13:25:07.456
  const SteadyTimeOfDay clock = clocks.start();
  EXPECT_EQ(clock.hundredths(), 4'830'745u);
  clocks.steady += 10'004;
  EXPECT_EQ(clock.hundredths(), 4'831'746u);
}

TEST(SteadyTimeOfDay, AWallClockSetDuringTheRunChangesNothing) {
  struct Jump {
    const char* name;
    Millis wallAfter;
  };
  const Jump jumps[] = {
      {"back an hour (daylight saving ends)", 8 * kHour},
      {"forward an hour (daylight saving begins)", 10 * kHour},
      {"set back to midnight", 0},
      {"set forward to just before midnight", 24 * kHour - 1},
  };
  for (const Jump& jump : jumps) {
    SCOPED_TRACE(jump.name);
    Clocks clocks;
    const SteadyTimeOfDay clock = clocks.start();
    clocks.steady += 30'000;
    clocks.wall = jump.wallAfter;
    EXPECT_EQ(clock.hundredths(), 9u * 360'000 + 3'000);
    clocks.steady += 30'000;
    EXPECT_EQ(clock.hundredths(), 9u * 360'000 + 6'000) << "a minute's wait lasts a minute";
    EXPECT_EQ(clocks.wallReadings, 1);
  }
}

TEST(SteadyTimeOfDay, WrapsAtMidnightAsThePcsClockDid) {
  Clocks clocks;
  clocks.wall = 24 * kHour - 15;  // 23:59:59.985
  const SteadyTimeOfDay clock = clocks.start();
  EXPECT_EQ(clock.hundredths(), 8'639'998u);
  clocks.steady += 14;
  EXPECT_EQ(clock.hundredths(), 8'639'999u) << "the last hundredth of the day";
  clocks.steady += 1;
  EXPECT_EQ(clock.hundredths(), 0u) << "midnight";
  clocks.steady += 24 * kHour + 1'000;
  EXPECT_EQ(clock.hundredths(), 100u) << "a whole day later, a second past the next midnight";
}

TEST(SteadyTimeOfDay, LocalTimeCountsALeapSecondAsTheOneBefore) {
  struct Reading {
    int hour, minute, second, millisecond;
    Millis expected;
  };
  const Reading readings[] = {
      {0, 0, 0, 0, 0},
      {13, 25, 7, 456, 48'307'456},
      {23, 59, 59, 999, 24 * kHour - 1},
      {23, 59, 60, 500, 24 * kHour - 500},
  };
  for (const Reading& r : readings) {
    EXPECT_EQ(MillisSinceMidnight(r.hour, r.minute, r.second, r.millisecond), r.expected)
        << r.hour << ":" << r.minute << ":" << r.second << "." << r.millisecond;
  }
}

}  // namespace
}  // namespace vxk::platform
