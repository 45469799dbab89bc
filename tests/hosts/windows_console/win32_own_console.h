#pragma once
// The console the test runs on as standard input and output, by handles of
// the test's own, whatever standard handles the test runner gave it; the
// runner's handles are put back afterwards. In the cross build, ctest runs
// these tests with a terminal on standard input (tests/windows/
// with_terminal.sh), of which Wine makes the console. Windows only.

#include <windows.h>

namespace vxk::testing {

class OwnConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Inheritable, for the programs the tests start on this console.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    input = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                        &inherit, OPEN_EXISTING, 0, nullptr);
    output = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
    DWORD mode = 0;
    if (!GetConsoleMode(input, &mode) || !GetConsoleMode(output, &mode)) {
      GTEST_SKIP() << "not run on a console";
    }
    SetStdHandle(STD_INPUT_HANDLE, input);
    SetStdHandle(STD_OUTPUT_HANDLE, output);
  }
  void TearDown() override {
    SetStdHandle(STD_INPUT_HANDLE, runnerInput);
    SetStdHandle(STD_OUTPUT_HANDLE, runnerOutput);
    if (input != INVALID_HANDLE_VALUE) CloseHandle(input);
    if (output != INVALID_HANDLE_VALUE) CloseHandle(output);
  }

  static CONSOLE_SCREEN_BUFFER_INFOEX InfoOf(HANDLE buffer) {
    CONSOLE_SCREEN_BUFFER_INFOEX info{};
    info.cbSize = sizeof info;
    GetConsoleScreenBufferInfoEx(buffer, &info);
    return info;
  }
  /// Whether the console keeps a colour table: Wine's console on a terminal
  /// hands the sixteen attributes on as the terminal's own colours instead,
  /// and reports a table of zeros.
  static bool KeepsColourTable(const CONSOLE_SCREEN_BUFFER_INFOEX& info) {
    for (COLORREF colour : info.ColorTable) {
      if (colour != 0) return true;
    }
    return false;
  }
  DWORD inputMode() const {
    DWORD mode = 0;
    GetConsoleMode(input, &mode);
    return mode;
  }

  HANDLE runnerInput = GetStdHandle(STD_INPUT_HANDLE);
  HANDLE runnerOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  HANDLE input = INVALID_HANDLE_VALUE;
  HANDLE output = INVALID_HANDLE_VALUE;  // the user's screen buffer
};

}  // namespace vxk::testing
