// RunOnTerminal toward its user: the last page drawn before the terminal is
// given back, and VXK_REP deciding whether REP is used.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "hosts/terminal/pty_process.h"
#include "hosts/terminal/repeated_glyphs.h"
#include "hosts/terminal/vterm_screen.h"
#include "vxk/vxk.h"

namespace vxk {
namespace {

using testing::PtyProcess;
using testing::RepeatedAfter;
using testing::VtermScreen;

TEST(FinalPageOnPty, IsDrawnBeforeTheTerminalIsGivenBack) {
  PtyProcess process = PtyProcess::Fork(25, 80, [] {
    return RunOnTerminal([] {
      PrtScrn("FIRST", 1, 1, 0x1E);
      while (ReadKey().empty()) {
      }
      PrtScrn("LAST ", 1, 1, 0x07);
    });
  });
  ASSERT_TRUE(process.readUntil(
      [](const std::string& out) { return out.find("FIRST") != std::string::npos; }));
  process.write(" ");
  EXPECT_EQ(process.wait(), 0);
  std::string output = process.output();
  for (std::string_view screen : {"\x1b[?1049h", "\x1b[?1049l"}) {
    for (auto at = output.find(screen); at != std::string::npos; at = output.find(screen)) {
      output.erase(at, screen.size());
    }
  }
  VtermScreen terminal(25, 80);
  terminal.write(output);
  EXPECT_EQ(terminal.text(0, 0, 5), "LAST ");
}

// VXK_REP takes auto, on or off; anything else is refused before the
// terminal is touched, and on brings REP without a question.
TEST(RepeatChoiceOnPty, FromVxkRep) {
  struct Case {
    const char* value;
    int status;
    bool asked, repeated;
  };
  for (const Case& c : {Case{"off", 0, false, false}, Case{"on", 0, false, true},
                        Case{"sometimes", 2, false, false}}) {
    SCOPED_TRACE(c.value);
    PtyProcess process = PtyProcess::Fork(25, 80, [&c] {
      ::setenv("VXK_REP", c.value, 1);
      return RunOnTerminal([] {
        PrtScrn(std::string(40, 'x'), 3, 1, 0x07);
        PrtScrn("READY", 1, 1, 0x07);
        while (ReadKey().empty()) {
        }
      });
    });
    if (c.status == 0) {
      ASSERT_TRUE(process.readUntil(
          [](const std::string& out) { return out.find("READY") != std::string::npos; }));
      process.write("q");
    }
    const int status = process.wait();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), c.status);
    const std::string& output = process.output();
    EXPECT_EQ(output.find("\x1b[6n") != std::string::npos, c.asked);
    EXPECT_EQ(!RepeatedAfter(output).empty(), c.repeated);
    if (c.status == 2) {
      EXPECT_NE(output.find("VXK_REP must be auto, on or off, not 'sometimes'"), std::string::npos)
          << output;
      EXPECT_EQ(output.find("\x1b[?1049h"), std::string::npos) << "the terminal was touched";
    }
  }
}

}  // namespace
}  // namespace vxk
