#include "platform/hosts/web/web_host.h"

#include <algorithm>
#include <cmath>

#include "platform/hosts/web/dom_keys.h"
#include "platform/machine.h"

namespace vxk::platform::web {

namespace {

void ToRgba(const vga::IndexedImage& image, std::vector<std::uint8_t>& rgba) {
  rgba.resize(image.pixels.size() * 4);
  std::uint8_t* out = rgba.data();
  for (const std::uint8_t colour : image.pixels) {
    const vga::Rgb& rgb = vga::kPalette[colour & 0x0F];
    *out++ = rgb.red;
    *out++ = rgb.green;
    *out++ = rgb.blue;
    *out++ = 0xFF;
  }
}

MouseDriver::CursorOverlay CursorOf(const Machine& machine) {
  return machine.mousePresent() ? machine.mouseDriver().overlay() : MouseDriver::CursorOverlay{};
}

}  // namespace

WebHost::WebHost(Browser& browser, const vga::CharacterSet& characters)
    : browser_(browser),
      characters_(characters),
      start_(browser.now()),
      timeOfDay_([&browser] { return browser.localTimeOfDay(); },
                 [&browser] { return browser.now(); }) {}

std::uint32_t WebHost::clockHundredths() {
  return timeOfDay_.hundredths();
}

WebHost::Cell WebHost::CellUnder(double x, double y, double width, double height) {
  const auto along = [](double at, double size, int cells) {
    if (!(size > 0)) return 1;
    const double cell = std::floor(at / size * cells);
    return static_cast<int>(std::clamp(cell, 0.0, cells - 1.0)) + 1;
  };
  return {along(y, height, kRows), along(x, width, kColumns)};
}

void WebHost::poll(Machine& machine) {
  const Millis now = browser_.now();
  pacer_.observe(machine, now, takeInput(machine));
  if (pacer_.frameDue(now)) {
    draw(machine.page(), CursorOf(machine), now);
    pacer_.frameShown();
  } else if (shown_) {
    // The page may be half drawn: only the blink phase of what the canvas
    // already shows moves on.
    const Shown shown = *shown_;
    draw(shown.page, shown.cursor, now);
  }
  const PollPacer::Rest rest = pacer_.rest(now);
  if (rest.kind == PollPacer::Rest::Kind::None) return;

  // The page cannot change while the program waits in here: only input
  // needs handling after the wait, and a blink is drawn by the next poll.
  browser_.wait(restFor(rest, now));
  if (takeInput(machine)) pacer_.inputDuringRest(browser_.now());
}

void WebHost::showFinalPage(const Machine& machine) {
  draw(machine.page(), CursorOf(machine), browser_.now());
}

bool WebHost::takeInput(Machine& machine) {
  bool arrived = false;
  while (auto event = browser_.nextEvent(machine.keyboard().size() < KeyboardBuffer::kCapacity)) {
    arrived = true;
    deliver(machine, *event);
  }
  return arrived;
}

void WebHost::deliver(Machine& machine, const PageEvent& event) {
  if (event.kind == PageEvent::Kind::Key) {
    const DomKeyEvent key{event.code, event.key,      event.shift, event.ctrl,
                          event.alt,  event.altGraph, event.meta};
    if (const auto pcKey = PcKeyOf(key)) machine.keyboard().push(*pcKey);
    return;
  }
  if (!machine.mousePresent()) return;
  const Cell cell = CellUnder(event.x, event.y, event.width, event.height);
  pointer_.report(machine.mouseDriver(), cell.row, cell.column, event.buttons & 0x07);
}

bool WebHost::draw(const TextPage& page, const MouseDriver::CursorOverlay& cursor, Millis now) {
  blinking_ = vga::AnyCellBlinks(page, cursor);
  // Without a blinking cell the phase changes nothing on the screen.
  const bool blinkShown = !blinking_ || vga::BlinkShown(now - start_);
  if (shown_ && shown_->page == page && shown_->cursor.looksLike(cursor) &&
      shown_->blinkShown == blinkShown)
    return false;
  shown_ = Shown{page, cursor, blinkShown};
  vga::DrawTextPage(shown_->page, cursor, characters_, blinkShown, image_);
  ToRgba(image_, rgba_);
  browser_.show(rgba_, vga::kWidth, vga::kHeight);
  return true;
}

Millis WebHost::restFor(const PollPacer::Rest& rest, Millis now) const {
  const Millis wait =
      rest.kind == PollPacer::Rest::Kind::UntilInput ? Browser::kUntilInput : rest.millis;
  if (!blinking_) return wait;
  return std::min(wait, vga::UntilBlinkChange(now - start_));
}

}  // namespace vxk::platform::web
