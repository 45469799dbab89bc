// The mouse routines fed by a terminal's SGR mouse reports: a program run
// on the terminal answers questions about the mouse on its bottom row, and
// an independent emulator shows where the driver's cursor is drawn. The
// terminal is larger than the page, so every report also passes through the
// centring of the page.

#include <gtest/gtest.h>

#include <string>

#include "hosts/terminal/pty_process.h"
#include "hosts/terminal/pty_screen.h"
#include "vxk/vxk.h"

namespace vxk {
namespace {

using testing::PtyProcess;
using testing::PtyScreen;
using testing::VtermScreen;

constexpr int kTerminalRows = 30, kTerminalColumns = 100;
constexpr int kTop = 2, kLeft = 10;  // the page's margins in that terminal

std::string Flags(std::int16_t left, std::int16_t middle, std::int16_t right) {
  return std::to_string(left) + " " + std::to_string(middle) + " " + std::to_string(right);
}

std::string Answer(char command) {
  std::int16_t a = 0, b = 0, c = 0;
  switch (command) {
    case 'c': {  // the first click that MouseClick reports within a few calls
      for (int call = 0; call < 8 && a == 0 && b == 0 && c == 0; ++call) {
        MouseClick(a, b, c);
      }
      return "click " + Flags(a, b, c);
    }
    case 'b':
      MouseButtons(a, b, c);
      return "buttons " + Flags(a, b, c);
    case 'p':
      MousePosition(a, b, 1);
      return "position " + std::to_string(a) + " " + std::to_string(b);
    case 'l':
      MouseLimits(5, 10, 15, 40, 1);
      return "limits";
    case 'e':
      MouseExclude(7, 14, 9, 31, 1);
      return "exclude";
    case 'v':
      MouseVisible(1);
      return "visible";
    case 'm':
      MouseLocate(3, 4, 1);
      return "located";
    default:
      return "sync";
  }
}

// Shows the cursor as a bright white smiley on red, then answers each
// command key on row 25 as "#<count> <answer>"; q ends it.
void MouseProgram() {
  std::int16_t mode = 0;
  MouseReset(mode);
  MouseCursor(15, 4, 2);
  MouseVisible(1);
  int count = 0;
  for (std::string answer = "ready";;) {
    std::string line = "#" + std::to_string(count++) + " " + answer;
    line.resize(40, ' ');
    PrtScrn(line, 25, 1, 0x07);
    std::string key;
    while ((key = ReadKey()).empty()) {
    }
    if (key == "q") return;
    answer = Answer(key.front());
  }
}

class MouseOnPty : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(ask(""), "ready"); }
  void TearDown() override {
    process_.write("q");
    process_.wait();
  }

  // Sends `input` (mouse reports and a command key) and returns the answer.
  std::string ask(const std::string& input) {
    process_.write(input);
    const std::string tag = "#" + std::to_string(asked_++) + " ";
    if (!screen_.waitFor([&](const VtermScreen& s) {
          return s.text(kTop + 24, kLeft, 40).rfind(tag, 0) == 0;
        })) {
      return "no answer to " + tag + "\n" + screen_.contents();
    }
    std::string line = screen_.screen().text(kTop + 24, kLeft, 40).substr(tag.size());
    return line.substr(0, line.find_last_not_of(' ') + 1);
  }

  // An SGR report with the pointer over page cell (row, column).
  static std::string Report(int code, int row, int column, bool release = false) {
    return "\x1b[<" + std::to_string(code) + ";" + std::to_string(kLeft + column) + ";" +
           std::to_string(kTop + row) + (release ? "m" : "M");
  }
  static std::string MoveTo(int row, int column) { return Report(35, row, column); }

  VtermScreen::Cell cellAt(int row, int column) const {
    return screen_.screen().cell(kTop + row - 1, kLeft + column - 1);
  }
  // A blank drawn as a space or erased: the terminal shows both alike.
  bool blankAt(int row, int column) const {
    return cellAt(row, column).text.find_first_not_of(' ') == std::string::npos;
  }
  bool cursorShown() const { return screen_.contents().find("☻") != std::string::npos; }

  PtyProcess process_ =
      PtyProcess::Fork(kTerminalRows, kTerminalColumns, [] { return RunOnTerminal(MouseProgram); });
  PtyScreen screen_{process_, kTerminalRows, kTerminalColumns};
  int asked_ = 0;
};

TEST_F(MouseOnPty, PositionFollowsThePointerOnThePage) {
  EXPECT_EQ(ask(MoveTo(11, 22) + "p"), "position 11 22");
  EXPECT_EQ(ask(MoveTo(25, 80) + "p"), "position 25 80");
  // In the margin around the page: the nearest cell of the page.
  EXPECT_EQ(ask("\x1b[<35;1;1Mp"), "position 1 1");
  EXPECT_EQ(ask("\x1b[<35;100;30Mp"), "position 25 80");
}

