#include "platform/hosts/windows_console/console_input.h"

#include <algorithm>
#include <iterator>

#include "platform/cp437.h"

namespace vxk::platform::console {

namespace {

// Virtual-key codes of the keys without a character.
namespace vk {
inline constexpr std::uint16_t kPageUp = 0x21, kPageDown = 0x22, kEnd = 0x23, kHome = 0x24,
                               kLeft = 0x25, kUp = 0x26, kRight = 0x27, kDown = 0x28,
                               kInsert = 0x2D, kDelete = 0x2E, kF1 = 0x70, kF10 = 0x79, kF11 = 0x7A,
                               kF12 = 0x7B;
}

// The scan codes the PC's enhanced BIOS gives an extended key, alone and
// with each modifier.
struct ExtendedKey {
  std::uint16_t virtualKey;
  std::uint8_t plain, shift, ctrl, alt;
};
constexpr ExtendedKey kExtendedKeys[] = {
    {vk::kHome, 0x47, 0x47, 0x77, 0x97},   {vk::kUp, 0x48, 0x48, 0x8D, 0x98},
    {vk::kPageUp, 0x49, 0x49, 0x84, 0x99}, {vk::kLeft, 0x4B, 0x4B, 0x73, 0x9B},
    {vk::kRight, 0x4D, 0x4D, 0x74, 0x9D},  {vk::kEnd, 0x4F, 0x4F, 0x75, 0x9F},
    {vk::kDown, 0x50, 0x50, 0x91, 0xA0},   {vk::kPageDown, 0x51, 0x51, 0x76, 0xA1},
    {vk::kInsert, 0x52, 0x52, 0x92, 0xA2}, {vk::kDelete, 0x53, 0x53, 0x93, 0xA3},
    {vk::kF11, 0x85, 0x87, 0x89, 0x8B},    {vk::kF12, 0x86, 0x88, 0x8A, 0x8C},
};

// Alt beside Ctrl is AltGr on most keyboards: it types characters.
bool AltAlone(std::uint32_t controls) {
  return (controls & control::kAlt) != 0 && (controls & control::kCtrl) == 0;
}

std::uint8_t WithModifier(std::uint32_t controls, std::uint8_t plain, std::uint8_t shift,
                          std::uint8_t ctrl, std::uint8_t alt) {
  if ((controls & control::kAlt) != 0) return alt;
  if ((controls & control::kCtrl) != 0) return ctrl;
  return (controls & control::kShift) != 0 ? shift : plain;
}

std::optional<PcKey> ExtendedKeyOf(const KeyEvent& event) {
  const std::uint32_t c = event.controls;
  if (event.virtualKey >= vk::kF1 && event.virtualKey <= vk::kF10) {
    const auto n = static_cast<std::uint8_t>(event.virtualKey - vk::kF1);
    return PcKey{
        0, WithModifier(c, static_cast<std::uint8_t>(0x3B + n), static_cast<std::uint8_t>(0x54 + n),
                        static_cast<std::uint8_t>(0x5E + n), static_cast<std::uint8_t>(0x68 + n))};
  }
  const auto* key =
      std::find_if(std::begin(kExtendedKeys), std::end(kExtendedKeys),
                   [&](const ExtendedKey& k) { return k.virtualKey == event.virtualKey; });
  if (key == std::end(kExtendedKeys)) return std::nullopt;
  return PcKey{0, WithModifier(c, key->plain, key->shift, key->ctrl, key->alt)};
}

// Alt with a character key: 0 and a scan code; the digit row's (1 to =)
// move up to 78h-83h, as the BIOS has them.
std::optional<PcKey> AltKeyOf(std::uint8_t scan) {
  if (scan == 0) return std::nullopt;
  if (scan >= 0x02 && scan <= 0x0D) scan = static_cast<std::uint8_t>(scan + 0x76);
  return PcKey{0, scan};
}

}  // namespace

std::optional<PcKey> PcKeyOf(const KeyEvent& event) {
  if (!event.down) return std::nullopt;
  const auto scan = static_cast<std::uint8_t>(event.scanCode & 0xFF);
  if (event.character == 0) return ExtendedKeyOf(event);
  if (AltAlone(event.controls)) return AltKeyOf(scan);
  if (event.character == u'\t' && (event.controls & control::kShift) != 0) return PcKey{0, 0x0F};
  if (event.character < 0x80) return PcKey{static_cast<std::uint8_t>(event.character), scan};
  if (auto code = UnicodeToCp437(event.character)) return PcKey{*code, scan};
  return std::nullopt;
}

int KeyRepeat(const KeyEvent& event) {
  if (!event.down) return 0;
  return std::max<int>(1, event.repeat);
}

std::optional<PointerState> PointerOf(const MouseEvent& event) {
  if ((event.flags & (MouseEvent::kWheeled | MouseEvent::kHorizontallyWheeled)) != 0) {
    return std::nullopt;
  }
  return PointerState{event.x, event.y, static_cast<std::uint16_t>(event.buttons & 0x7)};
}

}  // namespace vxk::platform::console
