// The terminal given back exactly as it was, on every way out of a program
// run on the terminal backend: a pseudo-terminal stands in for the user's
// terminal and an independent emulator reads what the program wrote.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/current.h"
#include "platform/machine.h"
#include "platform/terminal/terminal_host.h"
#include "pty_process.h"
#include "pty_screen.h"
#include "screen/program.h"
#include "vterm_screen.h"

namespace vxk::platform::terminal {
namespace {

using testing::PtyProcess;
using testing::PtyScreen;
using testing::VtermScreen;

void Show(Machine& machine, int row, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    machine.page()[((row - 1) * kColumns + i) * 2] = static_cast<std::uint8_t>(text[i]);
  }
}

// A small program on the terminal backend: shows READY, then the code of
// every key typed; q ends it, x throws out of it, a aborts.
int KeyEchoProgram(bool mouse) {
  TerminalHost host;
  if (host.start()) return 50;
  Machine machine(host, Machine::Options{mouse});
  MachineInstallation installation(machine);
  Show(machine, 1, "READY");
  for (;;) {
    const auto key = machine.readKey();
    if (!key) continue;
    if (key->character == 'q') return 0;
    if (key->character == 'x') throw std::runtime_error("a failure inside the program");
    if (key->character == 'a') std::abort();
    Show(machine, 2,
         "KEY " + std::to_string(key->character) + ":" + std::to_string(key->scanCode) + "   ");
  }
}

bool Contains(const std::string& output, std::string_view text) {
  return output.find(text) != std::string::npos;
}

void ExpectTerminalRestored(const PtyProcess& process) {
  const termios now = process.modes(), before = process.initialModes();
  EXPECT_EQ(now.c_iflag, before.c_iflag);
  EXPECT_EQ(now.c_oflag, before.c_oflag);
  EXPECT_EQ(now.c_lflag, before.c_lflag);
  EXPECT_EQ(now.c_cflag, before.c_cflag);
  EXPECT_EQ(std::memcmp(now.c_cc, before.c_cc, sizeof now.c_cc), 0);

  VtermScreen terminal(25, 80);
  terminal.write(process.output());
  EXPECT_FALSE(terminal.altScreen());
  EXPECT_TRUE(terminal.cursorVisible());
  EXPECT_EQ(terminal.mouseMode(), 0);
  terminal.write("\x1b[1;79HABC");  // autowrap is back: C goes to the next row
  EXPECT_EQ(terminal.cell(1, 0).text, "C");
}

struct Ending {
  const char* name;
  bool mouse;
  char key;    // typed to end the program, or 0
  int signal;  // sent to end it when no key is typed, or the one it ends by
  int exitStatus;
};

TEST(TerminalRestore, OnEveryWayOut) {
  const Ending endings[] = {
      {"normal end", true, 'q', 0, 0},  {"exception", true, 'x', 0, 99},
      {"SIGTERM", true, 0, SIGTERM, 0}, {"SIGHUP", false, 0, SIGHUP, 0},
      {"SIGINT", true, 0, SIGINT, 0},
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.name);
    PtyProcess process = PtyProcess::Fork(25, 80, [&e] { return KeyEchoProgram(e.mouse); });
    ASSERT_TRUE(PtyScreen(process, 25, 80).waitForText("READY"));
    if (e.key != 0) process.write(std::string(1, e.key));
    if (e.key == 0) process.signal(e.signal);
    const int status = process.wait();
    if (e.signal != 0) {
      ASSERT_TRUE(WIFSIGNALED(status)) << status;
      EXPECT_EQ(WTERMSIG(status), e.signal);
    } else {
      ASSERT_TRUE(WIFEXITED(status)) << status;
      EXPECT_EQ(WEXITSTATUS(status), e.exitStatus);
    }
    ExpectTerminalRestored(process);
  }
}

// Closing the terminal window hangs the terminal up: the program must end
// rather than go on polling a terminal that is gone.
TEST(TerminalRestore, ProgramEndsWhenTheTerminalHangsUp) {
  for (bool mouse : {false, true}) {
    SCOPED_TRACE(mouse);
    PtyProcess process = PtyProcess::Fork(25, 80, [mouse] { return KeyEchoProgram(mouse); });
    ASSERT_TRUE(PtyScreen(process, 25, 80).waitForText("READY"));
    EXPECT_NE(process.hangUp(), -1);
  }
}

TEST(TerminalRestore, AfterTheFatalErrorReport) {
  PtyProcess process = PtyProcess::Fork(25, 80, [] {
    TerminalHost host;
    if (host.start()) return 50;
    Machine machine(host);
    MachineInstallation installation(machine);
    return screen::RunProgram([] { screen::StopWithError("Illegal function call"); });
  });
  ASSERT_TRUE(PtyScreen(process, 25, 80).waitForText("Hit any key to return to system"));
  // Keys typed during the report's short pause are discarded: type until one counts.
  for (int attempt = 0; attempt < 100; ++attempt) {
    process.write("k");
    if (process.closedWithin(100)) break;
  }
  const int status = process.wait();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ExpectTerminalRestored(process);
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
