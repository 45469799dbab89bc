#pragma once
// How long a host waits for input when a poll of the program finds nothing
// new: the rule every host that stands on a real clock shares, so that a
// program waiting for the user costs little processor time anywhere.

#include <cstdint>

namespace vxk::platform {

struct Resting {
  using Millis = std::uint64_t;

  /// How long a poll with nothing new waits for input: short enough that a
  /// program's polling loop still sees time pass smoothly, long enough that
  /// it does not keep a processor busy. Input ends the wait at once.
  static constexpr Millis kIdleWait = 10;
  /// Once neither input nor a change of the screen has come for a while, the
  /// program is only waiting for the user: fewer wake-ups then. Each wake-up
  /// costs the kernel far more than the poll itself, so this sets the idle
  /// processor use. One tick of the PC's clock (1/18.2 s): timed waits were
  /// never finer than that.
  static constexpr Millis kRestingWait = 55;
  static constexpr Millis kRestAfter = 1000;
  /// Quiet for longer still, the user has stepped away: two ticks. A timed
  /// wait that began this long after the last change is a long one, and
  /// ends at most a few tenths of a second late.
  static constexpr Millis kDeepRestWait = 110;
  static constexpr Millis kDeepRestAfter = 10000;

  /// How long a poll with nothing new waits, `quiet` milliseconds after the
  /// last input or change of the screen.
  static constexpr Millis WaitAfterQuiet(Millis quiet) {
    if (quiet >= kDeepRestAfter) return kDeepRestWait;
    return quiet >= kRestAfter ? kRestingWait : kIdleWait;
  }
};

}  // namespace vxk::platform
