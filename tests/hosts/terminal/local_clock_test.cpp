// The terminal host's clock edge: the time of day it starts from is the
// local time, whatever the time zone.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/hosts/terminal/terminal_host.h"

namespace vxk::platform::terminal {
namespace {

constexpr std::int64_t kDay = 8'640'000;  // hundredths

// Sets TZ for the life of the object and puts back what was there.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) before_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~TimeZone() {
    if (before_) {
      ::setenv("TZ", before_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

 private:
  std::optional<std::string> before_;
};

// Hundredths between two times of day, the short way round midnight.
std::int64_t Apart(std::int64_t a, std::int64_t b) {
  const std::int64_t d = ((a - b) % kDay + kDay) % kDay;
  return d < kDay - d ? d : kDay - d;
}

TEST(TerminalClock, StartsAtTheLocalTimeOfDay) {
  struct Zone {
    const char* tz;
    std::int64_t eastOfUtc;  // hundredths
  };
  const Zone zones[] = {
      {"UTC0", 0}, {"<+0530>-5:30", 5 * 360'000 + 30 * 6'000}, {"<-10>10", -10 * 360'000}};
  for (const Zone& zone : zones) {
    SCOPED_TRACE(zone.tz);
    TimeZone timeZone(zone.tz);
    TerminalHost host;
    timespec utc{};
    ::clock_gettime(CLOCK_REALTIME, &utc);
    const std::int64_t expected =
        ((utc.tv_sec % 86'400) * 100 + utc.tv_nsec / 10'000'000 + zone.eastOfUtc + kDay) % kDay;
    EXPECT_LE(Apart(host.clockHundredths(), expected), 100);
  }
}

}  // namespace
}  // namespace vxk::platform::terminal
