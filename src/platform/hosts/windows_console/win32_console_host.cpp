#include <windows.h>

#include <array>

#include "platform/hosts/windows_console/console_host.h"
#include "platform/hosts/windows_console/console_input.h"
#include "platform/hosts/windows_console/console_output.h"
#include "platform/machine.h"

namespace vxk::platform::console {

namespace {

static_assert(control::kLeftAlt == LEFT_ALT_PRESSED && control::kRightCtrl == RIGHT_CTRL_PRESSED &&
              control::kShift == SHIFT_PRESSED && control::kEnhanced == ENHANCED_KEY);
static_assert(MouseEvent::kWheeled == MOUSE_WHEELED && FROM_LEFT_1ST_BUTTON_PRESSED == 1 &&
              RIGHTMOST_BUTTON_PRESSED == 2 && FROM_LEFT_2ND_BUTTON_PRESSED == 4);

KeyEvent KeyEventOf(const KEY_EVENT_RECORD& k) {
  return {k.bKeyDown != FALSE,
          k.wRepeatCount,
          k.wVirtualKeyCode,
          k.wVirtualScanCode,
          static_cast<char16_t>(k.uChar.UnicodeChar),
          k.dwControlKeyState};
}

MouseEvent MouseEventOf(const MOUSE_EVENT_RECORD& m) {
  return {m.dwMousePosition.X, m.dwMousePosition.Y, m.dwButtonState, m.dwEventFlags};
}

// Counts on while the computer sleeps, so the time of day it carries on
// still matches the local time after a suspend.
std::uint64_t SteadyMillis() {
  return GetTickCount64();
}

SteadyTimeOfDay::Millis LocalMillisSinceMidnight() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return MillisSinceMidnight(now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
}

SMALL_RECT WindowOf(HANDLE output) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(output, &info)) return {0, 0, -1, -1};
  return info.srWindow;
}

}  // namespace

ConsoleHost::ConsoleHost(Options options)
    : timeOfDay_(LocalMillisSinceMidnight, SteadyMillis), screen_(options.ascii) {}

std::optional<std::string> ConsoleHost::start() {
  if (auto error = session_.enter()) return error;
  measureWindow();
  return std::nullopt;
}

void ConsoleHost::measureWindow() {
  const SMALL_RECT window = WindowOf(session_.output());
  windowLeft_ = window.Left;
  windowTop_ = window.Top;
  screen_.resize(window.Right - window.Left + 1, window.Bottom - window.Top + 1);
  pacer_.screenLost(SteadyMillis());
}

std::uint32_t ConsoleHost::clockHundredths() {
  return timeOfDay_.hundredths();
}

void ConsoleHost::poll(Machine& machine) {
  if (!session_.active()) return;
  if (!mouseChecked_) {
    mouseChecked_ = true;
    if (machine.mousePresent()) session_.enableMouse();
  }
  const std::uint64_t now = SteadyMillis();
  // Keys typed before the window became too small reach the page once it
  // shows again.
  const bool handedOver = !screen_.tooSmall() && pendingKeys_.deliver(machine.keyboard()) > 0;
  pacer_.observe(machine, now, readInput(machine) || handedOver);
  if (pacer_.frameDue(now)) {
    render(machine);
    pacer_.frameShown();
  }
  const PollPacer::Rest rest = pacer_.rest(now);
  if (rest.kind == PollPacer::Rest::Kind::None) return;

  // The page cannot change while the program waits in here, so only input
  // that ends the wait needs handling now.
  const DWORD wait =
      rest.kind == PollPacer::Rest::Kind::UntilInput ? INFINITE : static_cast<DWORD>(rest.millis);
  switch (WaitForSingleObject(session_.input(), wait)) {
    case WAIT_OBJECT_0:
      if (readInput(machine)) pacer_.inputDuringRest(SteadyMillis());
      break;
    case WAIT_TIMEOUT:
      break;
    default:
      throw ConsoleGone("the console's input has gone away");
  }
}

bool ConsoleHost::readInput(Machine& machine) {
  HANDLE input = session_.input();
  bool arrived = false;
  std::array<INPUT_RECORD, 128> records{};
  for (;;) {
    DWORD waiting = 0;
    if (!GetNumberOfConsoleInputEvents(input, &waiting)) {
      throw ConsoleGone("the console's input has gone away");
    }
    if (waiting == 0) break;
    DWORD count = 0;
    if (!ReadConsoleInputW(input, records.data(), static_cast<DWORD>(records.size()), &count)) {
      throw ConsoleGone("the console's input has gone away");
    }
    arrived = arrived || count > 0;
    for (DWORD i = 0; i < count; ++i) {
      const INPUT_RECORD& record = records[i];
      // While the window is too small for the page, the size notice shows:
      // keys and clicks would act on a screen nobody can see.
      const bool pageShown = !screen_.tooSmall();
      if (record.EventType == KEY_EVENT && pageShown) {
        const KeyEvent key = KeyEventOf(record.Event.KeyEvent);
        if (const auto pc = PcKeyOf(key)) {
          // Keys keep their order: none overtakes one that is already waiting.
          for (int n = KeyRepeat(key); n > 0; --n) {
            if (!pendingKeys_.empty() || !machine.keyboard().push(*pc)) pendingKeys_.add(*pc);
          }
        }
      } else if (record.EventType == MOUSE_EVENT && machine.mousePresent() && pageShown) {
        if (const auto pointer = PointerOf(MouseEventOf(record.Event.MouseEvent))) {
          const auto [row, column] =
              screen_.pageCell(pointer->x - windowLeft_, pointer->y - windowTop_);
          pointer_.report(machine.mouseDriver(), row, column, pointer->buttons);
        }
      } else if (record.EventType == WINDOW_BUFFER_SIZE_EVENT) {
        measureWindow();
      }
    }
  }
  return arrived;
}

bool ConsoleHost::render(const Machine& machine) {
  const ConsoleUpdate& update =
      screen_.frame(machine.page(), machine.mousePresent() ? machine.mouseDriver().overlay()
                                                           : MouseDriver::CursorOverlay{});
  if (update.empty()) return false;
  WriteUpdate(session_.output(), update, windowLeft_, windowTop_);
  return true;
}

}  // namespace vxk::platform::console
