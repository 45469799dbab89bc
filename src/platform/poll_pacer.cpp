#include "platform/poll_pacer.h"

#include <algorithm>

#include "platform/machine.h"
#include "vxk/pc_services.h"

namespace vxk::platform {

namespace {
// The counters only ever need to tell "enough"; held there, they cannot
// overflow however long a wait lasts.
constexpr int kCounted = std::max(PollPacer::kSettlingPolls, PollPacer::kUntimedAfter);

int CountOn(int n) {
  return std::min(n + 1, kCounted);
}
}  // namespace

void PollPacer::observe(const Machine& machine, Millis now, bool inputArrived) {
  const MouseDriver& driver = machine.mouseDriver();
  const MouseDriver::CursorOverlay cursor =
      machine.mousePresent() ? driver.overlay() : MouseDriver::CursorOverlay{};
  const bool changed = !seen_ || machine.page() != page_ || !cursor.looksLike(cursor_);
  if (changed) {
    seen_ = true;
    page_ = machine.page();
    cursor_ = cursor;
    noteUnshown(now);
  }
  const bool clockRead = machine.clockReads() != clockReads_;
  clockReads_ = machine.clockReads();
  const std::uint32_t queries = driver.callCount(MouseFunction::PositionAndButtons);
  pollsSinceQuery_ = queries != queries_ ? 0 : CountOn(pollsSinceQuery_);
  queries_ = queries;
  // A program that asks for clicks sees each button change in a query or
  // two: until it has seen them all, a rest would only hold its answer
  // back. One that does not ask (it waits for a key alone) is no reason to
  // stay awake.
  const bool takingClicks = driver.buttonReportsOwed() && pollsSinceQuery_ < kSettlingPolls;

  const bool activity = inputArrived || changed;
  if (activity) lastActivity_ = now;
  quietPolls_ = activity || takingClicks ? 0 : CountOn(quietPolls_);
  pollsWithoutClock_ = activity || clockRead ? 0 : CountOn(pollsWithoutClock_);
}

void PollPacer::screenLost(Millis now) {
  noteUnshown(now);
}

void PollPacer::noteUnshown(Millis now) {
  if (unshown_) return;
  unshown_ = true;
  unshownSince_ = now;
}

bool PollPacer::frameDue(Millis now) const {
  if (!unshown_) return false;
  return quietPolls_ >= kSettlingPolls || now - unshownSince_ >= kLongestUnshown;
}

PollPacer::Rest PollPacer::rest(Millis now) const {
  if (quietPolls_ < kSettlingPolls) return {};
  if (pollsWithoutClock_ >= kUntimedAfter) return {Rest::Kind::UntilInput, 0};
  return {Rest::Kind::For, Resting::WaitAfterQuiet(now - lastActivity_)};
}

void PollPacer::inputDuringRest(Millis now) {
  lastActivity_ = now;
  quietPolls_ = 0;
  pollsWithoutClock_ = 0;
}

}  // namespace vxk::platform
