// RunOnTerminal, the public way to run a program on this terminal: the exit
// status it gives on each way out, and the terminal given back each time.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "key_echo_program.h"
#include "pty_process.h"
#include "vxk/vxk.h"

namespace vxk {
namespace {

using testing::ExpectTerminalRestored;
using testing::PtyProcess;

// Shows READY, then ends as the key typed says.
void Program() {
  PrtScrn("READY", 1, 1, 0x07);
  for (;;) {
    const std::string key = ReadKey();
    if (key == "q") return;
    if (key == "e") EndProgram();
    if (key == "x") throw std::runtime_error("the program broke");
  }
}

bool ShowsReady(const std::string& output) {
  return output.find("READY") != std::string::npos;
}

TEST(RunOnTerminal, GivesTheProgramsStatusAndTheTerminalBackOnEveryWayOut) {
  struct Ending {
    char key;
    int status;
    const char* message;  // on standard error after the terminal is back, or ""
  };
  for (const Ending& e :
       {Ending{'q', 0, ""}, Ending{'e', 0, ""}, Ending{'x', 1, "probe: the program broke"}}) {
    SCOPED_TRACE(e.key);
    PtyProcess process = PtyProcess::Fork(25, 80, [] {
      return RunOnTerminal(Program, TerminalOptions{true, "probe"});
    });
    ASSERT_TRUE(process.readUntil(ShowsReady));
    process.write(std::string(1, e.key));
    const int status = process.wait();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), e.status);
    ExpectTerminalRestored(process);
    const std::string& output = process.output();
    const std::size_t leftScreen = output.rfind("\x1b[?1049l");
    ASSERT_NE(leftScreen, std::string::npos);
    if (*e.message != '\0') {
      EXPECT_NE(output.find(e.message, leftScreen), std::string::npos);
    }
  }
}

TEST(RunOnTerminal, WithoutATerminalSaysWhyAndRunsNothing) {
  PtyProcess process = PtyProcess::Fork(25, 80, [] {
    const int null = ::open("/dev/null", O_RDONLY);
    ::dup2(null, 0);
    bool ran = false;
    const int status = RunOnTerminal([&] { ran = true; }, TerminalOptions{true, "probe"});
    return ran ? 98 : status;
  });
  const int status = process.wait();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(process.output().find("probe: "), std::string::npos) << process.output();
  EXPECT_EQ(process.output().find("\x1b[?1049h"), std::string::npos);  // the screen untouched
}

}  // namespace
}  // namespace vxk
