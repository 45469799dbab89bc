#pragma once
// The one way a program is run on this terminal, shared by RunOnTerminal and
// vxk-demo, which chooses its terminal options from its command line.

#include <functional>
#include <string>

#include "platform/hosts/terminal/terminal_host.h"

namespace vxk::run {

/// Takes the terminal over with `options`, runs `program` on a machine with
/// or without a mouse driver and gives the terminal back on every way out.
/// Returns the program's exit status, or 1 (with a message on standard error
/// that names `name`) when there is no terminal or an exception escaped.
int RunOnTerminalWith(const std::function<void()>& program,
                      const platform::terminal::TerminalHost::Options& options, bool mouse,
                      const std::string& name);

}  // namespace vxk::run
