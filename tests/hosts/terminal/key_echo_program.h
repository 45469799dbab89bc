#pragma once
// A small program on the terminal backend, for the tests that run one on a
// pseudo-terminal, and the check that a program gave its terminal back.

#include "pty_process.h"

namespace vxk::testing {

/// Shows READY on row 1, then the code of every key typed on row 2 as
/// "KEY <character>:<scan code>"; q ends it, x throws out of it, a aborts,
/// e calls std::exit(7).
/// Returns 50 when it cannot take the terminal over.
int KeyEchoProgram(bool mouse);

/// The terminal's modes are those it started with, and the screen is back
/// from the alternate one with the text cursor, autowrap and no mouse reports.
void ExpectTerminalRestored(const PtyProcess& process);

}  // namespace vxk::testing
