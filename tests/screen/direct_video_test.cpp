// PrtScrn: where the bytes of a text land on the page, and what is dropped.

#include "screen/direct_video.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/page_cell.h"
#include "platform/pc_types.h"
#include "support/headless_pc.h"

namespace vxk::screen {
namespace {

using testing::HeadlessPc;

constexpr std::uint8_t kBackgroundChar = '.';
constexpr std::uint8_t kBackgroundAttr = 0x07;

struct Cell {
  int index;
  char character;
  std::uint8_t attribute;
};

struct WriteCase {
  const char* name;
  std::string text;
  std::int16_t row, column, attribute;
  std::vector<Cell> written;  // every other cell keeps the background
};

platform::TextPage PageWith(const std::vector<Cell>& written) {
  platform::TextPage page;
  platform::FillPage(page, {kBackgroundChar, kBackgroundAttr});
  for (const Cell& cell : written) {
    platform::SetCell(page, cell.index,
                      {static_cast<std::uint8_t>(cell.character), cell.attribute});
  }
  return page;
}

// The first differing cell, for a readable failure.
std::string FirstDifference(const platform::TextPage& got, const platform::TextPage& want) {
  for (int cell = 0; cell < platform::kCells; ++cell) {
    const platform::Cell g = platform::CellAt(got, cell), w = platform::CellAt(want, cell);
    if (g != w) {
      return "cell " + std::to_string(cell) + ": got '" + static_cast<char>(g.character) + "'/" +
             std::to_string(g.attribute) + ", want '" + static_cast<char>(w.character) + "'/" +
             std::to_string(w.attribute);
    }
  }
  return "";
}

TEST(PrtScrn, WritesConsecutiveCellsAndDropsWhatLiesOffThePage) {
  const WriteCase cases[] = {
      {"three characters at the top left",
       "ABC",
       1,
       1,
       30,
       {{0, 'A', 30}, {1, 'B', 30}, {2, 'C', 30}}},
      {"empty text", "", 5, 5, 30, {}},
      {"past column 80 into the next row",
       "12345",
       3,
       78,
       0x4F,
       {{237, '1', 0x4F}, {238, '2', 0x4F}, {239, '3', 0x4F}, {240, '4', 0x4F}, {241, '5', 0x4F}}},
      {"past the last cell",
       "12345",
       25,
       78,
       0x70,
       {{1997, '1', 0x70}, {1998, '2', 0x70}, {1999, '3', 0x70}}},
      {"column 0 reaches the previous row", "xy", 2, 0, 7, {{79, 'x', 7}, {80, 'y', 7}}},
      {"row 0 runs onto the page", "abcde", 0, 79, 7, {{0, 'c', 7}, {1, 'd', 7}, {2, 'e', 7}}},
      {"only the attribute's low byte", "Z", 10, 10, 270, {{729, 'Z', 14}}},
      {"a negative attribute", "Z", 10, 10, -1, {{729, 'Z', 255}}},
      {"code page 437 bytes pass unchanged",
       "\xC9\xCD\xBB",
       1,
       1,
       7,
       {{0, '\xC9', 7}, {1, '\xCD', 7}, {2, '\xBB', 7}}},
      {"far below the page", "far", 32767, 32767, 7, {}},
      {"far above the page", "far", -32768, -32768, 7, {}},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessPc pc;
    pc.fill(kBackgroundChar, kBackgroundAttr);
    PrtScrn(c.text, c.row, c.column, c.attribute);
    EXPECT_EQ(FirstDifference(pc.machine.page(), PageWith(c.written)), "");
  }
}

TEST(PrtScrn, RowStrideIsTheDisplaysColumnCount) {
  HeadlessPc pc;
  pc.fill(kBackgroundChar, kBackgroundAttr);
  pc.machine.bios().columns = 40;
  PrtScrn("ab", 2, 1, 7);
  EXPECT_EQ(FirstDifference(pc.machine.page(), PageWith({{40, 'a', 7}, {41, 'b', 7}})), "");
}

TEST(PrtScrn, WritesTheSameStoreOnAMonochromeDisplay) {
  HeadlessPc pc;
  pc.machine.bios().equipmentWord = 0x0030;
  pc.machine.bios().videoMode = 7;
  PrtScrn("mono", 12, 30, 0x0F);
  EXPECT_EQ(pc.textAt(12, 30, 4), "mono");
  EXPECT_EQ(pc.attrAt(12, 33), 0x0F);
}

}  // namespace
}  // namespace vxk::screen
