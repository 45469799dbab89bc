#pragma once
// One way to a cell of the text page. The cell at row r, column c (rows
// 1-25, columns 1-80) has index (r - 1) * 80 + (c - 1); its character byte
// lies at twice the index and its attribute byte just after. Only this
// header knows that: every reader and writer of the page, or of a screen
// image laid out like it, asks here.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>

#include "platform/pc_types.h"

namespace vxk::platform {

/// What a cell holds: a code page 437 character and its attribute byte.
struct Cell {
  std::uint8_t character = 0;
  std::uint8_t attribute = 0;

  /// The cell as one word of display memory: the character in the low
  /// byte, the attribute in the high byte (the mouse cursor's masks apply to
  /// this word).
  constexpr std::uint16_t word() const {
    return static_cast<std::uint16_t>(attribute << 8 | character);
  }
  static constexpr Cell OfWord(std::uint16_t word) {
    return {static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>(word >> 8)};
  }
  friend constexpr bool operator==(const Cell&, const Cell&) = default;
};
static_assert(sizeof(Cell) == kCellBytes && std::is_trivially_copyable_v<Cell>,
              "a cell is its two bytes");

/// A fresh PC's cell: a blank, light grey on black.
inline constexpr Cell kBlankCell{' ', 0x07};

/// The bytes of a page, or of a screen image laid out like one.
using PageBytes = std::span<const std::uint8_t, kPageBytes>;
using WritablePageBytes = std::span<std::uint8_t, kPageBytes>;

/// Whether (row, column) names a cell of the page.
constexpr bool OnPage(int row, int column) {
  return row >= 1 && row <= kRows && column >= 1 && column <= kColumns;
}
/// Whether `cell` is the index of a cell of the page, 0 to 1999.
constexpr bool OnPage(int cell) {
  return cell >= 0 && cell < kCells;
}

/// The index of the cell at (row, column). Unchecked, as the PC's own
/// arithmetic: column 0 is the last cell of the row before, column 81 the
/// first of the row after.
constexpr int CellIndex(int row, int column) {
  return (row - 1) * kColumns + (column - 1);
}
/// The row and the column (both from 1) of the cell with index `cell`.
constexpr int RowOfCell(int cell) {
  return cell / kColumns + 1;
}
constexpr int ColumnOfCell(int cell) {
  return cell % kColumns + 1;
}

// Pre for those below: the cells are on the page. They neither check nor
// throw: the renderer goes through every cell of every frame here.

/// The cell with index `cell`.
constexpr Cell CellAt(PageBytes page, int cell) {
  const auto at = static_cast<std::size_t>(cell) * kCellBytes;
  return {page[at], page[at + 1]};
}
constexpr Cell CellAt(PageBytes page, int row, int column) {
  return CellAt(page, CellIndex(row, column));
}
constexpr void SetCell(WritablePageBytes page, int cell, Cell value) {
  const auto at = static_cast<std::size_t>(cell) * kCellBytes;
  page[at] = value.character;
  page[at + 1] = value.attribute;
}
constexpr void SetCell(WritablePageBytes page, int row, int column, Cell value) {
  SetCell(page, CellIndex(row, column), value);
}

/// Every cell of the page set to `value`.
constexpr void FillPage(WritablePageBytes page, Cell value) {
  for (int cell = 0; cell < kCells; ++cell) SetCell(page, cell, value);
}
/// The `count` cells from index `from` copied to the cells from index `to`,
/// as one block move of display memory (the two runs may overlap).
inline void MoveCells(WritablePageBytes page, int from, int to, int count) {
  std::memmove(page.data() + static_cast<std::size_t>(to) * kCellBytes,
               page.data() + static_cast<std::size_t>(from) * kCellBytes,
               static_cast<std::size_t>(count) * kCellBytes);
}

// For readers that take a position from outside (a test, a script, a
// program checking its screen): a position off the page is an error,
// std::out_of_range naming it, never a read outside the page.

/// Throws unless the `length` cells of `row` from `column` all lie on the
/// page; a text that would run past column 80 is off the page too.
void RequireOnPage(int row, int column, int length = 1);
/// The cell at (row, column).
Cell CellOnPage(PageBytes page, int row, int column);
/// `length` characters of `row` from `column`, as code page 437 bytes.
std::string TextOnPage(PageBytes page, int row, int column, int length);

}  // namespace vxk::platform
