#include "platform/hosts/terminal/terminal_session.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/hosts/terminal/posix_terminal.h"
#include "platform/hosts/terminal/synchronized_output.h"

namespace vxk::platform::terminal {

namespace {

constexpr std::string_view kEnter = "\x1b[?1049h\x1b[?25l\x1b[?7l\x1b[0m\x1b[2J";
constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1002h\x1b[?1003h\x1b[?1006h";
// Everything the program may have turned on, turned off again whether or
// not it was: synchronized output first (kEndFrame: a frame cut off by a
// signal would leave the terminal holding back all that follows), then
// mouse reporting, colours, autowrap, the cursor, and last the alternate
// screen.
constexpr std::string_view kLeave =
    "\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l"
    "\x1b[0m\x1b[?7h\x1b[?25h\x1b[?1049l";

// A terminal that has stopped reading (paused, or behind a stalled link)
// takes nothing: each write waits for room this long at most, and the
// restore on a terminating signal no longer than half a second, so that the
// process still ends within a second whatever the terminal does.
constexpr Millis kWriteLimit = 1000;
constexpr Millis kRestoreLimit = 500;

// Signals after which the process ends: the terminal is given back first.
constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGABRT,
                                  SIGSEGV, SIGBUS, SIGFPE, SIGILL};
constexpr std::size_t kSignalCount = std::size(kEndingSignals);

// Everything the signal handlers need, set up before they are installed and
// read with async-signal-safe calls only.
struct Saved {
  int input = -1;
  int output = -1;
  int outputFlags = 0;  // the file status flags of the output, as found
  termios original{};
  bool mouse = false;
  struct sigaction previous[kSignalCount] = {};
  bool installed[kSignalCount] = {};
  struct sigaction previousWinch = {}, previousCont = {}, previousStop = {};
};
Saved saved;
volatile std::sig_atomic_t restoreNeeded = 0;
// Taken by the owner with signals let through: a read and a clear of their
// own would lose a signal that came in between, so they are swapped in one
// step (lock-free, so the handlers may use them).
std::atomic<bool> resized = false;
std::atomic<bool> continued = false;
static_assert(std::atomic<bool>::is_always_lock_free);
// The session that holds the terminal, if any.
const TerminalSession* holder = nullptr;

void Write(std::string_view bytes) noexcept {
  WriteBefore(saved.output, bytes, SteadyMillis() + kWriteLimit);
}

// Written as far as the terminal takes it in the time allowed; the modes
// are set back at once rather than after the output has drained, which a
// terminal that does not read would never let happen.
void Restore() noexcept {
  if (!restoreNeeded) return;
  restoreNeeded = 0;
  const Millis deadline = SteadyMillis() + kRestoreLimit;
  if (WriteBefore(saved.output, kEndFrame, deadline)) WriteBefore(saved.output, kLeave, deadline);
  // A signal that came while a write had the output set not to block must
  // not leave it so for the shell.
  if (saved.outputFlags >= 0) ::fcntl(saved.output, F_SETFL, saved.outputFlags);
  ::tcsetattr(saved.input, TCSANOW, &saved.original);
}

void OnEndingSignal(int signal, siginfo_t* info, void*) {
  const int savedErrno = errno;
  Restore();
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    if (kEndingSignals[i] == signal) ::sigaction(signal, &saved.previous[i], nullptr);
  }
  // A fault the processor raised repeats when the handler returns and then
  // meets the previous handler. Any other signal (sent by a process, or by
  // the kernel like the SIGHUP of a terminal that hangs up) is sent again,
  // to end the process the way it would have ended without us.
  const bool fault =
      info != nullptr && info->si_code > 0 &&
      (signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL);
  if (!fault) ::raise(signal);
  errno = savedErrno;
}

// A program may end through std::exit from deep inside its run, past the
// owner's destructors: the terminal is given back on the way out all the
// same. Registered once; does nothing when no session holds the terminal.
void RestoreAtExit() {
  Restore();
}

void RegisterExitRestore() {
  static const bool registered = [] {
    std::atexit(RestoreAtExit);
    std::at_quick_exit(RestoreAtExit);
    return true;
  }();
  (void)registered;
}

void OnResize(int) {
  resized.store(true);
}
void OnContinue(int) {
  continued.store(true);
}

// Stopped by the suspend key or from outside: the shell gets its
// terminal back as it was; on continuing, the owner sets it up again. The
// stop itself is the default action of SIGTSTP, so that the shell sees the
// same stop as for any other program; this handler resumes once continued.
void OnStop(int) {
  const int savedErrno = errno;
  Restore();
  struct sigaction ours {};
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  ::sigaction(SIGTSTP, &standard, &ours);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  continued.store(false);
  ::kill(::getpid(), SIGTSTP);
  ::sigprocmask(SIG_UNBLOCK, &stop, nullptr);  // stops here until SIGCONT
  // The kernel discards that stop in a process group without a shell to
  // continue it (a program started by a daemon, or a session leader of its
  // own); a stop asked for from outside is still honoured.
  if (!continued.load()) ::raise(SIGSTOP);
  ::sigaction(SIGTSTP, &ours, nullptr);
  errno = savedErrno;
}

termios RawMode(termios mode) {
  mode.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                                         IXON | IXOFF);
  mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  mode.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
  // The suspend key (Ctrl-Z) keeps its meaning, as in every full-screen
  // program; the interrupt and quit keys become ordinary keys, as Ctrl-C
  // was on the PC, so only a signal from outside ends the program.
  mode.c_lflag |= ISIG;
  mode.c_cc[VINTR] = _POSIX_VDISABLE;
  mode.c_cc[VQUIT] = _POSIX_VDISABLE;
  mode.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  mode.c_cflag |= CS8;
  mode.c_cc[VMIN] = 0;
  mode.c_cc[VTIME] = 0;
  return mode;
}

// No SA_RESTART: a resize must wake a waiting poll.
void Install(int signal, void (*handler)(int), struct sigaction* previous) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  ::sigaction(signal, &action, previous);
}

