// The machine's firmware and operating-system services: the video scroll
// that blanks the screen, and the interrupt vector query that tells whether
// a mouse driver is resident.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/interrupts.h"
#include "platform/page_cell.h"
#include "support/headless_pc.h"

namespace vxk::platform {
namespace {

using testing::HeadlessPc;

// Row r (1-based) holds the letter 'A' + r - 1 in attribute r.
void LetterRows(HeadlessPc& pc) {
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      SetCell(pc.machine.page(), row, column,
              {static_cast<std::uint8_t>('A' + row - 1), static_cast<std::uint8_t>(row)});
    }
  }
}

struct ScrollCase {
  const char* name;
  std::uint16_t ax, bx, cx, dx;
  int top, bottom, left, right;  // the window as it lies on the page, 1-based
  std::string windowRows;        // after the call, top to bottom: a letter, or '_' for blank
};

TEST(VideoFirmware, ScrollDownMovesTheWindowAndBlanksWhatComesIn) {
  const ScrollCase cases[] = {
      {"whole page, as at the program's exit", 0x0700, 0x0700, 0x0000, 0x184F, 1, 25, 1, 80,
       std::string(25, '_')},
      {"one line", 0x0701, 0x1E00, 0x0209, 0x0412, 3, 5, 10, 19, "_CD"},
      {"two lines", 0x0702, 0x1E00, 0x0209, 0x0412, 3, 5, 10, 19, "__C"},
      {"as many lines as the window is high", 0x0703, 0x1E00, 0x0209, 0x0412, 3, 5, 10, 19, "___"},
      {"more lines than the window", 0x07C8, 0x1E00, 0x0209, 0x0412, 3, 5, 10, 19, "___"},
      {"zero lines blanks the window", 0x0700, 0x1E00, 0x0209, 0x0412, 3, 5, 10, 19, "___"},
      {"a window reaching past the page", 0x0701, 0x2100, 0x1700, 0xFFFF, 24, 25, 1, 80, "_X"},
      {"top below bottom", 0x0700, 0x2100, 0x0500, 0x044F, 0, -1, 1, 80, ""},
  };
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessPc pc;
    LetterRows(pc);
    const RegBlock in{c.ax, c.bx, c.cx, c.dx, 0, 0, 0, 0};
    RegBlock out;
    std::int16_t number = 0x10;
    CallInterrupt(number, in, out);
    const auto blankAttribute = static_cast<std::uint8_t>(c.bx >> 8);
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        const bool inWindow =
            row >= c.top && row <= c.bottom && column >= c.left && column <= c.right;
        const char shown = inWindow ? c.windowRows[row - c.top] : static_cast<char>('A' + row - 1);
        const std::uint8_t attribute =
            shown == '_' ? blankAttribute : static_cast<std::uint8_t>(shown - 'A' + 1);
        ASSERT_EQ(pc.charAt(row, column), shown == '_' ? ' ' : shown) << row << "," << column;
        ASSERT_EQ(pc.attrAt(row, column), attribute) << row << "," << column;
      }
    }
  }
}

TEST(OperatingSystem, InterruptVectorQueryShowsWhetherAMouseDriverIsResident) {
  const struct {
    const char* name;
    bool mousePresent;
    std::uint16_t ax;
    bool handlerInstalled;
  } cases[] = {
      {"mouse driver resident", true, 0x3533, true},
      {"no mouse driver", false, 0x3533, false},
      {"another interrupt, no mouse driver", false, 0x3510, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessPc pc(c.mousePresent);
    RegBlockX in, out;
    in.ax = c.ax;
    in.ds = 0xFFFF;
    in.es = 0xFFFF;
    std::int16_t number = 0x21;
    CallInterruptX(number, in, out);
    EXPECT_EQ(out.es != 0, c.handlerInstalled);
    EXPECT_EQ(out.ax, c.ax);
  }
}

TEST(OperatingSystem, WithoutADriverMouseCallsReturnTheRegistersUnchanged) {
  HeadlessPc pc(/*mousePresent=*/false);
  const RegBlock in{0x0000, 0x0007, 0x0001, 0x0002, 0, 0, 0, 0};
  RegBlock out;
  std::int16_t number = 0x33;
  CallInterrupt(number, in, out);
  EXPECT_EQ(out, in);
}

}  // namespace
}  // namespace vxk::platform
