#pragma once
// How a program on the toolkit ends: by returning, by EndProgram, or through
// the fatal error report that a programming error (an argument out of range)
// brings up.

#include <functional>
#include <source_location>
#include <string_view>

namespace vxk::screen {

/// Thrown to end the program; carries the exit status. RunProgram (and so
/// RunOnTerminal and HeadlessSession::run) catches it; a program that
/// catches everything with catch (...) must rethrow it.
struct ProgramExit {
  int status = 0;
};

/// Ends the program with exit status 0 from anywhere inside it, leaving the
/// screen as it is.
[[noreturn]] void EndProgram();

/// The fatal error report: a line break, "<message> in module <name> at
/// address SSSS:OOOO", a line break, then "Hit any key to return to system",
/// a short pause, the keys typed so far discarded, one key waited for, a
/// line break; then the program ends with status 0, as it did on DOS.
[[noreturn]] void StopWithError(std::string_view message,
                                std::source_location where = std::source_location::current());

/// Runs `program` on the machine already installed until it returns or ends,
/// and gives its exit status. RunOnTerminal and HeadlessSession (vxk/run.h)
/// install a machine and call this for you.
int RunProgram(const std::function<void()>& program);

}  // namespace vxk::screen
