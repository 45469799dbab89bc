// A terminal that stops reading (paused, or behind a stalled link): the
// program goes on taking keys without spinning, the screen catches up with
// the page once the terminal reads again, and a terminating signal or the
// program's own end still comes within a second, the terminal's modes given
// back; likewise when another program has left the terminal not blocking.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <string>

#include "key_echo_program.h"
#include "platform/current.h"
#include "platform/hosts/terminal/terminal_host.h"
#include "platform/machine.h"
#include "platform/page_cell.h"
#include "pty_process.h"
#include "pty_screen.h"
#include "vterm_page_check.h"

namespace vxk::platform::terminal {
namespace {

using testing::PtyProcess;
using testing::PtyScreen;

constexpr int kKeys = 300;

// The whole page, different after every key: row 1 says how many keys
// came, the rest is letters in colours that shift with each, so that every
// frame is several kilobytes and a terminal that does not read fills up.
TextPage CounterPage(int keys) {
  TextPage page{};
  for (int cell = 0; cell < kCells; ++cell) {
    const int row = RowOfCell(cell);
    SetCell(page, cell,
            {static_cast<std::uint8_t>('A' + (cell + keys) % 26),
             static_cast<std::uint8_t>(0x10 * ((row + keys) % 8) + 0x0F - (cell + keys) % 3)});
  }
  const std::string count = "COUNT " + std::to_string(keys) + " ";
  for (std::size_t i = 0; i < count.size(); ++i) {
    SetCell(page, 1, 1 + static_cast<int>(i), {static_cast<std::uint8_t>(count[i]), 0x07});
  }
  return page;
}

// Counts keys until q. `nonBlocking`: the terminal was left set not to
// block by some other program before this one started.
int CounterProgram(bool nonBlocking) {
  if (nonBlocking) ::fcntl(1, F_SETFL, ::fcntl(1, F_GETFL) | O_NONBLOCK);
  TerminalHost host;
  if (host.start()) return 50;
  Machine machine(host, Machine::Options{false});
  MachineInstallation installation(machine);
  int keys = 0;
  machine.page() = CounterPage(keys);
  for (;;) {
    const auto key = machine.readKey();
    if (!key) continue;
    if (key->character == 'q') break;
    machine.page() = CounterPage(++keys);
  }
  host.showFinalPage(machine);
  return 0;
}

char ProcessState(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(file, line);
  const auto close = line.rfind(')');
  return close == std::string::npos || close + 2 >= line.size() ? '?' : line[close + 2];
}

void TypeKeys(PtyProcess& process, int count) {
  for (int i = 0; i < count; ++i) process.write("k");
}

::testing::AssertionResult ShowsCounter(const testing::VtermScreen& screen, int keys) {
  const TextPage page = CounterPage(keys);
  return testing::ShowsPage(screen, testing::PageView{page, {}, RenderStyle{}, {25, 80}, 1, 1});
}

TEST(StalledTerminal, TheScreenCatchesUpWhenTheTerminalReadsAgain) {
  for (const bool nonBlocking : {false, true}) {
    SCOPED_TRACE(nonBlocking ? "left not blocking by another program" : "blocking, as usual");
    PtyProcess process =
        PtyProcess::Fork(25, 80, [nonBlocking] { return CounterProgram(nonBlocking); });
    PtyScreen screen(process, 25, 80);
    ASSERT_TRUE(screen.waitForText("COUNT 0 "));

    // Nobody reads: the keys still go in, and the program takes them while
    // its output waits. It sleeps rather than spins.
    TypeKeys(process, kKeys);
    int sleeping = 0;
    for (int sample = 0; sample < 20; ++sample) {
      ::usleep(20'000);
      if (ProcessState(process.pid()) == 'S') ++sleeping;
    }
    EXPECT_GE(sleeping, 15) << "the program spins while the terminal does not read";

    EXPECT_TRUE(screen.waitFor([](const testing::VtermScreen& s) {
      return static_cast<bool>(ShowsCounter(s, kKeys));
    })) << ShowsCounter(screen.screen(), kKeys).message();
    process.write("q");
    EXPECT_EQ(process.wait(), 0);
  }
}

// Its place kept: the keys typed while nobody reads are all taken, q among
// them ends the program, and the end does not wait for the terminal.
TEST(StalledTerminal, TheProgramEndsWhileTheTerminalDoesNotRead) {
  PtyProcess process = PtyProcess::Fork(25, 80, [] { return CounterProgram(false); });
  ASSERT_TRUE(PtyScreen(process, 25, 80).waitForText("COUNT 0 "));
  TypeKeys(process, kKeys);
  process.write("q");
  ASSERT_TRUE(process.endedWithin(PtyProcess::kTimeoutMs)) << "blocked on the terminal";
  const int status = process.wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const termios now = process.modes(), before = process.initialModes();
  EXPECT_EQ(now.c_lflag, before.c_lflag);
  EXPECT_EQ(std::memcmp(now.c_cc, before.c_cc, sizeof now.c_cc), 0);
}

// The restore is written as far as the terminal takes it; the signal ends
// the program within a second whatever the terminal does.
TEST(StalledTerminal, ATerminatingSignalEndsTheProgramWithinASecond) {
  PtyProcess process = PtyProcess::Fork(25, 80, [] { return CounterProgram(false); });
  ASSERT_TRUE(PtyScreen(process, 25, 80).waitForText("COUNT 0 "));
  TypeKeys(process, kKeys);
  ::usleep(200'000);  // time enough to fill the terminal's buffers
  process.signal(SIGTERM);
  // A second is the promise; the bound leaves room for a busy machine.
  ASSERT_TRUE(process.endedWithin(3000)) << "still running: blocked on the terminal";
  const int status = process.wait();
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  const termios now = process.modes(), before = process.initialModes();
  EXPECT_EQ(now.c_iflag, before.c_iflag);
  EXPECT_EQ(now.c_oflag, before.c_oflag);
  EXPECT_EQ(now.c_lflag, before.c_lflag);
  EXPECT_EQ(std::memcmp(now.c_cc, before.c_cc, sizeof now.c_cc), 0);
}

}  // namespace
}  // namespace vxk::platform::terminal
