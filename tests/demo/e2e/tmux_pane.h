#pragma once
// A real terminal for tests of the real vxk-demo: a pane of a tmux server of
// our own (its own socket in a directory of its own, no user configuration),
// stopped when the test ends. What the pane shows and the modes the program
// left it in are read back through tmux.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace vxk::testing {

std::string ShellQuote(const std::string& text);
/// The whole file, or "" when it is missing.
std::string ReadFile(const std::filesystem::path& path);
/// Calls `done` until it holds or `timeout` has passed; returns whether it held.
bool WaitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(15));
/// Whether tmux can be run here at all.
bool TmuxInstalled();

class TmuxPane {
 public:
  TmuxPane();
  ~TmuxPane();
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  /// A directory of the test's own, removed with the pane.
  const std::filesystem::path& dir() const { return dir_; }

  /// Starts `command` in a pane of `columns` x `rows`.
  bool start(const std::string& command, int columns = 80, int rows = 25);
  /// What the pane shows, one line per row.
  std::string screen();
  /// The same with the colours, as the escape sequences that set them.
  std::string screenInColour();
  /// Appends what the program in the pane writes from now on to `file`.
  void logOutput(const std::filesystem::path& file);
  /// A tmux format of the pane, such as #{alternate_on}.
  std::string flag(const std::string& format);
  /// Keys by tmux's names, such as "Space" or "Up Enter".
  void send(const std::string& keys);
  /// `text` typed literally, then Enter.
  void typeLine(const std::string& text);
  /// Makes the pane's window `columns` x `rows`; the program in it is told.
  void resize(int columns, int rows);

 private:
  std::pair<int, std::string> run(const std::string& arguments);

  std::filesystem::path dir_;
  bool started_ = false;
};

}  // namespace vxk::testing
