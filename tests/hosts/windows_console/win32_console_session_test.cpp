// The console session's Win32 edge, on a console of the test's own (under
// Wine in the cross build's tests). How the console comes back when a
// program ends otherwise: win32_way_out_test.cpp.

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>
#include <utility>

#include "platform/hosts/windows_console/colour_table.h"
#include "platform/hosts/windows_console/console_session.h"
#include "win32_own_console.h"

namespace vxk::platform::console {
namespace {

using ConsoleSessionTest = testing::OwnConsoleTest;

TEST_F(ConsoleSessionTest, AStandardHandleThatIsNoConsoleIsRefusedAndNothingChanges) {
  HANDLE read = nullptr, write = nullptr;
  ASSERT_TRUE(CreatePipe(&read, &write, nullptr, 0));
  const DWORD before = inputMode();
  for (const auto& [which, reason] :
       {std::pair{STD_INPUT_HANDLE, "standard input is not a console"},
        std::pair{STD_OUTPUT_HANDLE, "standard output is not a console"}}) {
    SCOPED_TRACE(reason);
    SetStdHandle(which, which == STD_INPUT_HANDLE ? read : write);
    ConsoleSession session;
    EXPECT_EQ(session.enter(), std::optional<std::string>(reason));
    EXPECT_FALSE(session.active());
    SetStdHandle(which, which == STD_INPUT_HANDLE ? input : output);
  }
  EXPECT_EQ(inputMode(), before);
  CloseHandle(read);
  CloseHandle(write);
}

TEST_F(ConsoleSessionTest, TheProgramsBufferHasTheVgaColoursAndTheConsoleComesBackAsItWas) {
  const DWORD modeBefore = inputMode();
  const CONSOLE_SCREEN_BUFFER_INFOEX before = InfoOf(output);
  DWORD written = 0;
  WriteConsoleW(output, L"the user's text", 15, &written, nullptr);

  ConsoleSession session;
  ASSERT_EQ(session.enter(), std::nullopt);
  HANDLE ours = session.output();
  ASSERT_NE(ours, output);
  const CONSOLE_SCREEN_BUFFER_INFOEX shown = InfoOf(ours);
  const auto vga = VgaColourTable();
  const bool table = KeepsColourTable(before);
  if (!table) RecordProperty("colour_table", "none on this console: not checked");
  for (std::size_t i = 0; table && i < vga.size(); ++i) EXPECT_EQ(shown.ColorTable[i], vga[i]) << i;
  EXPECT_EQ(shown.dwSize.X, before.srWindow.Right - before.srWindow.Left + 1) << "no scrolling";
  CONSOLE_CURSOR_INFO cursor{};
  GetConsoleCursorInfo(ours, &cursor);
  EXPECT_FALSE(cursor.bVisible);
  DWORD mode = inputMode();
  EXPECT_EQ(mode & (ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT), 0u)
      << "Ctrl-C is a key, and keys come one by one";
  EXPECT_NE(mode & ENABLE_WINDOW_INPUT, 0u);
  session.enableMouse();
  mode = inputMode();
  EXPECT_EQ(mode & (ENABLE_MOUSE_INPUT | ENABLE_QUICK_EDIT_MODE), DWORD{ENABLE_MOUSE_INPUT});

  session.leave();
  EXPECT_EQ(inputMode(), modeBefore);
  const CONSOLE_SCREEN_BUFFER_INFOEX after = InfoOf(output);
  for (std::size_t i = 0; i < vga.size(); ++i) {
    EXPECT_EQ(after.ColorTable[i], before.ColorTable[i]) << i;
  }
  EXPECT_EQ(after.srWindow.Right, before.srWindow.Right) << "the window keeps its size";
  EXPECT_EQ(after.srWindow.Bottom, before.srWindow.Bottom);
  wchar_t text[15] = {};
  DWORD read = 0;
  ReadConsoleOutputCharacterW(output, text, 15, {0, 0}, &read);
  EXPECT_EQ(std::wstring(text, read), L"the user's text");
}

}  // namespace
}  // namespace vxk::platform::console
