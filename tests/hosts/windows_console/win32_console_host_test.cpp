// The console host on a console of the test's own (under Wine in the cross
// build's tests): events written into the console's input reach the
// machine, and the page reaches the program's screen buffer.

#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "platform/hosts/windows_console/console_host.h"
#include "platform/machine.h"
#include "win32_own_console.h"

namespace vxk::platform::console {
namespace {

class ConsoleHostTest : public testing::OwnConsoleTest {
 protected:
  void SetUp() override {
    OwnConsoleTest::SetUp();
    if (IsSkipped()) return;
    // An 80 x 25 window, so that the page fills it.
    SMALL_RECT small{0, 0, 79, 24};
    SetConsoleWindowInfo(output, TRUE, &small);
    SetConsoleScreenBufferSize(output, {80, 25});
    ASSERT_EQ(host.start(), std::nullopt);
  }
  void TearDown() override {
    host.stop();
    OwnConsoleTest::TearDown();
  }

  void type(WORD virtualKey, WORD scan, wchar_t character, DWORD controls = 0) {
    INPUT_RECORD records[2] = {};
    for (int i = 0; i < 2; ++i) {
      records[i].EventType = KEY_EVENT;
      KEY_EVENT_RECORD& key = records[i].Event.KeyEvent;
      key = {i == 0, 1, virtualKey, scan, {}, controls};
      key.uChar.UnicodeChar = character;
    }
    DWORD written = 0;
    WriteConsoleInputW(input, records, 2, &written);
  }
  void mouse(SHORT x, SHORT y, DWORD buttons) {
    INPUT_RECORD record{};
    record.EventType = MOUSE_EVENT;
    record.Event.MouseEvent = {{x, y}, buttons, 0, buttons == 0 ? DWORD{MOUSE_MOVED} : 0};
    DWORD written = 0;
    WriteConsoleInputW(input, &record, 1, &written);
  }
  // Cell (x, y) of the active buffer, the program's.
  static CHAR_INFO Shown(SHORT x, SHORT y) {
    HANDLE active =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    CHAR_INFO cell{};
    SMALL_RECT from{x, y, x, y};
    ReadConsoleOutputW(active, &cell, {1, 1}, {0, 0}, &from);
    CloseHandle(active);
    return cell;
  }

  // Polls as a waiting program does until a change of the page, having
  // held still, is drawn.
  void settle() {
    for (int i = 0; i <= PollPacer::kSettlingPolls; ++i) machine.timeOfDay();
  }

  ConsoleHost host;
  Machine machine{host};
};

TEST_F(ConsoleHostTest, KeysFromTheConsoleReachTheKeyboardBufferInOrder) {
  type('A', 0x1E, L'a');
  type(VK_UP, 0x48, 0);
  type('C', 0x2E, 0x03, LEFT_CTRL_PRESSED);
  machine.timeOfDay();  // a poll
  std::vector<PcKey> keys;
  while (auto key = machine.keyboard().take()) keys.push_back(*key);
  EXPECT_EQ(keys, (std::vector<PcKey>{{'a', 0x1E}, {0, 0x48}, {0x03, 0x2E}}));
}

TEST_F(ConsoleHostTest, ThePageIsDrawnInTheProgramsBuffer) {
  machine.page()[0] = 0xC9;  // a double frame's corner
  machine.page()[1] = 0x1E;
  machine.page()[2 * 80 + 0] = 'X';
  machine.page()[2 * 80 + 1] = 0x9F;
  settle();
  const CHAR_INFO corner = Shown(0, 0);
  EXPECT_EQ(corner.Char.UnicodeChar, L'\u2554');
  EXPECT_EQ(corner.Attributes, 0x1E);
  EXPECT_EQ(Shown(0, 1).Attributes, 0x9F);
}

TEST_F(ConsoleHostTest, MouseEventsMoveTheDriversPointerAndQueueItsButtons) {
  machine.timeOfDay();  // the first poll asks the console for mouse events
  mouse(10, 5, 0);
  mouse(10, 5, FROM_LEFT_1ST_BUTTON_PRESSED);
  mouse(10, 5, 0);
  machine.timeOfDay();
  EXPECT_EQ(machine.mouseDriver().x(), 10 * 8);
  EXPECT_EQ(machine.mouseDriver().y(), 5 * 8);
  EXPECT_EQ(machine.mouseDriver().queuedButtonChanges(), 2u);
}

TEST_F(ConsoleHostTest, AfterAResizeThePageStandsInTheMiddleOfTheLargerWindow) {
  machine.page()[0] = 'A';
  machine.page()[1] = 0x1E;
  machine.timeOfDay();
  HANDLE ours = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  const SMALL_RECT larger{0, 0, 99, 30};
  const bool resized =
      SetConsoleScreenBufferSize(ours, {100, 31}) && SetConsoleWindowInfo(ours, TRUE, &larger);
  CloseHandle(ours);
  if (!resized) GTEST_SKIP() << "this console's window cannot grow to 100 x 31";
  INPUT_RECORD record{};
  record.EventType = WINDOW_BUFFER_SIZE_EVENT;
  record.Event.WindowBufferSizeEvent.dwSize = {100, 31};
  DWORD written = 0;
  WriteConsoleInputW(input, &record, 1, &written);
  settle();
  EXPECT_EQ(Shown(10, 3).Char.UnicodeChar, L'A') << "(100 - 80) / 2 across, (31 - 25) / 2 down";
  EXPECT_EQ(Shown(10, 3).Attributes, 0x1E);
  mouse(11, 4, 0);
  machine.timeOfDay();
  EXPECT_EQ(machine.mouseDriver().x(), 8) << "the pointer over the page's row 2, column 2";
  EXPECT_EQ(machine.mouseDriver().y(), 8);
}

}  // namespace
}  // namespace vxk::platform::console
