// The terminal given back exactly as it was, on every way out of a program
// run on the terminal backend: a pseudo-terminal stands in for the user's
// terminal and an independent emulator reads what the program wrote.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "key_echo_program.h"
#include "platform/current.h"
#include "platform/hosts/terminal/terminal_host.h"
#include "platform/machine.h"
#include "platform/page_cell.h"
#include "pty_process.h"
#include "pty_screen.h"

namespace vxk::platform::terminal {
namespace {

using testing::ExpectTerminalRestored;
using testing::KeyEchoProgram;
using testing::PtyProcess;
using testing::PtyScreen;

// The signals that end these programs dump a core by default; the tests
// need only the way they ended.
void NoCoreFile() {
  const rlimit none{0, 0};
  setrlimit(RLIMIT_CORE, &none);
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
      {"SIGINT", true, 0, SIGINT, 0},   {"SIGQUIT", false, 0, SIGQUIT, 0},
      {"std::exit", true, 'e', 0, 7},
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.name);
    PtyProcess process = PtyProcess::Fork(25, 80, [&e] {
      NoCoreFile();
      return KeyEchoProgram(e.mouse);
    });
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

// A fault restores the terminal and then ends the process as it would have
// ended without the restore: by the same signal. A fault the processor raised
// comes back once the handler returns; a signal the program raised itself is
// raised again.
TEST(TerminalRestore, AfterAFault) {
  struct Fault {
    const char* name;
    int signal;
    void (*commit)();
  };
  const Fault faults[] = {
      {"invalid memory access", SIGSEGV,
       [] {
         volatile std::uintptr_t address = 8;
         *reinterpret_cast<volatile int*>(address) = 1;
       }},
      {"abort", SIGABRT, [] { std::abort(); }},
      {"raised bus error", SIGBUS, [] { std::raise(SIGBUS); }},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    PtyProcess process = PtyProcess::Fork(25, 80, [&f] {
      NoCoreFile();
      // A sanitizer's own handler would answer the fault with a report.
      for (int signal : {SIGSEGV, SIGBUS, SIGABRT}) std::signal(signal, SIG_DFL);
      TerminalHost host;
      if (host.start()) return 50;
      Machine machine(host);
      MachineInstallation installation(machine);
      SetCell(machine.page(), 1, 1, {'R', kBlankCell.attribute});
      while (!machine.readKey()) {
      }
      f.commit();
      return 0;
    });
    ASSERT_TRUE(PtyScreen(process, 25, 80).waitForText("R"));
    process.write("k");
    const int status = process.wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), f.signal);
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

}  // namespace
}  // namespace vxk::platform::terminal
