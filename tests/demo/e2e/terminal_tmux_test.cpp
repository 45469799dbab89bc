// The real vxk-demo in a real terminal (a tmux pane) meeting what a user's
// terminal does to a running program: a window made smaller and larger
// again, a stop and a continue through the shell's job control. Each run
// then ends by a SIGTERM from outside, and the terminal's modes must be
// those it had before the program took it over.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "tmux_pane.h"

namespace vxk::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFirstScreen = "Shall we begin?";
// The far end of the title window's bottom edge, after the notice: the last
// cell the first frame changes, rows being drawn top to bottom. Once the
// pane shows it, the whole first screen has come.
constexpr const char* kFirstScreenEnd =
    "Version 1.0 \u2590\u2584\u2584\u2584\u2584\u2584\u2584\u2584\u2584\u2584\u2584\u2584"
    "\u2584\u2584\u2584\u2584\u2584\u2584\u2584\u2588";
constexpr const char* kPrompt = "vxk$ ";
// The alternate screen, the cursor, autowrap and the four mouse modes.
constexpr const char* kModes =
    "#{alternate_on} #{cursor_flag} #{wrap_flag} #{mouse_any_flag} #{mouse_standard_flag} "
    "#{mouse_button_flag} #{mouse_all_flag} #{mouse_sgr_flag}";
constexpr const char* kShellModes = "0 1 1 0 0 0 0 0";
// tmux keeps only the last of the three reporting modes: any motion.
constexpr const char* kDemoModes = "1 0 0 1 0 0 1 1";

bool Contains(const std::string& screen, const std::string& text) {
  return screen.find(text) != std::string::npos;
}

// The last line with anything on it.
std::string LastLine(const std::string& screen) {
  const std::size_t end = screen.find_last_not_of(" \n");
  if (end == std::string::npos) return "";
  const std::size_t start = screen.rfind('\n', end);
  return screen.substr(start == std::string::npos ? 0 : start + 1, end + 1 - (start + 1));
}

