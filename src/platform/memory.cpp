#include "platform/memory.h"

#include <algorithm>

namespace vxk::platform {

namespace {
std::uint32_t Paragraphs(std::size_t bytes) {
  return static_cast<std::uint32_t>((bytes + kParagraphBytes - 1) / kParagraphBytes);
}
}  // namespace

std::optional<std::uint16_t> ConventionalMemory::allocate(std::size_t bytes) {
  if (bytes == 0) bytes = 1;
  if (bytes > kCapacity - inUse_) return std::nullopt;
  // First fit between the blocks already placed.
  std::uint32_t candidate = kFirstSegment;
  for (const auto& [segment, block] : blocks_) {
    if (candidate + Paragraphs(bytes) <= segment) break;
    candidate = segment + Paragraphs(block.size());
  }
  if (candidate + Paragraphs(bytes) - 1 > kLastParagraph) return std::nullopt;
  const auto segment = static_cast<std::uint16_t>(candidate);
  blocks_.emplace(segment, std::vector<std::uint8_t>(bytes, 0));
  inUse_ += bytes;
  return segment;
}

bool ConventionalMemory::release(std::uint16_t segment) {
  auto it = blocks_.find(segment);
  if (it == blocks_.end()) return false;
  inUse_ -= it->second.size();
  blocks_.erase(it);
  return true;
}

std::span<std::uint8_t> ConventionalMemory::at(std::uint16_t segment, std::uint16_t offset,
                                               std::size_t length) {
  // A real-mode address names byte segment * 16 + offset, so one byte has many
  // segment:offset names; a caller may well point into a block through a
  // segment other than the one it was given.
  const std::uint32_t address = std::uint32_t{segment} * 16 + offset;
  auto it = blocks_.upper_bound(
      static_cast<std::uint16_t>(std::min<std::uint32_t>(address / 16, 0xFFFF)));
  if (it == blocks_.begin()) return {};
  --it;
  auto& block = it->second;
  const std::uint32_t into = address - std::uint32_t{it->first} * 16;
  if (into > block.size() || length > block.size() - into) return {};
  return std::span<std::uint8_t>(block).subspan(into, length);
}

}  // namespace vxk::platform