TEST_F(MouseOnPty, PlacedPointerStaysUntilThePointerReallyMoves) {
  ask(MoveTo(11, 22) + "s");
  EXPECT_EQ(ask("m"), "located");
  // A click where the pointer already was is no movement.
  EXPECT_EQ(ask(Report(0, 11, 22) + Report(0, 11, 22, true) + "p"), "position 3 4");
  EXPECT_EQ(ask(MoveTo(12, 22) + "p"), "position 12 22");
  // Neither is a move within the margin that stays beside the same page cell.
  ask("\x1b[<35;1;1Ms");
  EXPECT_EQ(ask("m"), "located");
  EXPECT_EQ(ask("\x1b[<35;5;2Mp"), "position 3 4");
  EXPECT_EQ(ask(MoveTo(1, 2) + "p"), "position 1 2");
}

TEST_F(MouseOnPty, ClicksAndButtons) {
  const int kLeftButton = 0, kMiddleButton = 1, kRightButton = 2;
  // The driver reports every button state to two queries; a "b" whose answer
  // is marked "again" takes the second report of the state before.
  // Held: a button down, not a click yet.
  EXPECT_EQ(ask(Report(kLeftButton, 5, 5) + "b"), "buttons 1 0 0");
  EXPECT_EQ(ask("c"), "click 0 0 0");
  EXPECT_EQ(ask(Report(kLeftButton, 5, 5, true) + "c"), "click 1 0 0");
  EXPECT_EQ(ask("c"), "click 0 0 0") << "a click is reported once";
  EXPECT_EQ(ask("b"), "buttons 0 0 0");
  // Pressed and released before the program looks: still one click.
  EXPECT_EQ(ask(Report(kRightButton, 5, 5) + Report(kRightButton, 5, 5, true) + "c"),
            "click 0 0 1");
  EXPECT_EQ(ask("b"), "buttons 0 0 0");  // again
  // MouseButtons leaves the click latch alone: only a click test that saw
  // the button down reports its click.
  EXPECT_EQ(ask(Report(kMiddleButton, 5, 5) + "b"), "buttons 0 1 0");
  EXPECT_EQ(ask("b"), "buttons 0 1 0");  // again
  EXPECT_EQ(ask(Report(kMiddleButton, 5, 5, true) + "c"), "click 0 0 0");
  EXPECT_EQ(ask(Report(kMiddleButton, 5, 5) + "c"), "click 0 0 0");
  EXPECT_EQ(ask(Report(kMiddleButton, 5, 5, true) + "c"), "click 0 1 0");
  EXPECT_EQ(ask("b"), "buttons 0 0 0");  // again
  // A drag reports the button held; the wheel is no button.
  EXPECT_EQ(ask(Report(32 + kLeftButton, 6, 6) + "b"), "buttons 1 0 0");
  EXPECT_EQ(ask("c"), "click 0 0 0");
  EXPECT_EQ(ask(Report(kLeftButton, 6, 6, true) + Report(64, 6, 6) + "c"), "click 1 0 0");
  EXPECT_EQ(ask("b"), "buttons 0 0 0");
}

TEST_F(MouseOnPty, CursorOverlayFollowsThePointerWithinTheLimits) {
  ask(MoveTo(10, 30) + "s");
  EXPECT_EQ(cellAt(10, 30).text, "☻");
  EXPECT_EQ(cellAt(10, 30).foreground, 15);
  EXPECT_EQ(cellAt(10, 30).background, 1);

  ask(MoveTo(11, 31) + "s");
  EXPECT_EQ(cellAt(11, 31).text, "☻");
  EXPECT_TRUE(blankAt(10, 30)) << "the cell left behind shows the page again";
  EXPECT_EQ(cellAt(10, 30).background, 0);

  EXPECT_EQ(ask("l"), "limits");
  EXPECT_EQ(ask(MoveTo(20, 60) + "p"), "position 15 40");
  EXPECT_EQ(cellAt(15, 40).text, "☻");
  EXPECT_EQ(ask(MoveTo(1, 1) + "p"), "position 5 10");
  EXPECT_EQ(cellAt(5, 10).text, "☻");
}

TEST_F(MouseOnPty, CursorHidesInTheExclusionAreaUntilShownAgain) {
  ask(MoveTo(12, 35) + "s");
  ASSERT_TRUE(cursorShown());
  EXPECT_EQ(ask("e"), "exclude");
  EXPECT_TRUE(cursorShown()) << "outside the area it stays";

  ask(MoveTo(8, 20) + "s");
  EXPECT_FALSE(cursorShown()) << "inside the area";
  EXPECT_TRUE(blankAt(8, 20));

  ask(MoveTo(12, 35) + "s");
  EXPECT_FALSE(cursorShown()) << "hidden until shown again, even outside";

  EXPECT_EQ(ask("v"), "visible");
  EXPECT_EQ(cellAt(12, 35).text, "☻");
}

}  // namespace
}  // namespace vxk