// The demo started from an interactive shell with job control in the pane,
// the way a user starts it; the shell keeps the terminal's modes before and
// after in files, and the program's process id.
class DemoUnderShell : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxInstalled()) GTEST_SKIP() << "tmux is not installed: the real terminal runs need it";
    const char* binary = std::getenv("VXK_DEMO_BINARY");
    ASSERT_NE(binary, nullptr) << "VXK_DEMO_BINARY must name the built vxk-demo";
    ASSERT_FALSE(pane_.dir().empty());
    ASSERT_TRUE(pane_.start("env PS1='vxk$ ' HISTFILE= bash --norc --noprofile -i"));
    ASSERT_TRUE(WaitUntil([&] { return LastLine(pane_.screen()) == "vxk$"; })) << pane_.screen();
    pane_.typeLine("stty -g > " + file("before"));
    ASSERT_TRUE(WaitUntil([&] { return !ReadFile(pane_.dir() / "before").empty(); }));
    // sh's exec keeps the process id it wrote.
    pane_.typeLine("sh -c 'echo $$ > " + file("pid") + "; exec " + ShellQuote(binary) + "'");
    ASSERT_TRUE(WaitUntil([&] {
      const std::string screen = pane_.screen();
      return Contains(screen, kFirstScreen) && Contains(screen, kFirstScreenEnd);
    })) << pane_.screen();
    pid_ = std::atoi(ReadFile(pane_.dir() / "pid").c_str());
    ASSERT_GT(pid_, 0);
    ASSERT_TRUE(WaitUntil([&] { return pane_.flag(kModes) == kDemoModes; })) << pane_.flag(kModes);
  }

  std::string file(const std::string& name) const {
    return ShellQuote((pane_.dir() / name).string());
  }

  // Ends the run from the shell: the exit status as the shell reports it,
  // and the terminal's modes compared with those before.
  void expectEndedWithStatus(const std::string& status) {
    ASSERT_TRUE(WaitUntil([&] { return LastLine(pane_.screen()) == "vxk$"; })) << pane_.screen();
    pane_.typeLine("echo $? > " + file("status") + "; stty -g > " + file("after"));
    ASSERT_TRUE(WaitUntil([&] { return !ReadFile(pane_.dir() / "after").empty(); }))
        << pane_.screen();
    EXPECT_EQ(ReadFile(pane_.dir() / "status"), status + "\n");
    EXPECT_EQ(ReadFile(pane_.dir() / "after"), ReadFile(pane_.dir() / "before"))
        << "the terminal's settings are back as they were";
    EXPECT_EQ(pane_.flag(kModes), kShellModes);
  }

  // Stopped, the shell has its terminal back as it was and shows its prompt;
  // continued with fg, the page is drawn again whole and takes keys.
  void expectStopAndContinue(const std::function<void()>& stop) {
    const std::string page = pane_.screen();
    stop();
    ASSERT_TRUE(WaitUntil([&] {
      const std::string screen = pane_.screen();
      return Contains(screen, "Stopped") && LastLine(screen) == "vxk$";
    })) << pane_.screen();
    EXPECT_EQ(pane_.flag(kModes), kShellModes);

    pane_.typeLine("fg");
    EXPECT_TRUE(WaitUntil([&] { return pane_.screen() == page; })) << "the page before the stop:\n"
                                                                   << page << "\nthe page now:\n"
                                                                   << pane_.screen();
    EXPECT_EQ(pane_.flag(kModes), kDemoModes);

    // The stop may have come just as the first wait began, before it threw
    // away the keys typed earlier: a key that came too soon is sent again.
    auto lastSent = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    EXPECT_TRUE(WaitUntil([&] {
      if (std::chrono::steady_clock::now() - lastSent > std::chrono::milliseconds(300)) {
        pane_.send("Space");
        lastSent = std::chrono::steady_clock::now();
      }
      return !Contains(pane_.screen(), kFirstScreen);
    })) << pane_.screen();
    ::kill(pid_, SIGTERM);
    expectEndedWithStatus("143");
  }

  TmuxPane pane_;
  pid_t pid_ = 0;
};

TEST_F(DemoUnderShell, StoppedFromOutsideAndContinued) {
  expectStopAndContinue([&] { ::kill(pid_, SIGTSTP); });
}

// Ctrl-Z stops it as it stops any full-screen program.
TEST_F(DemoUnderShell, StoppedByTheSuspendKeyAndContinued) {
  expectStopAndContinue([&] { pane_.send("C-z"); });
}

// Too small a window shows a notice with the sizes while the program runs
// on; large enough again, the page is back exactly as it was.
TEST_F(DemoUnderShell, ResizedSmallerAndBack) {
  const std::string page = pane_.screen();
  pane_.resize(60, 20);
  ASSERT_TRUE(WaitUntil([&] {
    const std::string screen = pane_.screen();
    return Contains(screen, "80 x 25") && Contains(screen, "60 x 20");
  })) << pane_.screen();

  pane_.resize(80, 25);
  EXPECT_TRUE(WaitUntil([&] { return pane_.screen() == page; })) << "the page before:\n"
                                                                 << page << "\nthe page now:\n"
                                                                 << pane_.screen();

  // A key typed while the notice shows would act on a page nobody sees: it
  // does not reach the program, one typed once the page is back does.
  pane_.resize(70, 25);
  ASSERT_TRUE(WaitUntil([&] { return Contains(pane_.screen(), "70 x 25"); })) << pane_.screen();
  pane_.send("Space");
  pane_.resize(80, 25);
  EXPECT_TRUE(WaitUntil([&] { return pane_.screen() == page; })) << pane_.screen();
  pane_.send("Space");
  EXPECT_TRUE(WaitUntil([&] { return !Contains(pane_.screen(), kFirstScreen); })) << pane_.screen();

  ::kill(pid_, SIGTERM);
  expectEndedWithStatus("143");
}

}  // namespace
}  // namespace vxk::testing
