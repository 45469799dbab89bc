#pragma once
// What a process on a pseudo-terminal shows, read through the independent
// terminal emulator as its output arrives.

#include <functional>
#include <string>
#include <string_view>

#include "pty_process.h"
#include "vterm_screen.h"

namespace vxk::testing {

class PtyScreen {
 public:
  /// Shows what the process writes from now on.
  PtyScreen(PtyProcess& process, int rows, int columns)
      : process_(process),
        screen_(rows, columns),
        rows_(rows),
        columns_(columns),
        fed_(process.output().size()) {}

  /// Reads output until the screen satisfies `done`; false on timeout or end.
  bool waitFor(const std::function<bool(const VtermScreen&)>& done) {
    return process_.readUntil([&](const std::string& out) {
      screen_.write(std::string_view(out).substr(fed_));
      fed_ = out.size();
      return done(screen_);
    });
  }
  /// Reads output until `text` shows on some row.
  bool waitForText(std::string_view text) {
    return waitFor([&](const VtermScreen&) { return contents().find(text) != std::string::npos; });
  }
  /// Every row, each ended by a line break.
  std::string contents() const {
    std::string all;
    for (int row = 0; row < rows_; ++row) all += screen_.text(row, 0, columns_) + "\n";
    return all;
  }
  const VtermScreen& screen() const { return screen_; }

 private:
  PtyProcess& process_;
  VtermScreen screen_;
  int rows_, columns_;
  std::size_t fed_;
};

}  // namespace vxk::testing
