#pragma once
// Turns the bytes a terminal sends into PC keys and mouse reports. Pure: the
// bytes come in through feed(), the time as a parameter (it never reads a
// clock), the results go out to a sink as they are decoded.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/pc_types.h"

namespace vxk::platform::terminal {

/// Milliseconds on any steady scale the caller chooses.
using Millis = std::uint64_t;

/// Where the pointer is, in 1-based terminal cells, and which buttons are held
/// after the report (PC bits: 0 left, 1 right, 2 middle). Row and column are
/// always within 1 to kMaxCoordinate, whatever numbers the terminal sent; the
/// receiver still fits them to its own page.
struct MouseReport {
  static constexpr int kMaxCoordinate = 9999;

  int row = 0;
  int column = 0;
  std::uint16_t buttons = 0;
  friend bool operator==(const MouseReport&, const MouseReport&) = default;
};

class InputSink {
 public:
  virtual ~InputSink() = default;
  virtual void onKey(PcKey key) = 0;
  virtual void onMouse(const MouseReport& report) = 0;
  /// The terminal's answer to a cursor position request (ESC [ 6 n): its
  /// cursor at 1-based (row, column). Never a key, whenever it comes. Only
  /// answers on rows below the first are told apart from keys: ESC [ 1 ; n R
  /// is also how terminals send F3 with a modifier.
  virtual void onCursorReport(int /*row*/, int /*column*/) {}
};

/// The lone-ESC wait named by ESCDELAY's value (milliseconds, as curses reads
/// it), fitted into kMinEscapeTimeout to kMaxEscapeTimeout; empty when the
/// variable is unset or not a plain decimal number.
std::optional<Millis> ParseEscapeDelay(const char* text);

class InputDecoder {
 public:
  /// How long an ESC waits for the rest of a sequence before it counts as
  /// the Esc key on its own, unless set otherwise. Far below curses' second:
  /// a terminal sends a sequence in one go, and Esc must feel immediate.
  static constexpr Millis kEscapeTimeout = 50;
  /// Below this a sequence split between two reads would break apart; above
  /// it Esc seems not to work at all.
  static constexpr Millis kMinEscapeTimeout = 5;
  static constexpr Millis kMaxEscapeTimeout = 2000;
  /// Longest escape sequence kept; longer ones are skipped to their end.
  static constexpr std::size_t kMaxSequence = 48;

  /// Decodes `bytes`, received at `now`. A sequence left incomplete waits for
  /// more bytes or for its deadline.
  void feed(std::string_view bytes, Millis now, InputSink& sink);
  /// Resolves an incomplete sequence whose deadline has come: a lone ESC
  /// becomes Esc, ESC O becomes Alt+O, the rest is dropped.
  void expire(Millis now, InputSink& sink);
  /// When expire() will resolve what is pending, if anything is.
  std::optional<Millis> deadline() const;
  /// The wait for the rest of a sequence from now on, fitted into
  /// kMinEscapeTimeout to kMaxEscapeTimeout.
  void setEscapeTimeout(Millis timeout);
  Millis escapeTimeout() const { return escapeTimeout_; }

 private:
  enum class State { Ground, Escape, Csi, Ss3, LinuxFunction, X10Mouse, SkipSequence, Utf8 };

  void byte(std::uint8_t b, InputSink& sink);
  void ground(std::uint8_t b, InputSink& sink);
  void escape(std::uint8_t b, InputSink& sink);
  void csi(std::uint8_t b, InputSink& sink);
  void ss3(std::uint8_t b, InputSink& sink);
  void utf8(std::uint8_t b, InputSink& sink);
  void dispatchCsi(std::uint8_t final, InputSink& sink);
  void mouse(int code, int column, int row, bool release, InputSink& sink);
  void start(State state);
  bool keep(std::uint8_t b);  // false when the sequence is too long
  void reset() {
    state_ = State::Ground;
    length_ = 0;
  }

  State state_ = State::Ground;
  Millis escapeTimeout_ = kEscapeTimeout;
  Millis now_ = 0;
  Millis startedAt_ = 0;
  std::array<std::uint8_t, kMaxSequence> sequence_{};  // after the introducer
  std::size_t length_ = 0;
  char32_t codePoint_ = 0;
  int continuationBytes_ = 0;
  int utf8Length_ = 0;
  std::uint16_t buttons_ = 0;
};

}  // namespace vxk::platform::terminal
