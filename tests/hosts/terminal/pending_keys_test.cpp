// Keys that wait for room in the BIOS keyboard buffer: none lost, none
// reordered, and the buffer never asked to hold more than it can.

#include "platform/hosts/terminal/pending_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace vxk::platform::terminal {
namespace {

PcKey KeyNumber(std::size_t n) {
  return PcKey{static_cast<std::uint8_t>(n % 251 + 1), static_cast<std::uint8_t>(n / 251)};
}

// A program that reads a few keys between polls, as a busy program does.
TEST(PendingKeys, PasteReachesTheProgramWholeAsTheBufferDrains) {
  constexpr std::size_t kPaste = 10000;
  PendingKeys pending;
  for (std::size_t n = 0; n < kPaste; ++n) ASSERT_TRUE(pending.add(KeyNumber(n)));
  KeyboardBuffer buffer;
  buffer.push(PcKey{'a', 0});  // typed before the paste: stays first
  std::vector<PcKey> read;
  for (std::size_t poll = 0; read.size() < kPaste + 1; ++poll) {
    const std::size_t room = KeyboardBuffer::kCapacity - buffer.size();
    const std::size_t waiting = pending.size();
    EXPECT_EQ(pending.deliver(buffer), std::min(room, waiting));
    for (std::size_t i = 0; i < 1 + poll % 7; ++i) {
      if (auto key = buffer.take()) read.push_back(*key);
    }
    ASSERT_LT(poll, 2 * kPaste) << "keys stopped coming";
  }
  ASSERT_EQ(read.front(), (PcKey{'a', 0}));
  for (std::size_t n = 0; n < kPaste; ++n) ASSERT_EQ(read[n + 1], KeyNumber(n)) << "key " << n;
  EXPECT_TRUE(pending.empty());
}

TEST(PendingKeys, RunawayInputStopsAtTheCapacity) {
  PendingKeys pending;
  for (std::size_t n = 0; n < PendingKeys::kCapacity; ++n) pending.add(KeyNumber(n));
  EXPECT_FALSE(pending.add(PcKey{'z', 0}));
  EXPECT_EQ(pending.size(), PendingKeys::kCapacity);
  KeyboardBuffer buffer;
  pending.deliver(buffer);
  EXPECT_EQ(buffer.take(), KeyNumber(0));  // the oldest kept, the newest dropped
}

}  // namespace
}  // namespace vxk::platform::terminal
