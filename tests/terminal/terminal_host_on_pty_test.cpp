// The terminal backend on a pseudo-terminal: keys that would be signals on a
// cooked terminal, mouse reporting, a stop from outside and a resize.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <string>
#include <string_view>

#include "key_echo_program.h"
#include "pty_process.h"
#include "pty_screen.h"
#include "vterm_screen.h"

namespace vxk::platform::terminal {
namespace {

using testing::ExpectTerminalRestored;
using testing::KeyEchoProgram;
using testing::PtyProcess;
using testing::PtyScreen;
using testing::VtermScreen;

bool Contains(const std::string& output, std::string_view text) {
  return output.find(text) != std::string::npos;
}

TEST(TerminalHostOnPty, CtrlCIsAKeyNotASignal) {
  PtyProcess process = PtyProcess::Fork(25, 80, [] { return KeyEchoProgram(true); });
  PtyScreen screen(process, 25, 80);
  ASSERT_TRUE(screen.waitForText("READY"));
  process.write("\x03");
  EXPECT_TRUE(screen.waitForText("KEY 3:0 ")) << screen.contents();
  process.write("\x1b[A");
  EXPECT_TRUE(screen.waitForText("KEY 0:72 ")) << screen.contents();
  process.write("q");
  const int status = process.wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(TerminalHostOnPty, MouseReportingOnlyWithADriver) {
  for (bool mouse : {true, false}) {
    SCOPED_TRACE(mouse ? "with a driver" : "without a driver");
    PtyProcess process = PtyProcess::Fork(25, 80, [mouse] { return KeyEchoProgram(mouse); });
    ASSERT_TRUE(PtyScreen(process, 25, 80).waitForText("READY"));
    VtermScreen terminal(25, 80);
    terminal.write(process.output());
    EXPECT_TRUE(terminal.altScreen());
    EXPECT_FALSE(terminal.cursorVisible());
    EXPECT_EQ(terminal.mouseMode() != 0, mouse);
    EXPECT_EQ(Contains(process.output(), "\x1b[?1006h"), mouse) << "SGR coordinates";
    process.write("q");
    process.wait();
  }
}

// Stopped from outside, the program hands the terminal back to the shell;
// continued, it takes it over again and redraws.
TEST(TerminalHostOnPty, StopAndContinue) {
  PtyProcess process = PtyProcess::Fork(25, 80, [] { return KeyEchoProgram(true); });
  ASSERT_TRUE(PtyScreen(process, 25, 80).waitForText("READY"));
  process.signal(SIGTSTP);
  ASSERT_TRUE(process.waitStopped());
  process.readUntil([](const std::string& out) { return Contains(out, "\x1b[?1049l"); });
  ExpectTerminalRestored(process);

  PtyScreen resumed(process, 25, 80);
  process.signal(SIGCONT);
  EXPECT_TRUE(resumed.waitFor([](const VtermScreen& s) {
    return s.altScreen() && s.mouseMode() != 0 && s.text(0, 0, 5) == "READY";
  })) << resumed.contents();
  EXPECT_EQ(process.modes().c_lflag & (ICANON | ECHO | ISIG), 0u);
  process.write("q");
  EXPECT_EQ(process.wait(), 0);
}

// A resized terminal gets the whole page again, centred, or a request to be
// enlarged while it is smaller than the page.
TEST(TerminalHostOnPty, RedrawsWhenTheTerminalIsResized) {
  PtyProcess process = PtyProcess::Fork(25, 80, [] { return KeyEchoProgram(false); });
  ASSERT_TRUE(PtyScreen(process, 25, 80).waitForText("READY"));

  process.resize(30, 100);
  PtyScreen larger(process, 30, 100);
  EXPECT_TRUE(larger.waitFor([](const VtermScreen& s) { return s.text(2, 10, 5) == "READY"; }))
      << larger.contents();

  process.resize(20, 60);
  PtyScreen smaller(process, 20, 60);
  EXPECT_TRUE(smaller.waitForText("80 x 25")) << smaller.contents();

  process.resize(25, 80);
  PtyScreen again(process, 25, 80);
  EXPECT_TRUE(again.waitFor([](const VtermScreen& s) { return s.text(0, 0, 5) == "READY"; }))
      << again.contents();

  process.write("q");
  EXPECT_EQ(process.wait(), 0);
}

}  // namespace
}  // namespace vxk::platform::terminal
