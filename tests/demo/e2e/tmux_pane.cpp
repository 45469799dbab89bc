/*
 * Drives a private tmux server for the end-to-end tests. Each TmuxPane makes a temporary directory
 * whose socket file names its own server, and every method becomes one tmux command line that
 * run() executes through popen, returning its exit code and standard output. start() must come
 * first, because it creates the session "demo" that every other command targets. The destructor
 * kills the server only after start() and then removes the directory with all the files the test
 * wrote into it.
 */
#include "tmux_pane.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace vxk::testing {

namespace fs = std::filesystem;

std::string ShellQuote(const std::string& text) {
  std::string quoted = "'";
  // A single quote closes the quoted word, adds an escaped quote and reopens it: it's becomes
  // 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // The condition is checked before the deadline, so one that already holds returns true even
    // with a zero timeout; otherwise it is polled every 20 ms.
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool TmuxInstalled() {
  return std::system("command -v tmux >/dev/null 2>&1") == 0;
}

TmuxPane::TmuxPane() {
  char pattern[] = "/tmp/vxk-demo-terminal-XXXXXX";
  // mkdtemp fills in the XXXXXX in place; if it fails, dir_ stays empty, which the fixture asserts
  // against.
  if (char* made = mkdtemp(pattern)) dir_ = made;
}

TmuxPane::~TmuxPane() {
  if (started_) run("kill-server");
  std::error_code ignored;
  fs::remove_all(dir_, ignored);
}

bool TmuxPane::start(const std::string& command, int columns, int rows) {
  // Set before the command runs, so even a failed new-session still gets a kill-server.
  started_ = true;
  return run("new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) +
             " -s demo " + ShellQuote(command))
             .first == 0;
}

std::string TmuxPane::screen() {
  return run("capture-pane -p -t demo").second;
}

void TmuxPane::logOutput(const std::filesystem::path& file) {
  // The inner quoting keeps the file one word for the shell tmux starts, and the outer quoting
  // makes the whole command one tmux argument.
  run("pipe-pane -o -t demo " + ShellQuote("cat >> " + ShellQuote(file.string())));
}

std::string TmuxPane::screenInColour() {
  return run("capture-pane -e -p -t demo").second;
}

std::string TmuxPane::flag(const std::string& format) {
  // The output ends with a newline, stripped so the value compares equal to strings like "0 1 1 0
  // 0 0 0 0".
  std::string value = run("display-message -p -t demo " + ShellQuote(format)).second;
  while (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

void TmuxPane::send(const std::string& keys) {
  // Left unquoted, so "Up Enter" splits into separate key names.
  run("send-keys -t demo " + keys);
}

void TmuxPane::typeLine(const std::string& text) {
  // -l sends the text literally, so a word in it such as Enter is not taken as a key name.
  run("send-keys -t demo -l " + ShellQuote(text));
  run("send-keys -t demo Enter");
}

void TmuxPane::resize(int columns, int rows) {
  run("resize-window -t demo -x " + std::to_string(columns) + " -y " + std::to_string(rows));
}

std::pair<int, std::string> TmuxPane::run(const std::string& arguments) {
  // -f /dev/null keeps any user configuration out, and stderr is dropped so the output holds only
  // stdout.
  const std::string command = "tmux -f /dev/null -S " + ShellQuote((dir_ / "socket").string()) +
                              " " + arguments + " 2>/dev/null";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, ""};
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  const int status = pclose(pipe);
  // A tmux killed by a signal yields -1, the same as a failed popen.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace vxk::testing
