// A program stopped and continued over and over, at random moments, by a
// parent that does what a job-control shell does: the program runs in a
// process group of its own in the terminal's foreground, so that its own
// SIGTSTP stops it, and the shell continues it once it has stopped. After
// every continue it must take the terminal over again, however the stop
// fell: while it drew, while it slept waiting for a key with no time
// limit, or as it was taking the terminal back after an earlier stop.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <thread>

#include "key_echo_program.h"
#include "pty_process.h"

namespace vxk::platform::terminal {
namespace {

using testing::KeyEchoProgram;
using testing::PtyProcess;

constexpr int kCycles = 300;
// Generous: a program that takes the terminal back does so in milliseconds.
constexpr auto kRetakeLimit = std::chrono::seconds(2);

// Exit codes of the shell, each naming what went wrong.
enum ShellResult : int {
  kAllRetaken = 0,
  kEndedEarly = 10,
  kNotGivenBack = 11,
  kNotRetaken = 12,
  kNotQuit = 13,
};

bool Raw() {
  termios modes{};
  ::tcgetattr(STDIN_FILENO, &modes);
  return (modes.c_lflag & ICANON) == 0;
}

// The program has taken the terminal over: raw mode comes before the
// alternate screen.
bool WaitRaw(std::chrono::steady_clock::duration limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!Raw()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

void Pause(std::mt19937& random, int mostMicros) {
  std::uniform_int_distribution<int> micros(0, mostMicros);
  std::this_thread::sleep_for(std::chrono::microseconds(micros(random)));
}

[[noreturn]] void RunProgramInForeground() {
  ::setpgid(0, 0);
  ::signal(SIGTTOU, SIG_IGN);
  ::tcsetpgrp(STDIN_FILENO, ::getpgrp());
  ::signal(SIGTTOU, SIG_DFL);
  std::_Exit(KeyEchoProgram(false));
}

int StopAndContinueShell(unsigned seed) {
  const pid_t program = ::fork();
  if (program == 0) RunProgramInForeground();
  ::setpgid(program, program);
  std::mt19937 random(seed);
  if (!WaitRaw(std::chrono::seconds(10))) return kNotRetaken;
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    Pause(random, cycle % 3 == 0 ? 20000 : 2000);
    ::kill(program, SIGTSTP);
    int status = 0;
    if (::waitpid(program, &status, WUNTRACED) != program || !WIFSTOPPED(status)) {
      return kEndedEarly;
    }
    if (Raw()) return kNotGivenBack;
    Pause(random, 3000);
    ::kill(program, SIGCONT);
    if (!WaitRaw(kRetakeLimit)) {
      ::kill(program, SIGKILL);
      ::waitpid(program, nullptr, 0);
      return kNotRetaken;
    }
  }
  ::kill(program, SIGTERM);
  int status = 0;
  ::waitpid(program, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM ? kAllRetaken : kNotQuit;
}

TEST(TerminalHostOnPty, RetakesTheTerminalAfterEveryStop) {
  const unsigned seed = std::random_device{}();
  PtyProcess shell = PtyProcess::Fork(25, 80, [seed] { return StopAndContinueShell(seed); });
  // Keys now and then wake the program to draw; in between it waits for the
  // next with no time limit.
  std::mt19937 random(seed + 1);
  std::uniform_int_distribution<int> gap(1, 8);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!shell.closedWithin(gap(random)) && std::chrono::steady_clock::now() < until) {
    shell.write("k");
  }
  EXPECT_EQ(testing::ExitStatus(shell.wait()), kAllRetaken) << "seed " << seed;
}

}  // namespace
}  // namespace vxk::platform::terminal
