#include "platform/hosts/headless/headless.h"

#include <cmath>
#include <string>

namespace vxk::platform {

namespace {
std::uint64_t ToHundredths(double seconds) {
  return seconds <= 0 ? 0 : static_cast<std::uint64_t>(std::llround(seconds * 100.0));
}
}  // namespace

HeadlessHost::HeadlessHost(std::uint32_t startHundredths) : clock_(startHundredths % kDay) {}

std::uint32_t HeadlessHost::clockHundredths() {
  return clock_;
}

void HeadlessHost::setClock(std::uint32_t hundredthsSinceMidnight) {
  clock_ = hundredthsSinceMidnight % kDay;
}

bool HeadlessHost::due(const Step& step, const Machine& machine) const {
  if (elapsed_ < lastStepAt_ + step.delay) return false;
  return !step.condition || step.condition(machine);
}

void HeadlessHost::poll(Machine& machine) {
  ++polls_;
  ++elapsed_;
  clock_ = (clock_ + 1) % kDay;
  while (!steps_.empty() && due(steps_.front(), machine)) {
    Step step = std::move(steps_.front());
    steps_.pop_front();
    lastStepAt_ = elapsed_;
    step.action(machine);
  }
  // Past the script's end, or with its next step waiting on a condition that
  // has not come true for as long, the program waits for something that will
  // not happen: a test would hang instead of failing.
  const std::uint64_t waitingSince = lastStepAt_ + (steps_.empty() ? 0 : steps_.front().delay);
  if (elapsed_ > waitingSince && elapsed_ - waitingSince > stallLimit_) {
    throw HeadlessStall("the program went on polling for " + std::to_string(stallLimit_ / 100) +
                        (steps_.empty() ? " virtual seconds after the script ended"
                                        : " virtual seconds with a script step waiting on its "
                                          "condition"));
  }
}

HeadlessHost& HeadlessHost::after(double seconds, Action action) {
  steps_.push_back({ToHundredths(seconds), nullptr, std::move(action)});
  return *this;
}

HeadlessHost& HeadlessHost::when(Condition condition, Action action) {
  steps_.push_back({0, std::move(condition), std::move(action)});
  return *this;
}

HeadlessHost& HeadlessHost::key(double seconds, PcKey key) {
  return after(seconds, [key](Machine& m) { m.keyboard().push(key); });
}

HeadlessHost& HeadlessHost::character(double seconds, char c) {
  return key(seconds, PcKey{static_cast<std::uint8_t>(c), 0});
}

HeadlessHost& HeadlessHost::extendedKey(double seconds, std::uint8_t scanCode) {
  return key(seconds, PcKey{0, scanCode});
}

HeadlessHost& HeadlessHost::moveMouse(double seconds, int row, int column) {
  return after(seconds,
               [row, column](Machine& m) { m.mouseDriver().pointerMovedToCell(row, column); });
}

HeadlessHost& HeadlessHost::mouseButtons(double seconds, std::uint16_t bits) {
  return after(seconds, [bits](Machine& m) { m.mouseDriver().buttonsChanged(bits); });
}

HeadlessHost& HeadlessHost::click(double seconds, std::uint16_t bits) {
  return after(seconds, [bits](Machine& m) {
    m.mouseDriver().buttonsChanged(bits);
    m.mouseDriver().buttonsChanged(0);
  });
}

}  // namespace vxk::platform
