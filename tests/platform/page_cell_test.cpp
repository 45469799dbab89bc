// Where a cell lies in the page's bytes, and what a reader of a position
// from outside gets for a cell off the page.

#include "platform/page_cell.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace vxk::platform {
namespace {

// Screen images are saved, recalled and written to files byte for byte, so
// this layout is a contract, stated here independently of the accessor.
TEST(PageCell, CellsLieInIndexOrderCharacterThenAttribute) {
  struct Place {
    int row, column, index;
  };
  for (const Place& p :
       {Place{1, 1, 0}, Place{1, 80, 79}, Place{2, 1, 80}, Place{2, 3, 82}, Place{25, 80, 1999}}) {
    TextPage page{};
    SetCell(page, p.row, p.column, {'x', 0x1E});
    const auto at = static_cast<std::size_t>(p.index) * 2;
    EXPECT_EQ(page[at], 'x') << p.row << "," << p.column;
    EXPECT_EQ(page[at + 1], 0x1E) << p.row << "," << p.column;
    EXPECT_EQ(CellAt(page, p.index), (Cell{'x', 0x1E})) << p.row << "," << p.column;
    EXPECT_EQ(RowOfCell(p.index), p.row);
    EXPECT_EQ(ColumnOfCell(p.index), p.column);
  }
  // The word the mouse cursor's masks apply to: attribute high, character low.
  EXPECT_EQ((Cell{'A', 0x1E}).word(), 0x1E41);
  EXPECT_EQ(Cell::OfWord(0x1E41), (Cell{'A', 0x1E}));
}

TEST(PageCell, APositionOffThePageIsAnErrorNeverARead) {
  TextPage page{};
  FillPage(page, {'.', 0x17});
  struct Off {
    int row, column, length;
    const char* message;
  };
  const Off offs[] = {
      {0, 1, 1, "no cell at row 0, column 1"},    {26, 1, 1, "no cell at row 26, column 1"},
      {1, 0, 1, "no cell at row 1, column 0"},    {1, 81, 1, "no cell at row 1, column 81"},
      {1, 75, 10, "no cell at row 1, column 81"},  // a text does not run on into row 2
  };
  for (const Off& o : offs) {
    try {
      if (o.length == 1) CellOnPage(page, o.row, o.column);
      TextOnPage(page, o.row, o.column, o.length);
      ADD_FAILURE() << "read row " << o.row << ", column " << o.column;
    } catch (const std::out_of_range& error) {
      EXPECT_EQ(std::string(error.what()), o.message);
    }
  }
  EXPECT_EQ(CellOnPage(page, 25, 80), (Cell{'.', 0x17}));
  EXPECT_EQ(TextOnPage(page, 25, 71, 10), std::string(10, '.'));
  EXPECT_EQ(TextOnPage(page, 0, 1, 0), "") << "an empty text reads no cell";
}

}  // namespace
}  // namespace vxk::platform
