#pragma once
// Whether the terminal may be sent REP (ESC [ n b, "the last glyph n times
// more"), which draws the demonstration's frame lines and shades in a third
// of the bytes, but shows nothing at all where a terminal lacks it. It is
// used where the terminal proves it, never on a guess. Pure: the question's
// bytes go out with the first frame, the answers come back through the
// input decoder as cursor reports.

#include <optional>
#include <string_view>

#include "platform/hosts/terminal/render_style.h"

namespace vxk::platform::terminal {

/// VXK_REP: auto (prove it, the default), on (use it unasked), off.
enum class RepeatChoice { Auto, On, Off };

/// The choice VXK_REP names ("auto", "on" or "off"); Auto when it is unset
/// or empty, nullopt for any other value.
std::optional<RepeatChoice> ParseRepeatChoice(const char* text);

/// Terminals whose cursor moves on REP but that repeat wrongly, or that
/// lack it: the Linux console (TERM=linux), GNU screen (STY set, or TERM
/// screen... outside tmux, whose own TERM is often screen) and Apple's
/// Terminal (TERM_PROGRAM=Apple_Terminal). They are not asked.
bool RepeatsBadly(const TerminalTraits& traits);

/// The question and what the answers prove. On one row for each kind of
/// glyph (never the first: a cursor report on row 1 reads like F3 with a
/// modifier), from column 1: the glyph, ESC [ 3 b and a cursor position
/// request (ESC [ 6 n). A terminal that repeats the glyph reports its cursor
/// four columns on; one that does not, one column on, and one that knows
/// neither says nothing. Sent once the alternate screen is entered, inside
/// the first whole frame before its clear, which puts the probe's cells
/// back; the frame does not wait for the answers.
class RepeatProbe {
 public:
  static constexpr int kAsciiRow = 2;
  static constexpr int kMultibyteRow = 3;
  /// The terminal needs this many rows and columns for the question.
  static constexpr int kRowsNeeded = 3;
  static constexpr int kColumnsNeeded = 5;

  /// The question; for a terminal that is sent ASCII alone
  /// (`multibyte` false), about ASCII glyphs alone.
  static std::string_view Question(bool multibyte);

  /// A cursor report at 1-based (row, column): an answer on the probe's row
  /// settles that kind of glyph, once; any other report, or a second
  /// answer, changes nothing.
  void answer(int row, int column);
  /// What the answers so far prove.
  const RepeatSupport& proven() const { return proven_; }
  /// Both kinds have their answer.
  bool settled() const { return asciiAnswered_ && multibyteAnswered_; }

 private:
  RepeatSupport proven_;
  bool asciiAnswered_ = false, multibyteAnswered_ = false;
};

}  // namespace vxk::platform::terminal
