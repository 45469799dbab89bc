#include "platform/hosts/terminal/terminal_host.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/hosts/terminal/posix_terminal.h"
#include "platform/hosts/terminal/synchronized_output.h"
#include "platform/machine.h"

namespace vxk::platform::terminal {

namespace {

// How long the last page may take to reach a terminal that reads slowly.
constexpr Millis kFinalPageLimit = 1000;

MouseDriver::CursorOverlay CursorOf(const Machine& machine) {
  return machine.mousePresent() ? machine.mouseDriver().overlay() : MouseDriver::CursorOverlay{};
}

}  // namespace

// Hands decoded input to the machine: keys into the keyboard buffer, mouse
// reports to the driver with the pointer's terminal cell made a page cell,
// and the terminal's answers to the host. While the terminal is too small
// for the page, the size notice shows in its place: keys and mouse reports
// would act on a screen the user cannot see, and go nowhere.
class TerminalHost::Delivery : public InputSink {
 public:
  Delivery(Machine& machine, TerminalHost& host) : machine_(machine), host_(host) {}

  // Keys keep their order: none overtakes one that is already waiting.
  void onKey(PcKey key) override {
    if (host_.renderer_.tooSmall()) return;
    PendingKeys& pending = host_.pendingKeys_;
    if (!pending.empty() || !machine_.keyboard().push(key)) pending.add(key);
  }

  void onMouse(const MouseReport& report) override {
    if (!machine_.mousePresent() || host_.renderer_.tooSmall()) return;
    // A pointer in the margins around the page stands on the nearest page
    // cell.
    const Renderer& renderer = host_.renderer_;
    host_.pointer_.report(machine_.mouseDriver(), report.row - renderer.originRow() + 1,
                          report.column - renderer.originColumn() + 1, report.buttons);
  }

  void onCursorReport(int row, int column) override { host_.answered(row, column); }

 private:
  Machine& machine_;
  TerminalHost& host_;
};

TerminalHost::Options TerminalHost::Options::FromEnvironment() {
  const auto text = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string_view(value != nullptr ? value : "");
  };
  const TerminalTraits traits{
      text("TERM"),         text("COLORTERM"),     !text("NO_COLOR").empty(),
      text("TERM_PROGRAM"), !text("TMUX").empty(), !text("STY").empty()};
  Options options;
  options.style.palette = DetectPalette(traits);
  options.escapeDelay =
      ParseEscapeDelay(std::getenv("ESCDELAY")).value_or(InputDecoder::kEscapeTimeout);
  if (const auto repeat = ParseRepeatChoice(std::getenv("VXK_REP"))) {
    options.repeat =
        *repeat == RepeatChoice::Auto && RepeatsBadly(traits) ? RepeatChoice::Off : *repeat;
  } else {
    options.badEnvironment =
        "VXK_REP must be auto, on or off, not '" + std::string(text("VXK_REP")) + "'";
  }
  return options;
}

TerminalHost::TerminalHost(Options options) : options_(std::move(options)) {
  renderer_.setStyle(options_.style);
  decoder_.setEscapeTimeout(options_.escapeDelay);
  if (options_.repeat == RepeatChoice::On) renderer_.allowRepeat({true, true});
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
  const Millis now = SteadyMillis();
  noteSignals(now);
  const bool written = flush();
  // Keys pasted before the terminal became too small reach the page once
  // it shows again.
  const bool handedOver = !renderer_.tooSmall() && pendingKeys_.deliver(machine.keyboard()) > 0;
  const bool arrived = readInput(machine, now);
  pacer_.observe(machine, now, arrived || handedOver);
  if (pacer_.frameDue(now) && written) {
    render(machine);
    pacer_.frameShown();
  }
  rest(machine, pacer_.rest(now), now);
}

