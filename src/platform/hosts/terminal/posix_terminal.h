#pragma once
// Thin wrappers over the POSIX calls the terminal backend makes, with the
// retries on interruption that every caller would otherwise repeat.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/hosts/terminal/input_decoder.h"
#include "platform/hosts/terminal/renderer.h"

namespace vxk::platform::terminal {

/// Writes all of `bytes` to `fd`, resuming after interruptions and partial
/// writes. Returns false when the terminal refuses them. Async-signal-safe.
/// Blocks while the terminal does not read: for files and pipes of our own.
bool WriteAll(int fd, std::string_view bytes) noexcept;

/// How far a write that never waits got.
struct WriteOutcome {
  std::size_t written = 0;
  bool failed = false;  // the terminal refuses the bytes for good (hung up, closed)
};
/// Writes as much of `bytes` to the terminal `fd` as it takes at once,
/// without waiting for room, whether `fd` was left blocking (the terminal
/// is set not to block for the write alone, and put back) or not (by this
/// or another program). Resumes after interruptions. Async-signal-safe.
WriteOutcome WriteSome(int fd, std::string_view bytes) noexcept;

/// Writes `bytes` to the terminal `fd`, waiting for room until the steady
/// clock (SteadyMillis' scale) reaches `deadline`: true when all of it went,
/// false when the time ran out or the terminal refused them. A terminal that
/// has stopped reading holds the caller no longer than that.
/// Async-signal-safe.
bool WriteBefore(int fd, std::string_view bytes, Millis deadline) noexcept;

enum class InputState { Data, Nothing, Gone };
/// Reads what is waiting on `fd` without blocking (the terminal is in raw
/// mode with VMIN = VTIME = 0); `length` is set to the number of bytes read.
/// A stop gives the terminal back in the shell's modes, where a read waits
/// for a whole line: so the signals that change the terminal under its
/// owner are held back while `noted` is asked whether one has come already
/// and, when none has, while the read is made. Nothing when one has: the
/// owner takes the terminal over again before it reads.
InputState ReadAvailable(int fd, char* buffer, std::size_t capacity, std::size_t& length,
                         const std::function<bool()>& noted);

/// What a wait is for.
struct WaitRequest {
  int input = 0;
  /// Also ends the wait when this terminal has room for more output; -1 for
  /// none.
  int output = -1;
  /// No limit: only input, room, or a signal ends the wait.
  std::optional<Millis> timeout;
};
enum class WaitResult { Input, Room, Timeout, Signal, Gone };
/// Waits as `request` says. The signals the terminal session notes for its
/// owner (a resize, a continue, a stop) end the wait: `noted` is asked with
/// them held back whether one has come already, and when it says so the wait
/// does not begin, so that one arriving just before it cannot be slept
/// through. Gone when the terminal has hung up.
WaitResult WaitFor(const WaitRequest& request, const std::function<bool()>& noted);

/// The terminal's size in cells, or 0x0 when it cannot say.
TerminalSize QuerySize(int fd);

/// The local time of day, in milliseconds since midnight.
Millis LocalMillisSinceMidnight();

/// A steady millisecond count for the decoder's timeouts.
Millis SteadyMillis();

/// A millisecond count that never jumps and, unlike SteadyMillis, goes on
/// counting while the computer sleeps: what carries the time of day on, so
/// that it still matches the local time after a suspend.
Millis UptimeMillis();

}  // namespace vxk::platform::terminal
