#include <string>

#include "platform/current.h"
#include "screen/console.h"

namespace vxk::screen {

namespace {
// Enhanced keyboards mark the keys of their separate cursor block with E0h
// in place of 0; programs see them as the ordinary extended keys. (E0h with
// no scan code is the character typed with Alt and the keypad.)
constexpr std::uint8_t kEnhancedMarker = 0xE0;

constexpr double kSecondsPerDay = 24.0 * 60.0 * 60.0;
}  // namespace

std::string ReadKey() {
  const std::optional<platform::PcKey> key = platform::CurrentMachine().readKey();
  if (!key) return {};
  const bool extended =
      key->character == 0 || (key->character == kEnhancedMarker && key->scanCode != 0);
  if (extended) return std::string{'\0', static_cast<char>(key->scanCode)};
  return std::string(1, static_cast<char>(key->character));
}

void DiscardKeys() {
  while (!ReadKey().empty()) {
  }
}

float TimeOfDay() {
  // Hundredths of a day fit a float's mantissa exactly, so the only rounding
  // is the division's.
  return static_cast<float>(platform::CurrentMachine().timeOfDay()) / 100.0f;
}

double RunningClock::read() {
  const float reading = TimeOfDay();
  if (reading < previous_) days_ += 1.0;
  previous_ = reading;
  return static_cast<double>(reading) + days_ * kSecondsPerDay;
}

}  // namespace vxk::screen
