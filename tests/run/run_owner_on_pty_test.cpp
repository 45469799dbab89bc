// One program on the terminal at a time: a run started inside a running
// program, on the terminal or headless, is refused with a reason, and the
// terminal comes back exactly as it was.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "hosts/terminal/key_echo_program.h"
#include "hosts/terminal/pty_process.h"
#include "hosts/terminal/pty_screen.h"
#include "vxk/vxk.h"

namespace vxk {
namespace {

using testing::ExitStatus;
using testing::ExpectTerminalRestored;
using testing::Occurrences;
using testing::PtyProcess;
using testing::PtyScreen;

constexpr std::string_view kAlternateScreen = "\x1b[?1049h";
constexpr std::string_view kRefusal = "cannot start: a program is already running in this process";

TEST(TerminalOwner, ARunInsideARunningProgramGivesOneAndLeavesTheTerminalAlone) {
  PtyProcess process = PtyProcess::Fork(25, 80, [] {
    int inner = -1;
    bool innerRan = false, headlessRefused = false;
    const int outer = RunOnTerminal(
        [&] {
          PrtScrn("OUTER", 1, 1, 0x07);
          inner = RunOnTerminal([&] { innerRan = true; }, TerminalOptions{.name = "inner"});
          try {
            HeadlessSession().run([&] { innerRan = true; });
          } catch (const std::logic_error&) {
            headlessRefused = true;
          }
          PrtScrn("INNER " + std::to_string(inner), 2, 1, 0x07);
          while (ReadKey() != "q") {
          }
        },
        TerminalOptions{.name = "outer"});
    // 10 when the outer run ended with 0, the inner gave 1, neither inner
    // program ran and the headless run was refused.
    return outer * 100 + inner * 10 + (innerRan ? 1 : 0) + (headlessRefused ? 0 : 2);
  });
  PtyScreen screen(process, 25, 80);
  ASSERT_TRUE(screen.waitForText("INNER 1")) << screen.contents();
  EXPECT_EQ(screen.contents().substr(0, 5), "OUTER") << "the outer page stays drawn";
  process.write("q");
  EXPECT_EQ(ExitStatus(process.wait()), 10);
  const std::string& output = process.output();
  EXPECT_EQ(Occurrences(output, kAlternateScreen), 1u);
  ExpectTerminalRestored(process);
  // The refusal waits until the terminal is back, where the user sees it.
  const std::size_t leftScreen = output.rfind("\x1b[?1049l");
  ASSERT_NE(leftScreen, std::string::npos);
  EXPECT_NE(output.find("inner: " + std::string(kRefusal), leftScreen), std::string::npos)
      << ::testing::PrintToString(output.substr(leftScreen));
}

TEST(TerminalOwner, RunOnTerminalInsideAHeadlessRunTouchesNoTerminal) {
  PtyProcess process = PtyProcess::Fork(25, 80, [] {
    int inner = -1;
    bool innerRan = false;
    HeadlessSession().run(
        [&] { inner = RunOnTerminal([&] { innerRan = true; }, TerminalOptions{.name = "inner"}); });
    return innerRan ? 2 : inner;
  });
  EXPECT_EQ(ExitStatus(process.wait()), 1);
  const std::string& output = process.output();
  EXPECT_EQ(output.find('\x1b'), std::string::npos) << ::testing::PrintToString(output);
  EXPECT_NE(output.find("inner: " + std::string(kRefusal)), std::string::npos) << output;
  ExpectTerminalRestored(process);
}

}  // namespace
}  // namespace vxk
