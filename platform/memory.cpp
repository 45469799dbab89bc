#include "platform/memory.h"

namespace vxk::platform {

namespace {
std::uint32_t Paragraphs(std::size_t bytes) {
  return static_cast<std::uint32_t>((bytes + 15) / 16);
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

void ConventionalMemory::release(std::uint16_t segment) {
  auto it = blocks_.find(segment);
  if (it == blocks_.end()) return;
  inUse_ -= it->second.size();
  blocks_.erase(it);
}

std::span<std::uint8_t> ConventionalMemory::at(std::uint16_t segment, std::uint16_t offset,
                                               std::size_t length) {
  auto it = blocks_.find(segment);
  if (it == blocks_.end()) return {};
  auto& block = it->second;
  if (offset > block.size() || length > block.size() - offset) return {};
  return std::span<std::uint8_t>(block).subspan(offset, length);
}

}  // namespace vxk::platform
