#include "platform/hosts/windows_console/console_input.h"

#include <gtest/gtest.h>

#include <optional>

namespace vxk::platform::console {
namespace {

namespace c = control;

struct KeyCase {
  const char* name;
  KeyEvent event;
  std::optional<PcKey> key;
};

KeyEvent Press(std::uint16_t virtualKey, std::uint16_t scan, char16_t character,
               std::uint32_t controls = 0) {
  return {true, 1, virtualKey, scan, character, controls};
}

TEST(ConsoleKeys, EachPressIsThePcKeyTheBiosWouldBuffer) {
  const KeyCase cases[] = {
      {"letter", Press('A', 0x1E, u'a'), PcKey{'a', 0x1E}},
      {"shifted letter", Press('A', 0x1E, u'A', c::kShift), PcKey{'A', 0x1E}},
      {"Enter", Press(0x0D, 0x1C, u'\r'), PcKey{0x0D, 0x1C}},
      {"Esc", Press(0x1B, 0x01, 0x1B), PcKey{0x1B, 0x01}},
      {"Backspace", Press(0x08, 0x0E, 0x08), PcKey{0x08, 0x0E}},
      {"Tab", Press(0x09, 0x0F, u'\t'), PcKey{0x09, 0x0F}},
      {"Shift-Tab", Press(0x09, 0x0F, u'\t', c::kShift), PcKey{0, 0x0F}},
      {"Ctrl-C, an ordinary key", Press('C', 0x2E, 0x03, c::kLeftCtrl), PcKey{0x03, 0x2E}},
      {"code page 437 letter", Press(0xDE, 0x28, u'\u00e9'), PcKey{0x82, 0x28}},
      {"AltGr types its character", Press('Q', 0x10, u'@', c::kRightAlt | c::kLeftCtrl),
       PcKey{'@', 0x10}},
      {"Alt-X", Press('X', 0x2D, u'x', c::kLeftAlt), PcKey{0, 0x2D}},
      {"Alt-1", Press('1', 0x02, u'1', c::kRightAlt), PcKey{0, 0x78}},
      {"Alt-=", Press(0xBB, 0x0D, u'=', c::kLeftAlt), PcKey{0, 0x83}},
      {"Up", Press(0x26, 0x48, 0, c::kEnhanced), PcKey{0, 0x48}},
      {"keypad Up without NumLock", Press(0x26, 0x48, 0), PcKey{0, 0x48}},
      {"Ctrl-Left", Press(0x25, 0x4B, 0, c::kLeftCtrl | c::kEnhanced), PcKey{0, 0x73}},
      {"Alt-End", Press(0x23, 0x4F, 0, c::kLeftAlt | c::kEnhanced), PcKey{0, 0x9F}},
      {"Page Down", Press(0x22, 0x51, 0, c::kEnhanced), PcKey{0, 0x51}},
      {"Delete", Press(0x2E, 0x53, 0, c::kEnhanced), PcKey{0, 0x53}},
      {"F1", Press(0x70, 0x3B, 0), PcKey{0, 0x3B}},
      {"Shift-F2", Press(0x71, 0x3C, 0, c::kShift), PcKey{0, 0x55}},
      {"Ctrl-F10", Press(0x79, 0x44, 0, c::kRightCtrl), PcKey{0, 0x67}},
      {"Alt-F3", Press(0x72, 0x3D, 0, c::kLeftAlt), PcKey{0, 0x6A}},
      {"F11", Press(0x7A, 0x57, 0), PcKey{0, 0x85}},
      {"Shift-F12", Press(0x7B, 0x58, 0, c::kShift), PcKey{0, 0x88}},
      {"release", KeyEvent{false, 1, 'A', 0x1E, u'a', 0}, std::nullopt},
      {"Shift alone", Press(0x10, 0x2A, 0, c::kShift), std::nullopt},
      {"Ctrl alone", Press(0x11, 0x1D, 0, c::kLeftCtrl), std::nullopt},
      {"a key the PC had not", Press(0x5B, 0x5B, 0, c::kEnhanced), std::nullopt},
      {"a character code page 437 lacks", Press(0xDB, 0x1A, u'\u20ac'), std::nullopt},
      {"half of a surrogate pair", Press(0, 0, u'\xd83d'), std::nullopt},
      {"Alt with a key without a scan code", Press(0, 0, u'x', c::kLeftAlt), std::nullopt},
  };
  for (const KeyCase& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(PcKeyOf(k.event), k.key);
  }
}

TEST(ConsoleKeys, AHeldKeyTypesItsRepeatCountAndAReleaseNothing) {
  EXPECT_EQ(KeyRepeat(KeyEvent{true, 3, 'A', 0x1E, u'a', 0}), 3);
  EXPECT_EQ(KeyRepeat(KeyEvent{true, 0, 'A', 0x1E, u'a', 0}), 1);
  EXPECT_EQ(KeyRepeat(KeyEvent{false, 3, 'A', 0x1E, u'a', 0}), 0);
}

TEST(ConsoleMouse, ButtonsArriveInThePcsOrderAndTheWheelIsIgnored) {
  EXPECT_EQ(PointerOf({5, 7, 0x1, 0}), (PointerState{5, 7, 1}));  // left pressed
  EXPECT_EQ(PointerOf({5, 7, 0x2, 0}), (PointerState{5, 7, 2}));  // right
  EXPECT_EQ(PointerOf({5, 7, 0x4, 0}), (PointerState{5, 7, 4}));  // middle
  EXPECT_EQ(PointerOf({6, 8, 0x0, MouseEvent::kMoved}), (PointerState{6, 8, 0}));
  // The fourth and fifth buttons the PC's driver did not have.
  EXPECT_EQ(PointerOf({6, 8, 0x19, 0}), (PointerState{6, 8, 1}));
  EXPECT_EQ(PointerOf({6, 8, 0x00780000, MouseEvent::kWheeled}), std::nullopt);
  EXPECT_EQ(PointerOf({6, 8, 0xFF880000, MouseEvent::kHorizontallyWheeled}), std::nullopt);
}

}  // namespace
}  // namespace vxk::platform::console
