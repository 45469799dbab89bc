// The machine's firmware and operating-system services: the video scroll
// that blanks the screen, the interrupt vector query that tells whether a
// mouse driver is resident, and the memory blocks handed to the driver.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/page_cell.h"
#include "support/headless_pc.h"
#include "vxk/pc_services.h"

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
    CpuRegisters regs{.ax = c.ax, .bx = c.bx, .cx = c.cx, .dx = c.dx};
    pc.machine.raiseInterrupt(kVideoInterrupt, regs);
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
    CpuRegisters regs{.ax = c.ax, .es = 0x1234};
    pc.machine.raiseInterrupt(kDosInterrupt, regs);
    EXPECT_EQ(regs.es != 0, c.handlerInstalled);
    EXPECT_EQ(regs.ax, c.ax);
  }
}

TEST(OperatingSystem, WithoutADriverMouseCallsReturnTheRegistersUnchanged) {
  HeadlessPc pc(/*mousePresent=*/false);
  const CpuRegisters in{.ax = 0x0000, .bx = 0x0007, .cx = 0x0001, .dx = 0x0002};
  CpuRegisters regs = in;
  pc.machine.raiseInterrupt(kMouseInterrupt, regs);
  EXPECT_EQ(regs, in);
}

// Functions 48h and 49h: blocks of whole paragraphs, and the carry flag with
// an error code when there is no memory or no such block.
TEST(OperatingSystem, AllocatesAndFreesParagraphsOfMemory) {
  HeadlessPc pc;
  auto call = [&](CpuRegisters regs) {
    pc.machine.raiseInterrupt(kDosInterrupt, regs);
    return regs;
  };
  const CpuRegisters block = call({.ax = 0x4800, .bx = 5, .flags = kCarryFlag});
  EXPECT_EQ(block.flags & kCarryFlag, 0);
  EXPECT_EQ(pc.machine.memory().bytesInUse(), 80u);
  EXPECT_EQ(pc.machine.memory().at(block.ax, 0, 80).size(), 80u);

  const std::uint16_t all = ConventionalMemory::kCapacity / 16;
  const CpuRegisters tooMuch = call({.ax = 0x4800, .bx = all});
  EXPECT_EQ(tooMuch.flags & kCarryFlag, kCarryFlag);
  EXPECT_EQ(tooMuch.ax, 8);
  EXPECT_EQ(pc.machine.memory().bytesInUse(), 80u);

  const CpuRegisters freed = call({.ax = 0x4900, .flags = kCarryFlag, .es = block.ax});
  EXPECT_EQ(freed.flags & kCarryFlag, 0);
  EXPECT_EQ(pc.machine.memory().bytesInUse(), 0u);
  const CpuRegisters again = call({.ax = 0x4900, .es = block.ax});
  EXPECT_EQ(again.flags & kCarryFlag, kCarryFlag);
  EXPECT_EQ(again.ax, 9);
}

}  // namespace
}  // namespace vxk::platform
