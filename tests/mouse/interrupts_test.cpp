// The register-block interrupt call: which numbers it accepts, what goes in
// and what comes back.

#include "vxk/interrupts.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "support/headless_pc.h"

namespace vxk::mouse {
namespace {

using testing::HeadlessPc;

// Blanks the whole page in attribute 4Fh when it reaches the video firmware.
RegBlock BlankPageCall() {
  RegBlock in;
  in.ax = 0x0700;
  in.bx = 0x4F00;
  in.cx = 0x0000;
  in.dx = 0x184F;
  return in;
}

constexpr RegBlock kUntouched{0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6, 0x17, 0x28};
constexpr RegBlockX kUntouchedX{0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6, 0x17, 0x28, 0x39, 0x4A};

TEST(InterruptCall, NumbersOutside0To255BecomeMinusOneAndRaiseNothing) {
  // 110h and 133h would reach interrupts 10h and 33h if only the low byte counted.
  for (const std::int16_t rejected : {256, -1, 0x110, 0x133, 0x7FFF, -32768}) {
    SCOPED_TRACE(rejected);
    HeadlessPc pc;
    pc.fill('x', 0x07);
    const RegBlock in = BlankPageCall();
    RegBlock out = kUntouched;
    std::int16_t number = rejected;
    CallInterrupt(number, in, out);
    EXPECT_EQ(number, -1);
    EXPECT_EQ(out, kUntouched);
    EXPECT_EQ(in, BlankPageCall());
    EXPECT_EQ(pc.charAt(1, 1), 'x');

    RegBlockX inX;
    inX.ax = 0x3533;
    RegBlockX outX = kUntouchedX;
    number = rejected;
    CallInterruptX(number, inX, outX);
    EXPECT_EQ(number, -1);
    EXPECT_EQ(outX, kUntouchedX);
  }
}

TEST(InterruptCall, PassesTheRegistersAndLoadsOnlyTheDefinedFlags) {
  const struct {
    std::uint16_t flagsIn, flagsOut;
  } cases[] = {
      {0xFFFF, 0x0FD5}, {0x0002, 0x0000}, {0x0001, 0x0001},
      {0x0800, 0x0800}, {0xF02A, 0x0000}, {0x0ED6, 0x0ED4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flagsIn);
    HeadlessPc pc;
    // Interrupt FFh has no handler: the registers come back as they went in.
    const RegBlock in{1, 2, 3, 4, 5, 6, 7, c.flagsIn};
    RegBlock out;
    std::int16_t number = 0xFF;
    CallInterrupt(number, in, out);
    EXPECT_EQ(number, 0xFF);
    EXPECT_EQ(out, (RegBlock{1, 2, 3, 4, 5, 6, 7, c.flagsOut}));
    EXPECT_EQ(in, (RegBlock{1, 2, 3, 4, 5, 6, 7, c.flagsIn}));
  }
}

TEST(InterruptCall, SegmentFieldsOfFFFFhKeepTheSegmentRegisters) {
  HeadlessPc pc;
  std::int16_t number = 0;
  RegBlockX in, out;
  in.ds = 0x1234;
  in.es = 0x5678;
  CallInterruptX(number, in, out);
  EXPECT_EQ(number, 0);
  EXPECT_EQ(out.ds, 0x1234);
  EXPECT_EQ(out.es, 0x5678);

  in.ds = 0xFFFF;
  in.es = 0xFFFF;
  CallInterruptX(number, in, out);
  EXPECT_EQ(out.ds, 0x1234);
  EXPECT_EQ(out.es, 0x5678);

  in.es = 0x0000;
  CallInterruptX(number, in, out);
  EXPECT_EQ(out.ds, 0x1234);
  EXPECT_EQ(out.es, 0x0000);
  EXPECT_EQ(in.ds, 0xFFFF) << "the input block changed";
}

TEST(InterruptCall, TheSameBlockMayServeAsInputAndOutput) {
  HeadlessPc pc(/*mousePresent=*/true);
  RegBlockX block;
  block.ax = 0x3533;
  block.bx = 0x9999;
  block.es = 0xFFFF;
  std::int16_t number = 0x21;
  CallInterruptX(number, block, block);
  EXPECT_NE(block.es, 0);
  EXPECT_NE(block.es, 0xFFFF);
  EXPECT_NE(block.bx, 0x9999);
  EXPECT_EQ(block.ax, 0x3533);
}

}  // namespace
}  // namespace vxk::mouse
