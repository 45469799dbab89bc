#include <windows.h>

#include <array>
#include <atomic>
#include <csignal>

#include "platform/hosts/windows_console/colour_table.h"
#include "platform/hosts/windows_console/console_session.h"

namespace vxk::platform::console {

namespace {

// Everything the handlers need, set up before they are installed. The
// console runs its control handlers on a thread of their own, so the
// restore is claimed with an atomic flag: it happens once, whoever comes
// first.
struct Saved {
  HANDLE input = INVALID_HANDLE_VALUE;
  HANDLE original = INVALID_HANDLE_VALUE;  // the user's screen buffer
  HANDLE ours = INVALID_HANDLE_VALUE;
  DWORD inputMode = 0;
  CONSOLE_SCREEN_BUFFER_INFOEX colours{};
  LPTOP_LEVEL_EXCEPTION_FILTER previousFilter = nullptr;
  void (*previousAbort)(int) = SIG_DFL;
};
Saved saved;
std::atomic<bool> restoreNeeded{false};
// The session that holds the console, if any.
const ConsoleSession* holder = nullptr;

constexpr DWORD kInputMode = ENABLE_EXTENDED_FLAGS | ENABLE_WINDOW_INPUT;

// Set reads the window's right and bottom edges as exclusive where Get gives
// them inclusive: written back unchanged, the window would shrink by a cell
// each way.
BOOL SetInfo(HANDLE buffer, CONSOLE_SCREEN_BUFFER_INFOEX info) {
  ++info.srWindow.Right;
  ++info.srWindow.Bottom;
  return SetConsoleScreenBufferInfoEx(buffer, &info);
}

void Restore() noexcept {
  if (!restoreNeeded.exchange(false)) return;
  SetConsoleMode(saved.input, saved.inputMode);
  // The colour table belongs to the console rather than to one buffer on
  // some versions: the user's is put back either way.
  SetInfo(saved.original, saved.colours);
  SetConsoleActiveScreenBuffer(saved.original);
}

// Returning FALSE hands the event on, to the handler that ends the process
// as it would have ended without us.
BOOL WINAPI OnControl(DWORD) {
  Restore();
  return FALSE;
}

LONG WINAPI OnCrash(EXCEPTION_POINTERS* exception) {
  Restore();
  return saved.previousFilter != nullptr ? saved.previousFilter(exception)
                                         : EXCEPTION_CONTINUE_SEARCH;
}

void OnAbort(int signal) {
  Restore();
  std::signal(signal, saved.previousAbort);
  std::raise(signal);
}

HANDLE MakeBuffer(const CONSOLE_SCREEN_BUFFER_INFOEX& user) {
  HANDLE buffer =
      CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
  if (buffer == INVALID_HANDLE_VALUE) return buffer;
  // No scrolling: the buffer is the size of the window.
  CONSOLE_SCREEN_BUFFER_INFOEX info = user;
  const auto columns = static_cast<SHORT>(user.srWindow.Right - user.srWindow.Left + 1);
  const auto rows = static_cast<SHORT>(user.srWindow.Bottom - user.srWindow.Top + 1);
  info.dwSize = {columns, rows};
  info.srWindow = {0, 0, static_cast<SHORT>(columns - 1), static_cast<SHORT>(rows - 1)};
  info.dwCursorPosition = {0, 0};
  info.wAttributes = 0x07;
  const std::array<std::uint32_t, 16> vga = VgaColourTable();
  for (std::size_t i = 0; i < vga.size(); ++i) info.ColorTable[i] = vga[i];
  SetInfo(buffer, info);
  const CONSOLE_CURSOR_INFO hidden{25, FALSE};
  SetConsoleCursorInfo(buffer, &hidden);
  return buffer;
}

}  // namespace

std::optional<std::string> ConsoleSession::enter() {
  if (active_) return std::nullopt;
  if (holder != nullptr) return std::string("another session of this process holds the console");
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD inputMode = 0, outputMode = 0;
  if (!GetConsoleMode(input, &inputMode)) return std::string("standard input is not a console");
  if (!GetConsoleMode(output, &outputMode)) {
    return std::string("standard output is not a console");
  }
  // The user's buffer by a handle of its own: the standard output handle
  // may stand for whichever buffer is active (it does under Wine), and
  // would then follow ours.
  HANDLE original =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (original == INVALID_HANDLE_VALUE) return std::string("cannot open the console's screen");
  saved.input = input;
  saved.original = original;
  saved.inputMode = inputMode;
  saved.colours = {};
  saved.colours.cbSize = sizeof saved.colours;
  const bool read = GetConsoleScreenBufferInfoEx(original, &saved.colours) != FALSE;
  saved.ours = read ? MakeBuffer(saved.colours) : INVALID_HANDLE_VALUE;
  if (saved.ours == INVALID_HANDLE_VALUE) {
    CloseHandle(original);
    return std::string("cannot make a screen buffer of the program's own in the console");
  }

  restoreNeeded = true;
  active_ = true;
  holder = this;
  SetConsoleCtrlHandler(OnControl, TRUE);
  saved.previousFilter = SetUnhandledExceptionFilter(OnCrash);
  saved.previousAbort = std::signal(SIGABRT, OnAbort);
  if (saved.previousAbort == SIG_ERR) saved.previousAbort = SIG_DFL;
  // The console's own selection with the mouse stays as the user had it
  // until the program asks for the mouse.
  SetConsoleMode(input, kInputMode | (inputMode & ENABLE_QUICK_EDIT_MODE));
  if (!SetConsoleActiveScreenBuffer(saved.ours)) {
    leave();
    return std::string("cannot show a screen buffer of the program's own");
  }
  return std::nullopt;
}

void ConsoleSession::enableMouse() {
  if (active_) SetConsoleMode(saved.input, kInputMode | ENABLE_MOUSE_INPUT);
}

void ConsoleSession::leave() {
  if (!active_) return;
  active_ = false;
  holder = nullptr;
  Restore();
  SetConsoleCtrlHandler(OnControl, FALSE);
  SetUnhandledExceptionFilter(saved.previousFilter);
  std::signal(SIGABRT, saved.previousAbort);
  CloseHandle(saved.ours);
  CloseHandle(saved.original);
  saved.ours = saved.original = INVALID_HANDLE_VALUE;
}

ConsoleSession::Handle ConsoleSession::input() const {
  return saved.input;
}

ConsoleSession::Handle ConsoleSession::output() const {
  return saved.ours;
}

}  // namespace vxk::platform::console
