#pragma once
// Starting the machine. A program on the toolkit is a function that draws
// and polls; it runs on an emulated PC that stands either on this terminal
// (RunOnTerminal) or on a headless machine with a virtual clock and a
// script of input (HeadlessSession), the way the toolkit's own tests run.
//
// One program runs at a time in a process, and it alone holds the terminal:
// a run asked for inside a running program (RunOnTerminal or
// HeadlessSession::run, on either machine) is refused, and the terminal and
// the running program are left exactly as they were. RunOnTerminal then
// returns 1 and says why on standard error; HeadlessSession::run throws
// std::logic_error. Run programs one after the other instead.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "vxk/headless_stall.h"
#include "vxk/palette.h"

namespace vxk {

/// How RunOnTerminal sets up the PC it emulates on the terminal, e.g.
/// TerminalOptions{.mouse = false, .name = "myprog"}.
struct TerminalOptions {
  /// Installs a mouse driver, driven by the terminal's mouse reports. Without
  /// one, MouseStatus reports 0.
  bool mouse = true;
  Palette palette = Palette::Auto;
  /// Writes 7-bit ASCII only, each code page 437 frame, block or shade
  /// character as the nearest ASCII shape: for terminals without UTF-8.
  bool ascii = false;
  /// Names the program in the messages RunOnTerminal writes to standard error.
  std::string name = "vxk";
};

/// Runs `program` full-screen on the terminal of standard input and output
/// (80 x 25 or larger) and gives the exit status:
///  - the program's: 0 when it returns, calls EndProgram or ends through the
///    fatal error report;
///  - 1 when standard input or output is not a terminal (the reason is
///    written to standard error, nothing else happens), or when an exception
///    left the program (its message is written after the terminal is back);
///  - 1 when a program is already running in this process (called inside
///    one): nothing runs and nothing on the terminal changes, and
///    "<name>: cannot start: a program is already running in this process
///    ..." is written to standard error, after the running program's
///    RunOnTerminal has given the terminal back when there is one.
///  - 2 when VXK_REP is set to something other than auto, on or off (said
///    on standard error; nothing else happens).
/// The terminal is given back as it was on every way out; on a terminating
/// signal (SIGINT, SIGTERM, SIGHUP, SIGQUIT) the process then ends by that
/// signal, status 128 + its number in a shell. Write your own output after
/// RunOnTerminal returns: while it runs, the screen is the page's. The page
/// the program leaves at its end is drawn before the terminal is given back.
/// ESCDELAY sets how many milliseconds a lone Esc waits for the rest of a
/// key's sequence (5 to 2000, 50 when unset); VXK_REP whether runs of one
/// glyph are sent with REP (ESC [ n b): auto (when unset) where the terminal
/// proves it repeats them, on, or off.
///
/// The PC's time of day is the local time when the run starts, carried on
/// by a clock that cannot jump: setting the system clock, or a change to or
/// from daylight-saving time, neither ends a wait early nor stretches it.
///
/// On Windows the terminal is the console: "not a console" in place of "not
/// a terminal", Ctrl-Break in place of the signals, the console's colours
/// set to the VGA's (the palette has no effect there) and no ESCDELAY or
/// VXK_REP.
///
/// Built with emscripten for a web page, it runs the program on the page's
/// canvas instead, drawn as a VGA draws the text page; `palette` and `ascii`
/// do not apply there, and the page shows the exit status and what the
/// program printed.
int RunOnTerminal(const std::function<void()>& program, const TerminalOptions& options = {});

/// A headless PC for tests and self-checks: the page in memory, a virtual
/// clock that moves on 1/100 s each time the program polls (so a wait of
/// minutes passes in microseconds), and a script of keys and mouse input.
///
///   vxk::HeadlessSession pc;
///   pc.key(1.0, vxk::keys::kDown).key(0.5, vxk::keys::kEnter);
///   int status = pc.run(MyProgram);
///   assert(pc.textAt(1, 1, 5) == "Hello");
///
/// Script steps run in order. A step runs at the first poll at which its
/// `seconds` of virtual time have passed since the step before it ran (or
/// since the start) and, for `when`, its condition holds.
class HeadlessSession {
 public:
  struct Options {
    bool mouse = true;
    /// Virtual time of day at the start, in hundredths since midnight.
    std::uint32_t clockHundredths = 9u * 3600u * 100u;
  };
  HeadlessSession();
  explicit HeadlessSession(const Options& options);
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  // --- The script -------------------------------------------------------

  /// A key in the form ReadKey gives it: "a", keys::kEnter, keys::kUp.
  /// Anything else throws std::invalid_argument.
  HeadlessSession& key(double seconds, std::string_view key);
  /// Each byte of `text` as a key, the first after `seconds`, the others in
  /// the same poll.
  HeadlessSession& type(double seconds, std::string_view text);
  /// Moves the mouse onto the text cell (row, column), 1-based.
  HeadlessSession& moveMouse(double seconds, int row, int column);
  /// Holds down the buttons in `bits` (bit 0 left, 1 right, 2 middle) and
  /// releases the others.
  HeadlessSession& mouseButtons(double seconds, std::uint16_t bits);
  /// A press of `bits` and the release of all buttons.
  HeadlessSession& click(double seconds, std::uint16_t bits = 1);
  /// Any action, for instance a check of the page as it is at that moment.
  HeadlessSession& after(double seconds, std::function<void()> action);
  /// `action` at the first poll at which `condition` holds, for instance
  /// once the page shows a prompt.
  HeadlessSession& when(std::function<bool()> condition, std::function<void()> action);

  // --- The run ----------------------------------------------------------

  /// Runs `program` on this machine and gives its exit status (0 when it
  /// returns, ends with EndProgram or the fatal error report). Throws
  /// HeadlessStall when it waits for input that will never come, and
  /// std::logic_error, running nothing, when called inside a running
  /// program (this session's or any other).
  int run(const std::function<void()>& program);

  bool scriptDone() const;
  /// Virtual seconds that have passed since the session was made.
  double elapsedSeconds() const;

  // --- The page, during a run (from a script step) and after it ----------
  // Rows 1-25 and columns 1-80; a cell off the page throws std::out_of_range.

  std::uint8_t charAt(int row, int column) const;
  std::uint8_t attrAt(int row, int column) const;
  /// `length` characters of a row from `column`, as code page 437 bytes.
  std::string textAt(int row, int column, int length) const;
  /// A whole row, 80 bytes.
  std::string row(int row) const;
  /// Whether any row shows `text`.
  bool shows(std::string_view text) const;
  /// The whole page, 4000 bytes as PutScrn saves it.
  std::string screenImage() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vxk
