// The fatal error report and the wait for a key that ends it.

#include <cstdio>
#include <string>

#include "screen/console.h"
#include "screen/program.h"

namespace vxk::screen {

namespace {

// Long enough that a key struck together with the failing one is not taken
// as the answer to the report.
constexpr float kPauseSeconds = 0.5f;

constexpr std::size_t kModuleNameLength = 8;

// The name as the report shows it: cut or padded with blanks to 8 characters.
std::string ReportedName(const Module& module) {
  std::string name(module.name.substr(0, kModuleNameLength));
  name.resize(kModuleNameLength, ' ');
  return name;
}

// Each module's code lies in a segment of its own; the offset is the failing
// call's source line, which tells the developer where to look.
std::string Address(const Module& module, const std::source_location& where) {
  char text[16];
  std::snprintf(text, sizeof text, "%04X:%04X", module.segment,
                static_cast<unsigned>(where.line() & 0xFFFF));
  return text;
}

// Polls the clock until `seconds` have passed, across midnight as well.
void Pause(float seconds) {
  const float start = TimeOfDay();
  RunningClock clock(start);
  while (clock.read() - start < seconds) {
  }
}

}  // namespace

void StopWithError(std::string_view message, std::source_location where) {
  const Module module = CurrentModule();
  ConsoleNewLine();
  ConsolePrint(message);
  ConsolePrint(" in module ");
  ConsolePrint(ReportedName(module));
  ConsolePrint(" at address ");
  ConsolePrint(Address(module, where));
  ConsoleNewLine();
  ConsoleNewLine();
  ConsolePrint("Hit any key to return to system");
  Pause(kPauseSeconds);
  DiscardKeys();
  while (ReadKey().empty()) {
  }
  ConsoleNewLine();
  throw ProgramExit{0};
}

}  // namespace vxk::screen
