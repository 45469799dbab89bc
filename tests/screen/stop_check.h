#pragma once
// Runs code that may stop the program with the fatal error report, on a
// headless PC whose script answers the report's "Hit any key" late enough
// that the report's pause does not swallow the answer.

#include <functional>
#include <string>

#include "screen/program.h"
#include "support/headless_pc.h"

namespace vxk::testing {

struct StopOutcome {
  int status = -1;
  bool finished = false;   // the code ran to its end without stopping
  int reportRow = 0;       // the row whose text starts with the report's message, 0 when none
  std::string reportLine;  // that row, trailing blanks removed
};

/// Runs `code` as the program. The keyboard is answered two virtual seconds
/// after the run starts.
inline StopOutcome RunExpectingStop(HeadlessPc& pc, const std::function<void()>& code,
                                    const std::string& message) {
  pc.script().character(2.0, ' ');
  StopOutcome outcome;
  outcome.status = screen::RunProgram([&] {
    code();
    outcome.finished = true;
  });
  for (int row = 1; row <= 25; ++row) {
    std::string text = pc.row(row);
    if (text.rfind(message + " in module ", 0) != 0) continue;
    text.erase(text.find_last_not_of(' ') + 1);
    outcome.reportRow = row;
    outcome.reportLine = text;
    break;
  }
  return outcome;
}

}  // namespace vxk::testing
