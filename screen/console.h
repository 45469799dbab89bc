#pragma once
// The console: current colours and cursor, screen clear, formatted print,
// cell read-back, the non-waiting key read and the time of day. It works on
// the same screen store as direct video.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

namespace vxk::screen {

/// The console's state for the whole run.
struct ConsoleState {
  int foreground = 7, background = 0, border = 0;
  std::uint8_t attribute = 0x07;
  int cursorRow = 1, cursorColumn = 1;
};
/// The state of the console on the installed machine.
ConsoleState& Console();

/// Sets any of the three colours (foreground 0-31, background and border
/// 0-15); an omitted one keeps its value. Out of range is fatal.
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
/// then ends the line.
void PrintUsing(std::string_view picture, std::initializer_list<std::int16_t> values);
/// The text that PrintUsing prints, without the line end.
std::string FormatUsing(std::string_view picture, std::initializer_list<std::int16_t> values);

/// Never waits: "" when no key is waiting, else one key: its character, or
/// the two bytes 0 and its scan code.
std::string ReadKey();
/// Reads and drops every key typed so far, so that only a key typed from now
/// on answers the wait that follows.
void DiscardKeys();

/// Seconds since midnight, from the clock's hundredths.
float TimeOfDay();

/// The time of day counted on from a first reading, for waits that must end
/// even when they cross midnight, where the time of day starts again at 0.
/// Each reading smaller than the one before starts a new day. Before any
/// wrap the value is the reading itself, so a comparison with an end time
/// computed in single precision is the plain one.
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
