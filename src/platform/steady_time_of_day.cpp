#include "platform/steady_time_of_day.h"

#include <algorithm>
#include <utility>

namespace vxk::platform {

SteadyTimeOfDay::SteadyTimeOfDay(const std::function<Millis()>& localTime,
                                 std::function<Millis()> steadyClock)
    : steadyClock_(std::move(steadyClock)),
      startOfDay_(localTime() % kDayMillis),
      startSteady_(steadyClock_()) {}

std::uint32_t SteadyTimeOfDay::hundredths() const {
  const Millis now = steadyClock_();
  const Millis elapsed = now > startSteady_ ? now - startSteady_ : 0;
  return static_cast<std::uint32_t>((startOfDay_ + elapsed) % kDayMillis / 10);
}

SteadyTimeOfDay::Millis MillisSinceMidnight(int hour, int minute, int second, int millisecond) {
  using Millis = SteadyTimeOfDay::Millis;
  const Millis seconds = (static_cast<Millis>(hour) * 60 + static_cast<Millis>(minute)) * 60 +
                         static_cast<Millis>(std::min(second, 59));
  return seconds * 1000 + static_cast<Millis>(millisecond);
}

}  // namespace vxk::platform
