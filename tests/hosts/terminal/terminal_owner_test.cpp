// One owner of the terminal at a time: a second session is refused, and the
// terminal comes back exactly as it was once the first owner is done.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "key_echo_program.h"
#include "platform/hosts/terminal/terminal_session.h"
#include "pty_process.h"

namespace vxk {
namespace {

using testing::ExitStatus;
using testing::ExpectTerminalRestored;
using testing::Occurrences;
using testing::PtyProcess;

constexpr std::string_view kAlternateScreen = "\x1b[?1049h";

// Before the rule, the second session saved the first one's raw mode as the
// settings to give back, and the terminal stayed raw after both had left.
TEST(TerminalOwner, ASecondSessionIsRefusedAndTheTerminalComesBackAsItWas) {
  PtyProcess process = PtyProcess::Fork(25, 80, [] {
    platform::terminal::TerminalSession first, second;
    if (first.enter(0, 1)) return 50;
    const auto refusal = second.enter(0, 1);
    const bool refused = refusal && refusal->find("another session") != std::string::npos;
    first.leave();
    second.leave();
    return refused ? 0 : 2;
  });
  EXPECT_EQ(ExitStatus(process.wait()), 0);
  EXPECT_EQ(Occurrences(process.output(), kAlternateScreen), 1u) << "the second wrote nothing";
  ExpectTerminalRestored(process);
}

}  // namespace
}  // namespace vxk
