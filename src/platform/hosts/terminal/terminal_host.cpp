#include "platform/hosts/terminal/terminal_host.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/hosts/terminal/posix_terminal.h"
#include "platform/machine.h"
#include "platform/resting.h"

namespace vxk::platform::terminal {

// Hands decoded input to the machine: keys into the keyboard buffer, mouse
// reports to the driver with the pointer's terminal cell made a page cell.
class TerminalHost::Delivery : public InputSink {
 public:
  Delivery(Machine& machine, const Renderer& renderer, PointerTracker& pointer,
           PendingKeys& pending)
      : machine_(machine), renderer_(renderer), pointer_(pointer), pending_(pending) {}

  // Keys keep their order: none overtakes one that is already waiting.
  void onKey(PcKey key) override {
    if (!pending_.empty() || !machine_.keyboard().push(key)) pending_.add(key);
  }

  void onMouse(const MouseReport& report) override {
    if (!machine_.mousePresent()) return;
    // A pointer in the margins around the page, or anywhere while the
    // terminal is too small to show it, stands on the nearest page cell.
    pointer_.report(machine_.mouseDriver(), report.row - renderer_.originRow() + 1,
                    report.column - renderer_.originColumn() + 1, report.buttons);
  }

 private:
  Machine& machine_;
  const Renderer& renderer_;
  PointerTracker& pointer_;
  PendingKeys& pending_;
};

TerminalHost::Options TerminalHost::Options::FromEnvironment() {
  const auto text = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string_view(value != nullptr ? value : "");
  };
  Options options;
  options.style.palette =
      DetectPalette(TerminalTraits{text("TERM"), text("COLORTERM"), !text("NO_COLOR").empty()});
  options.escapeDelay =
      ParseEscapeDelay(std::getenv("ESCDELAY")).value_or(InputDecoder::kEscapeTimeout);
  return options;
}

std::optional<std::string> TerminalHost::start() {
  if (auto error = session_.enter(options_.inputFd, options_.outputFd)) return error;
  renderer_.resize(QuerySize(options_.outputFd));
  TerminalSession::TakeResize();
  return std::nullopt;
}

std::uint32_t TerminalHost::clockHundredths() {
  return timeOfDay_.hundredths();
}

void TerminalHost::poll(Machine& machine) {
  if (!session_.active()) return;
  if (!mouseChecked_) {
    mouseChecked_ = true;
    if (machine.mousePresent()) session_.enableMouse();
  }
  noteSignals();
  const Millis now = SteadyMillis();
  const bool handedOver = pendingKeys_.deliver(machine.keyboard()) > 0;
  const bool arrived = readInput(machine, now) || handedOver;
  if (render(machine) || arrived) lastActivity_ = now;
  if (arrived) return;

  // The page cannot change while the program waits in here, so only input
  // that ends the wait needs handling now; a signal that ends it is seen by
  // the next poll, which follows at once.
  Millis wait = Resting::WaitAfterQuiet(now - lastActivity_);
  if (auto deadline = decoder_.deadline()) {
    wait = *deadline > now ? std::min(wait, *deadline - now) : 0;
  }
  switch (WaitForInput(options_.inputFd, wait)) {
    case InputState::Gone:
      throw TerminalGone("the terminal has gone away");
    case InputState::Data: {
      const Millis later = SteadyMillis();
      if (readInput(machine, later)) lastActivity_ = later;
      break;
    }
    case InputState::Nothing:
      break;
  }
}

bool TerminalHost::readInput(Machine& machine, Millis now) {
  Delivery delivery(machine, renderer_, pointer_, pendingKeys_);
  bool arrived = false;
  for (;;) {
    std::size_t length = 0;
    const InputState state =
        ReadAvailable(options_.inputFd, buffer_.data(), buffer_.size(), length);
    if (state == InputState::Gone) throw TerminalGone("the terminal has gone away");
    if (state == InputState::Nothing) break;
    arrived = true;
    decoder_.feed(std::string_view(buffer_.data(), length), now, delivery);
    if (length < buffer_.size()) break;
  }
  decoder_.expire(now, delivery);
  return arrived;
}

bool TerminalHost::render(Machine& machine) {
  const std::string_view frame =
      renderer_.frame(machine.page(), machine.mousePresent() ? machine.mouseDriver().overlay()
                                                             : MouseDriver::CursorOverlay{});
  if (frame.empty()) return false;
  WriteAll(options_.outputFd, frame);
  return true;
}

void TerminalHost::noteSignals() {
  // The terminal may have been resized while the program was stopped, and
  // whatever it shows now is the shell's: both ways the page is drawn whole.
  const bool continued = TerminalSession::TakeContinue();
  if (continued) session_.reapply();
  if (TerminalSession::TakeResize() || continued) renderer_.resize(QuerySize(options_.outputFd));
}

}  // namespace vxk::platform::terminal
