// The settings snapshot of functions 0016h and 0017h. The program treats it
// as opaque bytes in its own memory, so a restore must survive whatever it is
// handed: anything that is not a snapshot this driver wrote is ignored.

#include <array>

#include "platform/mouse_driver.h"

namespace vxk::platform {

namespace {

// Layout, little-endian words:
//   0  "VXMS"  4  format  5  flags (bit 0 hidden by exclusion, bit 1 area set)
//   6  show/hide counter  8 x  10 y  12 minX  14 maxX  16 minY  18 maxY
//  20  screen mask  22 cursor mask  24 left  26 top  28 right  30 bottom
constexpr std::array<std::uint8_t, 4> kSignature = {'V', 'X', 'M', 'S'};
constexpr std::uint8_t kFormat = 1;
constexpr std::uint8_t kHiddenByExclusion = 0x01;
constexpr std::uint8_t kExclusionActive = 0x02;

class Writer {
 public:
  explicit Writer(std::span<std::uint8_t> bytes) : bytes_(bytes) {}
  void byte(std::uint8_t value) { bytes_[at_++] = value; }
  void word(std::uint16_t value) {
    byte(static_cast<std::uint8_t>(value & 0xFF));
    byte(static_cast<std::uint8_t>(value >> 8));
  }

 private:
  std::span<std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint8_t byte() { return bytes_[at_++]; }
  std::uint16_t word() {
    const std::uint8_t low = byte();
    return static_cast<std::uint16_t>(low | (byte() << 8));
  }
  std::int16_t signedWord() { return static_cast<std::int16_t>(word()); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

}  // namespace

void MouseDriver::saveState(const CpuRegisters& regs) {
  const auto bytes = memory_.at(regs.es, regs.dx, kStateSize);
  if (bytes.empty()) return;  // the buffer is not wholly the program's
  writeSnapshot(bytes);
}

void MouseDriver::restoreState(const CpuRegisters& regs) {
  const auto bytes = memory_.at(regs.es, regs.dx, kStateSize);
  if (bytes.empty()) return;
  if (readSnapshot(bytes)) confine();
}

void MouseDriver::writeSnapshot(std::span<std::uint8_t> bytes) const {
  Writer out(bytes);
  for (auto c : kSignature) out.byte(c);
  out.byte(kFormat);
  out.byte(static_cast<std::uint8_t>((hiddenByExclusion_ ? kHiddenByExclusion : 0) |
                                     (exclusion_.active ? kExclusionActive : 0)));
  out.word(static_cast<std::uint16_t>(cursorLevel_));
  for (std::int16_t value : {x_, y_, limits_.minX, limits_.maxX, limits_.minY, limits_.maxY}) {
    out.word(static_cast<std::uint16_t>(value));
  }
  out.word(screenMask_);
  out.word(cursorMask_);
  for (std::int16_t value :
       {exclusion_.left, exclusion_.top, exclusion_.right, exclusion_.bottom}) {
    out.word(static_cast<std::uint16_t>(value));
  }
}

// Reads everything first and changes the driver only when the whole
// snapshot makes sense.
bool MouseDriver::readSnapshot(std::span<const std::uint8_t> bytes) {
  Reader in(bytes);
  for (auto c : kSignature) {
    if (in.byte() != c) return false;
  }
  if (in.byte() != kFormat) return false;
  const std::uint8_t flags = in.byte();
  if ((flags & ~(kHiddenByExclusion | kExclusionActive)) != 0) return false;
  const std::int16_t level = in.signedWord();
  const std::int16_t x = in.signedWord(), y = in.signedWord();
  Limits limits;
  limits.minX = in.signedWord();
  limits.maxX = in.signedWord();
  limits.minY = in.signedWord();
  limits.maxY = in.signedWord();
  const std::uint16_t screenMask = in.word(), cursorMask = in.word();
  Exclusion exclusion;
  exclusion.active = (flags & kExclusionActive) != 0;
  exclusion.left = in.signedWord();
  exclusion.top = in.signedWord();
  exclusion.right = in.signedWord();
  exclusion.bottom = in.signedWord();

  if (level > 0) return false;
  if (limits.minX > limits.maxX || limits.minY > limits.maxY) return false;
  if (exclusion.left > exclusion.right || exclusion.top > exclusion.bottom) return false;

  cursorLevel_ = level;
  hiddenByExclusion_ = (flags & kHiddenByExclusion) != 0;
  x_ = x;
  y_ = y;
  limits_ = limits;
  screenMask_ = screenMask;
  cursorMask_ = cursorMask;
  exclusion_ = exclusion;
  return true;
}

}  // namespace vxk::platform
