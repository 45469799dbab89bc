#pragma once
// The narrow interface between the emulated PC and what stands behind it:
// a real terminal, or the headless machine of the tests.

#include <cstdint>

namespace vxk::platform {

class Machine;

class Host {
 public:
  virtual ~Host() = default;

  /// Time of day in hundredths of a second since local midnight (0 to 8639999).
  virtual std::uint32_t clockHundredths() = 0;

  /// The program polled the keyboard, the mouse or the clock. The host brings
  /// the display up to date, hands over input that has arrived (keys into the
  /// keyboard buffer, mouse reports to the driver) and, when nothing new is
  /// there, may wait a short while for input so that polling loops stay idle.
  virtual void poll(Machine& machine) = 0;
};

}  // namespace vxk::platform
