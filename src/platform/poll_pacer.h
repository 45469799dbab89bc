#pragma once
// When a host on a real clock shows the page, and whether and how long a
// poll waits for input: the policy the terminal, the web page and the
// Windows console share. Pure: the host tells it what each poll found and
// the time; it never reads a clock itself.
//
// - Only whole frames. A program draws between polls, and a drawing
//   sequence may span several (the menu restores its screen, asks for a
//   click, a position and a key, and only then draws its highlight). A
//   change is shown once the page has held still for a few polls in a row,
//   or, for a program that keeps drawing without ever waiting, once it has
//   waited kLongestUnshown.
// - No rest while something is under way: for a few polls after input came
//   or the page changed (the program has yet to answer), and while the mouse
//   driver owes a program that asks for them reports of button changes
//   (each is reported to two queries).
// - A program that neither reads the clock nor changes the page over a run
//   of polls waits for input alone: it sleeps until input comes, with no
//   timer at all. A program that reads the clock rests in its ticks
//   (Resting).

#include <cstdint>

#include "platform/mouse_driver.h"
#include "platform/pc_types.h"
#include "platform/resting.h"

namespace vxk::platform {

class Machine;

class PollPacer {
 public:
  using Millis = Resting::Millis;

  /// Polls in a row that find nothing new (no input, no change of the page,
  /// no button change being taken) before the page counts as drawn and a
  /// poll may rest. A program's waiting loop makes up to three polls a pass
  /// (a click, a position, a key), so a drawing that follows input or spans
  /// a pass is seen through.
  static constexpr int kSettlingPolls = 4;
  /// A program that keeps changing the page without ever waiting still has
  /// its progress shown this often.
  static constexpr Millis kLongestUnshown = 50;
  /// Quiet polls in a row with no read of the clock after which the program
  /// waits for input alone. Well beyond a pass of any waiting loop, so that
  /// a loop that reads the clock only every few polls is still a timed one.
  static constexpr int kUntimedAfter = 16;

  struct Rest {
    enum class Kind {
      None,        // go straight back to the program
      For,         // wait up to `millis` for input
      UntilInput,  // wait for input (or a signal) with no time limit
    };
    Kind kind = Kind::None;
    Millis millis = 0;
    friend bool operator==(const Rest&, const Rest&) = default;
  };

  /// What a poll found, once the host has handed over the input that had
  /// arrived since the last (`inputArrived` when any did).
  void observe(const Machine& machine, Millis now, bool inputArrived);
  /// The screen no longer shows the page (a resize, a return from a stop):
  /// the next frame draws it, with no change of the page needed.
  void screenLost(Millis now);
  /// Whether this poll brings the screen up to date.
  bool frameDue(Millis now) const;
  /// The screen shows the page as it is now.
  void frameShown() { unshown_ = false; }
  /// How this poll may wait for input, given what the last observe() saw.
  Rest rest(Millis now) const;
  /// Input came while the poll waited: the program has something to answer.
  void inputDuringRest(Millis now);

 private:
  void noteUnshown(Millis now);

  bool seen_ = false;  // a page has been observed
  TextPage page_{};    // the page and the cursor at the last poll
  MouseDriver::CursorOverlay cursor_;
  std::uint64_t clockReads_ = 0;
  std::uint32_t queries_ = 0;  // position queries (0003h) made so far
  int pollsSinceQuery_ = 0;
  int quietPolls_ = 0;
  int pollsWithoutClock_ = 0;
  bool unshown_ = false;  // the page has changed since the screen last showed it
  Millis unshownSince_ = 0;
  Millis lastActivity_ = 0;  // the last input or change of the page
};

}  // namespace vxk::platform
