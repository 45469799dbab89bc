// vxk-demo's command line and its terminal checks, run as the real program.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "hosts/terminal/pty_process.h"
#include "hosts/terminal/pty_screen.h"

namespace vxk::testing {
namespace {

std::string DemoBinary() {
  const char* path = std::getenv("VXK_DEMO_BINARY");
  return path != nullptr ? path : "";
}

int ExitCode(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int CountLines(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

TEST(DemoProgram, CommandLine) {
  ASSERT_FALSE(DemoBinary().empty()) << "VXK_DEMO_BINARY is not set";
  struct Run {
    std::vector<std::string> args;
    int exitCode;
    std::string outStart, errStart;
  };
  const Run runs[] = {
      {{"--version"}, 0, "vxk-demo " VXK_TEST_VERSION "\n", ""},
      {{"--help"}, 0, "Usage: vxk-demo", ""},
      {{"--bogus"}, 2, "", "vxk-demo: unknown option '--bogus'"},
      {{"--no-mouse", "extra"}, 2, "", "vxk-demo: unknown option 'extra'"},
      {{"--palette=mono", "--ascii", "--version"}, 0, "vxk-demo ", ""},
      {{"--palette=vga16"}, 2, "", "vxk-demo: unknown palette 'vga16'"},
      {{"--palette"}, 2, "", "vxk-demo: --palette needs a value"},
  };
  for (const Run& r : runs) {
    std::vector<std::string> argv{DemoBinary()};
    argv.insert(argv.end(), r.args.begin(), r.args.end());
    const RunResult result = RunCaptured(argv);
    SCOPED_TRACE(r.args.front());
    EXPECT_EQ(ExitCode(result.status), r.exitCode);
    EXPECT_EQ(result.out.rfind(r.outStart, 0), 0u) << result.out;
    EXPECT_EQ(result.err.rfind(r.errStart, 0), 0u) << result.err;
    if (r.exitCode == 2) {
      EXPECT_NE(result.err.find("Usage: vxk-demo"), std::string::npos) << "usage on stderr";
    }
  }
}

// Without a terminal there is nothing to show the demo on: one clear line.
TEST(DemoProgram, RefusesToRunWithoutATerminal) {
  ASSERT_FALSE(DemoBinary().empty()) << "VXK_DEMO_BINARY is not set";
  const RunResult noTerminal = RunCaptured({DemoBinary()});
  EXPECT_EQ(ExitCode(noTerminal.status), 1);
  EXPECT_EQ(CountLines(noTerminal.err), 1) << noTerminal.err;
  EXPECT_NE(noTerminal.err.find("not a terminal"), std::string::npos) << noTerminal.err;
  EXPECT_EQ(noTerminal.out, "");

  // A terminal for input but output into a pipe is no better.
  PtyProcess holder = PtyProcess::Fork(25, 80, [] {
    const RunResult r = RunCaptured({DemoBinary(), "--no-mouse"}, 0);
    const bool ok = ExitCode(r.status) == 1 && CountLines(r.err) == 1 &&
                    r.err.find("standard output is not a terminal") != std::string::npos;
    return ok ? 0 : 1;
  });
  EXPECT_EQ(ExitCode(holder.wait()), 0);
}

// The terminal is asked for mouse reports only when the PC has a mouse
// driver. (The terminal given back on a SIGTERM is the terminal host's
// test; the program in tmux ends that way too.)
TEST(DemoProgram, AsksForMouseReportsOnlyWithADriver) {
  ASSERT_FALSE(DemoBinary().empty()) << "VXK_DEMO_BINARY is not set";
  for (const char* mouseOption : {"", "--no-mouse"}) {
    SCOPED_TRACE(mouseOption);
    std::vector<std::string> argv{DemoBinary()};
    if (*mouseOption != 0) argv.emplace_back(mouseOption);
    PtyProcess process = PtyProcess::Spawn(25, 80, argv);
    PtyScreen screen(process, 25, 80);
    // The demo has drawn its first screen once the page shows anything.
    ASSERT_TRUE(screen.waitFor([&screen](const VtermScreen& s) {
      return s.altScreen() && screen.contents().find_first_not_of(" \n") != std::string::npos;
    })) << "the demo showed nothing";
    EXPECT_EQ(screen.screen().mouseMode() != 0, *mouseOption == 0);
  }
}

}  // namespace
}  // namespace vxk::testing
