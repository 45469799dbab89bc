// The terminal backend on a pseudo-terminal: keys that would be signals on a
// cooked terminal, mouse reporting, a stop from outside and a resize.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "key_echo_program.h"
#include "platform/current.h"
#include "platform/hosts/terminal/terminal_host.h"
#include "platform/machine.h"
#include "platform/page_cell.h"
#include "pty_process.h"
#include "pty_screen.h"
#include "vterm_screen.h"

namespace vxk::platform::terminal {
namespace {

using testing::ExpectTerminalRestored;
using testing::KeyEchoProgram;
using testing::PtyProcess;
using testing::PtyScreen;
using testing::VtermScreen;

bool Contains(const std::string& output, std::string_view text) {
  return output.find(text) != std::string::npos;
}

// `text` from column 1 of `row`.
void Show(Machine& machine, int row, std::string_view text, std::uint8_t attribute = 0x07) {
  int column = 1;
  for (char c : text) {
    SetCell(machine.page(), row, column++, {static_cast<std::uint8_t>(c), attribute});
  }
}

// An environment variable set for one scope, then put back as it was.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) ::setenv(name, value, 1);
    if (value == nullptr) ::unsetenv(name);
  }
  ~ScopedVariable() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    if (!old_) ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(TerminalHostOptions, FromTheEnvironment) {
  struct Case {
    const char *term, *colorterm, *noColor, *escDelay;
    Palette palette;
    Millis escapeDelay;
  };
  const Case cases[] = {
      {"xterm-256color", nullptr, nullptr, nullptr, Palette::Xterm256, 50},
      {"xterm-256color", "truecolor", nullptr, "300", Palette::Vga, 300},
      {"linux", nullptr, nullptr, "abc", Palette::Linux, 50},
      {"xterm", "truecolor", "1", "1", Palette::Mono, InputDecoder::kMinEscapeTimeout},
      {"xterm", nullptr, "", "99999", Palette::Sixteen, InputDecoder::kMaxEscapeTimeout},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.term) + " " + (c.colorterm ? c.colorterm : "-") + " " +
                 (c.noColor ? c.noColor : "-") + " " + (c.escDelay ? c.escDelay : "-"));
    ScopedVariable term("TERM", c.term), colorterm("COLORTERM", c.colorterm),
        noColor("NO_COLOR", c.noColor), escDelay("ESCDELAY", c.escDelay);
    const TerminalHost::Options options = TerminalHost::Options::FromEnvironment();
    EXPECT_EQ(options.style.palette, c.palette);
    EXPECT_FALSE(options.style.ascii);
    EXPECT_EQ(options.escapeDelay, c.escapeDelay);
  }
}

// The style chosen for the host is the one the terminal is drawn in.
TEST(TerminalHostOnPty, DrawsInTheChosenStyle) {
  for (const RenderStyle style :
       {RenderStyle{Palette::Sixteen, false}, RenderStyle{Palette::Mono, true}}) {
    SCOPED_TRACE(style.ascii ? "monochrome ASCII" : "sixteen colours");
    PtyProcess process = PtyProcess::Fork(25, 80, [style] {
      TerminalHost::Options options;
      options.style = style;
      TerminalHost host(options);
      if (host.start()) return 50;
      Machine machine(host, Machine::Options{false});
      MachineInstallation installation(machine);
      Show(machine, 1, "\x01READY", 0x1E);
      while (!machine.readKey()) {
      }
      return 0;
    });
    PtyScreen screen(process, 25, 80);
    ASSERT_TRUE(screen.waitForText("READY")) << screen.contents();
    const VtermScreen::Cell smiley = screen.screen().cell(0, 0);
    if (style.ascii) {
      EXPECT_TRUE(std::all_of(process.output().begin(), process.output().end(),
                              [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
      EXPECT_EQ(smiley.foreground, -1);
      EXPECT_EQ(smiley.background, -1);
    } else {
      EXPECT_EQ(smiley.text, "☺");
      EXPECT_EQ(smiley.background, 4) << "blue";
    }
    process.write("q");
    EXPECT_EQ(process.wait(), 0);
  }
}

// A paste brings thousands of keys at once; the BIOS buffer holds fifteen.
// The program must still read every key, in order.
TEST(TerminalHostOnPty, APasteLosesNoKey) {
  constexpr int kPasted = 10000;
  PtyProcess process = PtyProcess::Fork(25, 80, [] {
    TerminalHost host;
    if (host.start()) return 50;
    Machine machine(host, Machine::Options{false});
    MachineInstallation installation(machine);
    Show(machine, 1, "READY");
    int count = 0;
    bool inOrder = true;
    for (;;) {
      const auto key = machine.readKey();
      if (!key) continue;
      if (key->character == '.') break;
      inOrder = inOrder && key->character == 'a' + count % 26;
      ++count;
    }
    Show(machine, 2, "COUNT " + std::to_string(count) + (inOrder ? " IN ORDER" : " OUT OF ORDER"));
    while (!machine.readKey()) {
    }
    return 0;
  });
  PtyScreen screen(process, 25, 80);
  ASSERT_TRUE(screen.waitForText("READY"));
  std::string paste;
  for (int i = 0; i < kPasted; ++i) paste += static_cast<char>('a' + i % 26);
  process.write(paste + ".");
  EXPECT_TRUE(screen.waitForText("COUNT " + std::to_string(kPasted) + " IN ORDER"))
      << screen.contents();
  process.write("q");
  EXPECT_EQ(process.wait(), 0);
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
  const termios modes = process.modes();
  EXPECT_EQ(modes.c_lflag & (ICANON | ECHO), 0u);
  EXPECT_NE(modes.c_lflag & ISIG, 0u) << "the suspend key still stops the program";
  EXPECT_EQ(modes.c_cc[VINTR], _POSIX_VDISABLE) << "Ctrl-C is a key";
  EXPECT_EQ(modes.c_cc[VQUIT], _POSIX_VDISABLE);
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
