#include "mouse/mouse.h"
#include "screen/console.h"
#include "screen/program.h"
#include "tools/tools.h"

namespace vxk::tools {

void Delay(float seconds, std::int16_t mode) {
  screen::ModuleScope scope(screen::kVexkit);
  const float start = screen::TimeOfDay();
  const double end = static_cast<double>(start + seconds);
  screen::RunningClock clock(start);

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
  screen::DiscardKeys();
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
