#pragma once
// Thin wrappers over the POSIX calls the terminal backend makes, with the
// retries on interruption that every caller would otherwise repeat.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/hosts/terminal/input_decoder.h"
#include "platform/hosts/terminal/renderer.h"

namespace vxk::platform::terminal {

/// Writes all of `bytes` to `fd`, resuming after interruptions and partial
/// writes. Returns false when the terminal refuses them. Async-signal-safe.
bool WriteAll(int fd, std::string_view bytes) noexcept;

enum class InputState { Data, Nothing, Gone };
/// Reads what is waiting on `fd` without blocking (the terminal is in raw
/// mode with VMIN = VTIME = 0); `length` is set to the number of bytes read.
InputState ReadAvailable(int fd, char* buffer, std::size_t capacity, std::size_t& length);

/// Waits up to `timeout` for input on `fd`: Data when some came, Nothing on
/// a timeout or a signal, Gone when the terminal has hung up.
InputState WaitForInput(int fd, Millis timeout);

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
