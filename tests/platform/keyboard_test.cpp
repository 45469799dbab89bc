// The BIOS keyboard buffer and the machine's key read.

#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/headless_pc.h"

namespace vxk::platform {
namespace {

using testing::HeadlessPc;

TEST(KeyboardBuffer, GivesKeysInTypingOrderAndDropsThoseBeyondFifteen) {
  KeyboardBuffer buffer;
  EXPECT_FALSE(buffer.take());
  for (int i = 0; i < 15; ++i) {
    ASSERT_TRUE(buffer.push({static_cast<std::uint8_t>('a' + i), 0})) << i;
  }
  EXPECT_FALSE(buffer.push({'!', 0}));
  EXPECT_EQ(buffer.size(), 15u);
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(buffer.take(), (PcKey{static_cast<std::uint8_t>('a' + i), 0}));
  }
  EXPECT_FALSE(buffer.take()) << "the dropped key was kept";
  EXPECT_TRUE(buffer.push({'z', 0})) << "an emptied buffer must take keys again";
}

TEST(MachineKeyRead, TakesWaitingKeysAndLetsTheHostDeliverWhenNoneWaits) {
  HeadlessPc pc;
  pc.machine.keyboard().push({'k', 0x25});
  pc.script().extendedKey(0, 72);
  EXPECT_EQ(pc.machine.readKey(), (PcKey{'k', 0x25}));
  EXPECT_EQ(pc.machine.readKey(), (PcKey{0, 72}));
  EXPECT_EQ(pc.machine.readKey(), std::nullopt);
}

}  // namespace
}  // namespace vxk::platform
