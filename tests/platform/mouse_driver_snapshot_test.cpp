#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/mouse_driver.h"

namespace vxk::platform {
namespace {

class MouseSnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    segment = *memory.allocate(MouseDriver::kStateSize + 2);
    run(0x0015);
    size = regs.bx;
  }
  CpuRegisters& run(std::uint16_t function, std::uint16_t cx = 0, std::uint16_t dx = 0) {
    regs = CpuRegisters{};
    regs.ax = function;
    regs.cx = cx;
    regs.dx = dx;
    driver.handle(regs);
    return regs;
  }
  void transfer(std::uint16_t function, std::uint16_t seg, std::uint16_t offset) {
    regs = CpuRegisters{};
    regs.ax = function;
    regs.es = seg;
    regs.dx = offset;
    driver.handle(regs);
  }
  void save() { transfer(0x0016, segment, 2); }
  void restore() { transfer(0x0017, segment, 2); }
  std::span<std::uint8_t> stored() { return memory.at(segment, 2, size); }

  // Everything a snapshot should carry, for comparison.
  struct Settings {
    std::int16_t x, y;
    MouseDriver::Limits limits;
    std::uint16_t screenMask, cursorMask;
    int level;
    bool shown;
    MouseDriver::Exclusion exclusion;
    friend bool operator==(const Settings&, const Settings&) = default;
  };
  Settings settings() const {
    return {driver.x(),          driver.y(),           driver.limits(),      driver.screenMask(),
            driver.cursorMask(), driver.cursorLevel(), driver.cursorShown(), driver.exclusion()};
  }

  ConventionalMemory memory;
  MouseDriver driver{memory};
  CpuRegisters regs;
  std::uint16_t segment = 0;
  std::uint16_t size = 0;
};

TEST_F(MouseSnapshotTest, RestoreBringsBackEverySettingOfTheSave) {
  ASSERT_EQ(size, MouseDriver::kStateSize);
  run(0x0001);
  run(0x0008, 40, 96);
  run(0x0007, 40, 296);
  run(0x0004, 152, 56);
  run(0x000A, 0, 0x791E);  // bx = 0 from the fresh registers
  regs = CpuRegisters{};
  regs.ax = 0x0010;
  regs.cx = 104;
  regs.dx = 48;
  regs.si = 240;
  regs.di = 64;
  driver.handle(regs);  // the cursor is inside: hidden until the next show
  const Settings saved = settings();
  ASSERT_FALSE(saved.shown);
  save();

  run(0x0000);
  run(0x0001);
  run(0x0004, 600, 180);
  run(0x000A, 0x77FF, 0x1E18);
  ASSERT_NE(settings(), saved);

  restore();
  EXPECT_EQ(settings(), saved);
  run(0x0004, 600, 180);
  restore();
  EXPECT_EQ(settings(), saved) << "a snapshot may be restored again";
}

TEST_F(MouseSnapshotTest, BlocksThatHoldNoSnapshotAreIgnored) {
  run(0x0004, 168, 80);
  save();
  const std::vector<std::uint8_t> valid(stored().begin(), stored().end());

  struct Case {
    const char* name;
    void (*spoil)(std::span<std::uint8_t>);
  };
  const Case cases[] = {
      {"never saved", [](std::span<std::uint8_t> b) { std::fill(b.begin(), b.end(), 0); }},
      {"first byte changed", [](std::span<std::uint8_t> b) { b[0] ^= 0x20; }},
      {"another format", [](std::span<std::uint8_t> b) { b[4] = 2; }},
      {"an unknown flag", [](std::span<std::uint8_t> b) { b[5] |= 0x80; }},
      {"counter above shown", [](std::span<std::uint8_t> b) { b[6] = 1, b[7] = 0; }},
      // Bounds the wrong way round would leave the pointer no place to be.
      {"horizontal limits reversed", [](std::span<std::uint8_t> b) { b[12] = 0xBC, b[13] = 2; }},
      {"exclusion area reversed", [](std::span<std::uint8_t> b) { b[24] = 5, b[25] = 0; }},
  };
  run(0x0004, 600, 180);
  run(0x0007, 0, 100);
  const Settings before = settings();
  for (const auto& c : cases) {
    std::copy(valid.begin(), valid.end(), stored().begin());
    c.spoil(stored());
    restore();
    EXPECT_EQ(settings(), before) << c.name;
  }
}

TEST_F(MouseSnapshotTest, TransfersOutsideTheProgramsBlocksDoNothing) {
  struct Case {
    const char* name;
    std::uint16_t segment, offset;
  };
  const Case cases[] = {
      {"unallocated segment", 0x9000, 0},
      {"runs past the block's end", 0, 3},
      {"offset beyond the block", 0, 0xFFFF},
  };
  save();
  run(0x0004, 0, 0);
  const Settings before = settings();
  const std::vector<std::uint8_t> block(stored().begin(), stored().end());
  for (const auto& c : cases) {
    const std::uint16_t seg = c.segment ? c.segment : segment;
    transfer(0x0016, seg, c.offset);
    EXPECT_TRUE(std::equal(block.begin(), block.end(), stored().begin())) << c.name;
    transfer(0x0017, seg, c.offset);
    EXPECT_EQ(settings(), before) << c.name;
  }
}

}  // namespace
}  // namespace vxk::platform
