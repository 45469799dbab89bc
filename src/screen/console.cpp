#include "screen/console.h"

#include "platform/current.h"
#include "platform/page_cell.h"
#include "screen/program.h"

namespace vxk::screen {

namespace {

using platform::kColumns;
using platform::kRows;
using platform::OnPage;

platform::TextPage& Page() {
  return platform::CurrentMachine().page();
}

void BlankRow(int row, std::uint8_t attribute) {
  platform::TextPage& page = Page();
  for (int column = 1; column <= kColumns; ++column) {
    platform::SetCell(page, row, column, {' ', attribute});
  }
}

// Moves rows 2-25 up one row and blanks row 25 in the current attribute.
void ScrollUp(std::uint8_t attribute) {
  platform::MoveCells(Page(), platform::CellIndex(2, 1), platform::CellIndex(1, 1),
                      platform::kCells - kColumns);
  BlankRow(kRows, attribute);
}

bool InRange(std::optional<int> value, int highest) {
  return !value || (*value >= 0 && *value <= highest);
}

}  // namespace

ConsoleState& Console() {
  return platform::PerMachine<ConsoleState>();
}

void SetColors(std::optional<int> foreground, std::optional<int> background,
               std::optional<int> border, std::source_location where) {
  if (!InRange(foreground, 31) || !InRange(background, 15) || !InRange(border, 15)) {
    StopWithError("Illegal function call", where);
  }
  ConsoleState& console = Console();
  console.foreground = foreground.value_or(console.foreground);
  console.background = background.value_or(console.background);
  console.border = border.value_or(console.border);
  // Foreground 16-31 is the blinking form of 0-15; background 8-15 has no
  // bright form in the attribute byte and repeats 0-7.
  console.attribute =
      static_cast<std::uint8_t>((console.foreground & 15) + 16 * (console.background & 7) +
                                (console.foreground >= 16 ? 128 : 0));
}

void ClearScreen() {
  ConsoleState& console = Console();
  for (int row = 1; row <= kRows; ++row) BlankRow(row, console.attribute);
  console.cursorRow = 1;
  console.cursorColumn = 1;
}

void LocateCursor(int row, int column, std::source_location where) {
  if (!OnPage(row, column)) StopWithError("Illegal function call", where);
  Console().cursorRow = row;
  Console().cursorColumn = column;
}

void ConsoleNewLine() {
  ConsoleState& console = Console();
  console.cursorColumn = 1;
  if (console.cursorRow < kRows) {
    ++console.cursorRow;
  } else {
    ScrollUp(console.attribute);
  }
}

void ConsolePrint(std::string_view text) {
  ConsoleState& console = Console();
  platform::TextPage& page = Page();
  for (char c : text) {
    platform::SetCell(page, console.cursorRow, console.cursorColumn,
                      {static_cast<std::uint8_t>(c), console.attribute});
    if (console.cursorColumn < kColumns) {
      ++console.cursorColumn;
    } else {
      ConsoleNewLine();
    }
  }
}

std::int16_t CellAttribute(int row, int column, std::source_location where) {
  if (!OnPage(row, column)) StopWithError("Illegal function call", where);
  return platform::CellAt(Page(), row, column).attribute;
}

}  // namespace vxk::screen
