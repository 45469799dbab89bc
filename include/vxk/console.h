#pragma once
// The console: current colours and cursor, screen clear, printing, cell
// read-back, the keyboard and the time of day. It works on the same page as
// direct video: what PrtScrn writes, CellAttribute reads back, and
// ClearScreen overwrites.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

namespace vxk::screen {

/// Sets any of the three colours (foreground 0-31, 16 and above blinking;
/// background and border 0-15); an omitted one keeps its value. They make
/// the attribute ClearScreen and ConsolePrint use. Out of range is fatal.
void SetColors(std::optional<int> foreground, std::optional<int> background = std::nullopt,
               std::optional<int> border = std::nullopt,
               std::source_location where = std::source_location::current());

/// Blanks every cell in the current attribute; the cursor goes to (1, 1).
void ClearScreen();

/// Moves the cursor; row 1-25 and column 1-80, anything else is fatal.
void LocateCursor(int row, int column,
                  std::source_location where = std::source_location::current());

/// Prints `text` at the cursor in the current attribute, advancing it; the
/// screen scrolls up when the cursor passes the last row.
void ConsolePrint(std::string_view text);
/// Ends the line: the cursor goes to column 1 of the next row.
void ConsoleNewLine();

/// Prints the picture with its "#" fields filled by the values in order,
/// then ends the line: PrintUsing("## of ##", {3, 12}) prints " 3 of 12".
void PrintUsing(std::string_view picture, std::initializer_list<std::int16_t> values);
/// The text that PrintUsing prints, without the line end.
std::string FormatUsing(std::string_view picture, std::initializer_list<std::int16_t> values);

/// Never waits: "" when no key is waiting, else one key: its character
/// ("\r" for Enter, "\x1b" for Esc), or the two bytes 0 and its scan code for
/// keys without one (std::string{'\0', 'H'} is the up arrow, 'P' down).
/// Each call lets the terminal hand over input, so a loop over ReadKey is
/// how a program waits.
std::string ReadKey();
/// Reads and drops every key typed so far, so that only a key typed from now
/// on answers the wait that follows.
void DiscardKeys();

/// Seconds since midnight, in hundredths.
float TimeOfDay();

/// The time of day counted on from a first reading, for a wait of your own
/// that must end even when it crosses midnight, where TimeOfDay starts again
/// at 0. Each reading smaller than the one before starts a new day. Before
/// any wrap the value is the reading itself, so a comparison with an end
/// time computed in single precision is the plain one:
///   const float start = TimeOfDay();
///   RunningClock clock(start);
///   while (ReadKey().empty() && clock.read() <= start + 30.0f) {}
class RunningClock {
 public:
  /// `first` is the time of day read at the start of the wait.
  explicit RunningClock(float first) : previous_(first) {}
  /// Reads the time of day once: seconds since the midnight before `first`.
  double read();

 private:
  float previous_;
  double days_ = 0.0;
};

/// The attribute byte of the cell at row 1-25, column 1-80; out of range is
/// fatal.
std::int16_t CellAttribute(int row, int column,
                           std::source_location where = std::source_location::current());

}  // namespace vxk::screen
