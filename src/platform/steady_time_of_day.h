#pragma once
// The PC's time of day on a host with real clocks. The local time is read
// once, when the run starts, and carried on by a clock that only counts
// forward: a daylight-saving change, or the system clock set back or
// forward while a program waits, neither ends the wait early nor stretches
// it. Like the PC's, the time of day wraps to 0 at midnight.

#include <cstdint>
#include <functional>

namespace vxk::platform {

class SteadyTimeOfDay {
 public:
  using Millis = std::uint64_t;
  static constexpr Millis kDayMillis = 24ull * 60 * 60 * 1000;

  /// Reads `localTime` (milliseconds since local midnight) now and never
  /// again, and `steadyClock` (milliseconds from any origin, never going
  /// back) now and at every reading.
  SteadyTimeOfDay(const std::function<Millis()>& localTime, std::function<Millis()> steadyClock);

  /// Hundredths of a second since midnight, 0 to 8639999.
  std::uint32_t hundredths() const;

 private:
  std::function<Millis()> steadyClock_;
  Millis startOfDay_;
  Millis startSteady_;
};

/// Milliseconds since midnight of a clock that reads `hour`:`minute`:`second`
/// and `millisecond`; a leap second (60) counts as the second before it, so
/// the day never grows longer than the PC's.
SteadyTimeOfDay::Millis MillisSinceMidnight(int hour, int minute, int second, int millisecond);

}  // namespace vxk::platform