// The page cannot change while the program waits in here, so only input
// that ends the wait needs handling now; a signal that ends it is seen by
// the next poll, which follows at once.
void TerminalHost::rest(Machine& machine, const PollPacer::Rest& rest, Millis now) {
  if (rest.kind == PollPacer::Rest::Kind::None) return;
  WaitRequest request{options_.inputFd, pending_.empty() ? -1 : options_.outputFd, std::nullopt};
  if (rest.kind == PollPacer::Rest::Kind::For) request.timeout = rest.millis;
  if (const auto deadline = decoder_.deadline()) {
    const Millis untilDue = *deadline > now ? *deadline - now : 0;
    request.timeout = std::min(request.timeout.value_or(untilDue), untilDue);
  }
  switch (WaitFor(request, [this] { return takeSignals(); })) {
    case WaitResult::Gone:
      throw TerminalGone("the terminal has gone away");
    case WaitResult::Input: {
      const Millis later = SteadyMillis();
      if (readInput(machine, later)) pacer_.inputDuringRest(later);
      break;
    }
    case WaitResult::Room:
      flush();
      break;
    case WaitResult::Timeout:
    case WaitResult::Signal:
      break;
  }
}

bool TerminalHost::readInput(Machine& machine, Millis now) {
  Delivery delivery(machine, *this);
  bool arrived = false;
  for (;;) {
    std::size_t length = 0;
    const InputState state = ReadAvailable(options_.inputFd, buffer_.data(), buffer_.size(), length,
                                           [this] { return takeSignals(); });
    if (state == InputState::Gone) throw TerminalGone("the terminal has gone away");
    if (state == InputState::Nothing) break;
    arrived = true;
    decoder_.feed(std::string_view(buffer_.data(), length), now, delivery);
    if (length < buffer_.size()) break;
  }
  decoder_.expire(now, delivery);
  return arrived;
}

void TerminalHost::render(const Machine& machine) {
  // The question about REP goes with the first whole frame, inside its
  // synchronized output and before its clear, which puts its cells back.
  const bool ask = options_.repeat == RepeatChoice::Auto && !probeSent_ &&
                   renderer_.redrawsWhole() && !renderer_.tooSmall();
  const std::string_view frame = renderer_.frame(machine.page(), CursorOf(machine));
  if (frame.empty()) return;
  if (!ask || !frame.starts_with(kBeginFrame)) return send(frame);
  probeSent_ = true;
  std::string asked(kBeginFrame);
  asked += RepeatProbe::Question(!renderer_.style().ascii);
  asked += frame.substr(kBeginFrame.size());
  send(asked);
}

void TerminalHost::answered(int row, int column) {
  if (options_.repeat != RepeatChoice::Auto || !probeSent_) return;
  probe_.answer(row, column);
  renderer_.allowRepeat(probe_.proven());
}

void TerminalHost::showFinalPage(const Machine& machine) {
  if (!session_.active()) return;
  noteSignals(SteadyMillis());
  if (!flush()) pending_.clear();  // the last page redraws what it cut short
  render(machine);
  WriteBefore(options_.outputFd, pending_, SteadyMillis() + kFinalPageLimit);
  pending_.clear();
}

// Whatever the terminal does not take now waits, in order, for the next
// poll or for room during a rest.
void TerminalHost::send(std::string_view bytes) {
  if (pending_.empty()) {
    const WriteOutcome outcome = WriteSome(options_.outputFd, bytes);
    if (outcome.failed) throw TerminalGone("the terminal has gone away");
    bytes.remove_prefix(outcome.written);
  }
  pending_.append(bytes);
}

bool TerminalHost::flush() {
  if (pending_.empty()) return true;
  const WriteOutcome outcome = WriteSome(options_.outputFd, pending_);
  if (outcome.failed) throw TerminalGone("the terminal has gone away");
  pending_.erase(0, outcome.written);
  return pending_.empty();
}

bool TerminalHost::takeSignals() {
  resized_ = TerminalSession::TakeResize() || resized_;
  continued_ = TerminalSession::TakeContinue() || continued_;
  return resized_ || continued_;
}

void TerminalHost::noteSignals(Millis now) {
  takeSignals();
  const bool continued = std::exchange(continued_, false);
  const bool resized = std::exchange(resized_, false);
  if (!continued && !resized) return;
  // The terminal may have been resized while the program was stopped, and
  // whatever it shows now is the shell's: both ways the page is drawn whole,
  // and what was left of the last frame is no longer worth sending.
  if (continued) session_.reapply();
  renderer_.resize(QuerySize(options_.outputFd));
  pending_.clear();
  pacer_.screenLost(now);
}

}  // namespace vxk::platform::terminal
