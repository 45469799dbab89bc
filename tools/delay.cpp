#include "mouse/mouse.h"
#include "screen/console.h"
#include "screen/program.h"
#include "tools/tools.h"

namespace vxk::tools {

namespace {

constexpr double kSecondsPerDay = 24.0 * 60.0 * 60.0;

// The time of day starts again at 0 at midnight, so a wait whose end lies
// past midnight would never see a reading beyond it. Readings are counted on
// from the first one instead: each time one is smaller than the one before,
// a day has begun. Before any wrap the value is the reading itself, so the
// comparison with the end time is the plain single-precision one.
class ElapsedClock {
 public:
  explicit ElapsedClock(float first) : previous_(first) {}

  double read() {
    const float reading = screen::TimeOfDay();
    if (reading < previous_) days_ += 1.0;
    previous_ = reading;
    return static_cast<double>(reading) + days_ * kSecondsPerDay;
  }

 private:
  float previous_;
  double days_ = 0.0;
};

void EmptyKeyboard() {
  while (!screen::ReadKey().empty()) {
  }
}

}  // namespace

void Delay(float seconds, std::int16_t mode) {
  screen::ModuleScope scope(screen::Module::Vexkit);
  const float start = screen::TimeOfDay();
  const double end = static_cast<double>(start + seconds);
  ElapsedClock clock(start);

  // Asked on every call, in both modes: the driver's presence is never
  // remembered, and a present driver gets its enable request each time.
  std::int16_t present = 0;
  mouse::MouseStatus(present);

  if (mode != 0) {
    while (!(clock.read() > end)) {
    }
    return;
  }

  // Keys typed before the wait must not end it.
  EmptyKeyboard();
  double now = 0.0;  // with no time limit it stays 0 and never passes the end
  for (;;) {
    if (seconds != 0.0f) now = clock.read();
    std::int16_t left = 0, middle = 0, right = 0;
    if (present != 0) mouse::MouseClick(left, middle, right);
    const bool keyPressed = !screen::ReadKey().empty();
    if (keyPressed || now > end || left != 0 || middle != 0 || right != 0) return;
  }
}

}  // namespace vxk::tools