void Install(int signal, void (*handler)(int, siginfo_t*, void*), struct sigaction* previous) {
  struct sigaction action {};
  action.sa_sigaction = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO;
  ::sigaction(signal, &action, previous);
}

}  // namespace

std::optional<std::string> TerminalSession::enter(int input, int output) {
  if (active_) return std::nullopt;
  if (holder != nullptr) return std::string("another session of this process holds the terminal");
  if (!::isatty(input)) return std::string("standard input is not a terminal");
  if (!::isatty(output)) return std::string("standard output is not a terminal");
  termios original{};
  if (::tcgetattr(input, &original) != 0) {
    return std::string("cannot read the terminal's settings: ") + std::strerror(errno);
  }
  RegisterExitRestore();
  saved.input = input;
  saved.output = output;
  saved.outputFlags = ::fcntl(output, F_GETFL);
  saved.original = original;
  saved.mouse = false;

  for (std::size_t i = 0; i < kSignalCount; ++i) {
    struct sigaction current {};
    ::sigaction(kEndingSignals[i], nullptr, &current);
    // A signal the caller chose to ignore (nohup) stays ignored.
    saved.installed[i] = current.sa_handler != SIG_IGN;
    if (saved.installed[i]) Install(kEndingSignals[i], OnEndingSignal, &saved.previous[i]);
  }
  Install(SIGWINCH, OnResize, &saved.previousWinch);
  Install(SIGCONT, OnContinue, &saved.previousCont);
  // Stops the caller chose to ignore (a launcher without job control, which
  // would never continue us) stay ignored, as the ending signals do.
  ::sigaction(SIGTSTP, nullptr, &saved.previousStop);
  if (saved.previousStop.sa_handler != SIG_IGN) Install(SIGTSTP, OnStop, nullptr);

  restoreNeeded = 1;
  active_ = true;
  holder = this;
  const termios raw = RawMode(original);
  if (::tcsetattr(input, TCSADRAIN, &raw) != 0) {
    const std::string reason = std::string("cannot set the terminal up: ") + std::strerror(errno);
    leave();
    return reason;
  }
  Write(kEnter);
  return std::nullopt;
}

void TerminalSession::enableMouse() {
  if (!active_ || saved.mouse) return;
  saved.mouse = true;
  Write(kMouseOn);
}

void TerminalSession::reapply() {
  if (!active_) return;
  restoreNeeded = 1;
  const termios raw = RawMode(saved.original);
  ::tcsetattr(saved.input, TCSADRAIN, &raw);
  Write(kEnter);
  if (saved.mouse) Write(kMouseOn);
}

void TerminalSession::leave() {
  if (!active_) return;
  active_ = false;
  holder = nullptr;
  // A signal sent while the sequence is half written would find the restore
  // already under way and end the process with the terminal half given
  // back: it waits until the restore is done.
  sigset_t sent, before;
  sigemptyset(&sent);
  for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGTSTP}) sigaddset(&sent, signal);
  ::sigprocmask(SIG_BLOCK, &sent, &before);
  Restore();
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    if (saved.installed[i]) ::sigaction(kEndingSignals[i], &saved.previous[i], nullptr);
    saved.installed[i] = false;
  }
  ::sigaction(SIGWINCH, &saved.previousWinch, nullptr);
  ::sigaction(SIGCONT, &saved.previousCont, nullptr);
  ::sigaction(SIGTSTP, &saved.previousStop, nullptr);
  ::sigprocmask(SIG_SETMASK, &before, nullptr);
}

bool TerminalSession::TakeResize() {
  return resized.exchange(false);
}

bool TerminalSession::TakeContinue() {
  return continued.exchange(false);
}

}  // namespace vxk::platform::terminal
