#include "key_echo_program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/current.h"
#include "platform/hosts/terminal/terminal_host.h"
#include "platform/machine.h"
#include "platform/page_cell.h"
#include "vterm_screen.h"

namespace vxk::testing {

using platform::kColumns;
using platform::Machine;
using platform::MachineInstallation;
using platform::terminal::TerminalHost;

namespace {

void Show(Machine& machine, int row, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int column = 1 + static_cast<int>(i);
    const platform::Cell shown = platform::CellAt(machine.page(), row, column);
    platform::SetCell(machine.page(), row, column,
                      {static_cast<std::uint8_t>(text[i]), shown.attribute});
  }
}

}  // namespace

int KeyEchoProgram(bool mouse) {
  TerminalHost host;
  if (host.start()) return 50;
  Machine machine(host, Machine::Options{mouse});
  MachineInstallation installation(machine);
  Show(machine, 1, "READY");
  for (;;) {
    const auto key = machine.readKey();
    if (!key) continue;
    if (key->character == 'q') return 0;
    if (key->character == 'x') throw std::runtime_error("a failure inside the program");
    if (key->character == 'a') std::abort();
    if (key->character == 'e') std::exit(7);  // past every destructor on the stack
    Show(machine, 2,
         "KEY " + std::to_string(key->character) + ":" + std::to_string(key->scanCode) + "   ");
  }
}

void ExpectTerminalRestored(const PtyProcess& process) {
  const termios now = process.modes(), before = process.initialModes();
  EXPECT_EQ(now.c_iflag, before.c_iflag);
  EXPECT_EQ(now.c_oflag, before.c_oflag);
  EXPECT_EQ(now.c_lflag, before.c_lflag);
  EXPECT_EQ(now.c_cflag, before.c_cflag);
  EXPECT_EQ(std::memcmp(now.c_cc, before.c_cc, sizeof now.c_cc), 0);

  VtermScreen terminal(25, 80);
  terminal.write(process.output());
  EXPECT_FALSE(terminal.altScreen());
  EXPECT_TRUE(terminal.cursorVisible());
  EXPECT_EQ(terminal.mouseMode(), 0);
  terminal.write("\x1b[1;79HABC");  // autowrap is back: C goes to the next row
  EXPECT_EQ(terminal.cell(1, 0).text, "C");
}

}  // namespace vxk::testing
