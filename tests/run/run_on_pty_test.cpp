// RunOnTerminal, the public way to run a program on this terminal: the exit
// status it gives on each way out, and the terminal given back each time.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <regex>
#include <stdexcept>
#include <string>

#include "hosts/terminal/key_echo_program.h"
#include "hosts/terminal/pty_process.h"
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
    if (key == "f") StopWithError("Illegal function call");
  }
}

bool ShowsReady(const std::string& output) {
  return output.find("READY") != std::string::npos;
}

// The fatal error report waits for a key, but keys typed during its short
// pause are discarded: type until one counts.
void AnswerTheReport(PtyProcess& process) {
  ASSERT_TRUE(process.readUntil([](const std::string& output) {
    return output.find("Hit any key to return to system") != std::string::npos;
  }));
  for (int attempt = 0; attempt < 100; ++attempt) {
    process.write("k");
    if (process.closedWithin(100)) break;
  }
}

TEST(RunOnTerminal, GivesTheProgramsStatusAndTheTerminalBackOnEveryWayOut) {
  struct Ending {
    char key;
    int status;
    const char* message;  // on standard error after the terminal is back, or ""
  };
  for (const Ending& e : {Ending{'q', 0, ""}, Ending{'e', 0, ""},
                          Ending{'x', 1, "probe: the program broke"}, Ending{'f', 0, ""}}) {
    SCOPED_TRACE(e.key);
    PtyProcess process = PtyProcess::Fork(
        25, 80, [] { return RunOnTerminal(Program, TerminalOptions{.name = "probe"}); });
    ASSERT_TRUE(process.readUntil(ShowsReady));
    process.write(std::string(1, e.key));
    if (e.key == 'f') AnswerTheReport(process);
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

// The palette and the ASCII choice reach the terminal: a full block in white
// on red, drawn each way.
TEST(RunOnTerminal, DrawsWithThePaletteAndCharactersAskedFor) {
  struct Style {
    Palette palette;
    bool ascii;
    const char* shows;  // a pattern the output must hold
    const char* lacks;  // and one it must not
  };
  const Style styles[] = {
      {Palette::Vga, false, ";2;170;0;0[;m]", "\\[([0-9]*;)*41[;m]"},
      {Palette::Sixteen, false, "\\[([0-9]*;)*41[;m]", ";2;170;0;0"},
      {Palette::Mono, false, "\\[1m\xe2\x96\x88", "\\[([0-9]*;)*41[;m]|;2;170;0;0"},
      {Palette::Sixteen, true, "\\[([0-9]*;)*41[;m]", ";2;170;0;0"},
  };
  for (const Style& style : styles) {
    SCOPED_TRACE(::testing::Message()
                 << static_cast<int>(style.palette) << (style.ascii ? " ascii" : ""));
    PtyProcess process = PtyProcess::Fork(25, 80, [&style] {
      return RunOnTerminal(
          [] {
            PrtScrn(Chr(219), 2, 1, 4 * 16 + 15);
            Program();
          },
          TerminalOptions{.palette = style.palette, .ascii = style.ascii});
    });
    ASSERT_TRUE(process.readUntil(ShowsReady));
    process.write("q");
    process.wait();
    const std::string& output = process.output();
    EXPECT_TRUE(std::regex_search(output, std::regex(style.shows)))
        << ::testing::PrintToString(output);
    EXPECT_FALSE(std::regex_search(output, std::regex(style.lacks)))
        << ::testing::PrintToString(output);
    const bool allAscii =
        std::none_of(output.begin(), output.end(), [](char c) { return (c & 0x80) != 0; });
    EXPECT_EQ(allAscii, style.ascii);
  }
}

TEST(RunOnTerminal, WithoutATerminalSaysWhyAndRunsNothing) {
  PtyProcess process = PtyProcess::Fork(25, 80, [] {
    const int null = ::open("/dev/null", O_RDONLY);
    ::dup2(null, 0);
    bool ran = false;
    const int status = RunOnTerminal([&] { ran = true; }, TerminalOptions{.name = "probe"});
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
