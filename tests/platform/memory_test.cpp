// Conventional memory: allocation within the 512 KiB below the video memory,
// reuse of freed blocks, and access by segment:offset within bounds.

#include "platform/memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace vxk::platform {
namespace {

constexpr std::uint32_t kVideoMemorySegment = 0xA000;

std::uint32_t Paragraphs(std::size_t bytes) {
  return static_cast<std::uint32_t>((bytes + 15) / 16);
}

TEST(ConventionalMemory, BlocksAreZeroFilledAndDoNotOverlap) {
  ConventionalMemory memory;
  const auto first = memory.allocate(100);
  const auto second = memory.allocate(100);
  ASSERT_TRUE(first && second);
  EXPECT_GE(*second, *first + Paragraphs(100)) << "the blocks overlap";

  auto bytes = memory.at(*first, 0, 100);
  ASSERT_EQ(bytes.size(), 100u);
  for (std::uint8_t byte : bytes) ASSERT_EQ(byte, 0);
  bytes[99] = 0xEE;
  EXPECT_EQ(memory.at(*second, 0, 1)[0], 0) << "a write ran into the next block";
  EXPECT_EQ(memory.bytesInUse(), 200u);
}

TEST(ConventionalMemory, RefusesWhatDoesNotFitAndTakesItOnceFreed) {
  ConventionalMemory memory;
  EXPECT_FALSE(memory.allocate(ConventionalMemory::kCapacity + 1));
  const auto all = memory.allocate(ConventionalMemory::kCapacity);
  ASSERT_TRUE(all);
  EXPECT_FALSE(memory.allocate(1));
  memory.release(*all);
  EXPECT_EQ(memory.bytesInUse(), 0u);
  EXPECT_TRUE(memory.allocate(1));
}

TEST(ConventionalMemory, EveryBlockLiesBelowTheVideoMemory) {
  // Blocks one byte longer than 64 paragraphs take 65 paragraphs each: the
  // paragraphs run out while bytes are still free.
  constexpr std::size_t kBlock = 64 * 16 + 1;
  ConventionalMemory memory;
  std::optional<std::uint16_t> segment;
  std::size_t blocks = 0;
  while ((segment = memory.allocate(kBlock))) {
    ASSERT_LE(*segment + Paragraphs(kBlock), kVideoMemorySegment);
    ++blocks;
  }
  EXPECT_GT(blocks, 0u);
  EXPECT_GE(ConventionalMemory::kCapacity - memory.bytesInUse(), kBlock);
}

TEST(ConventionalMemory, AFreedGapIsUsedAgain) {
  ConventionalMemory memory;
  const auto a = memory.allocate(64);
  const auto b = memory.allocate(64);
  const auto c = memory.allocate(64);
  ASSERT_TRUE(a && b && c);
  memory.release(*b);
  memory.release(0x1234);  // not a block: ignored
  EXPECT_EQ(memory.bytesInUse(), 128u);
  EXPECT_EQ(memory.allocate(32), b);
  const auto large = memory.allocate(128);
  ASSERT_TRUE(large);
  EXPECT_GT(*large, *c) << "a block too large for the gap went into it";
}

TEST(ConventionalMemory, AccessStaysInsideOneBlock) {
  ConventionalMemory memory;
  const std::uint16_t block = *memory.allocate(40);
  memory.allocate(40);
  const struct {
    const char* name;
    std::uint16_t segment, offset;
    std::size_t length, expected;
  } cases[] = {
      {"whole block", block, 0, 40, 40},
      {"last byte", block, 39, 1, 1},
      {"nothing at the end", block, 40, 0, 0},
      {"one byte past the end", block, 40, 1, 0},
      {"longer than the block", block, 0, 41, 0},
      {"offset far past the block", block, 0xFFFF, 1, 0},
      {"through a later segment", static_cast<std::uint16_t>(block + 1), 8, 16, 16},
      {"later segment, past the end", static_cast<std::uint16_t>(block + 2), 8, 1, 0},
      {"below every block", 0x0100, 0, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(memory.at(c.segment, c.offset, c.length).size(), c.expected);
  }
}

TEST(ConventionalMemory, OneByteHasTheSameContentUnderEveryName) {
  ConventionalMemory memory;
  const std::uint16_t block = *memory.allocate(64);
  memory.at(block, 0x25, 1)[0] = 0x5A;
  EXPECT_EQ(memory.at(static_cast<std::uint16_t>(block + 2), 0x05, 1)[0], 0x5A);
}

}  // namespace
}  // namespace vxk::platform
