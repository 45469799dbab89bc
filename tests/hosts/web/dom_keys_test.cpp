// Browser key presses as the PC's keys: characters from the layout with the
// scan code of the key's position, the extended keys alone and with Shift,
// Ctrl and Alt, and the presses a PC would never see.

#include "platform/hosts/web/dom_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace vxk::platform::web {
namespace {

enum Modifier : unsigned { kNone = 0, kShift = 1, kCtrl = 2, kAlt = 4, kAltGraph = 8, kMeta = 16 };

struct Case {
  const char* code;
  const char* key;
  unsigned modifiers;
  std::optional<PcKey> expected;
};

std::string Describe(const Case& c) {
  std::string text = std::string(c.code) + " \"" + c.key + "\"";
  if (c.modifiers & kShift) text += " +Shift";
  if (c.modifiers & kCtrl) text += " +Ctrl";
  if (c.modifiers & kAlt) text += " +Alt";
  if (c.modifiers & kAltGraph) text += " +AltGr";
  if (c.modifiers & kMeta) text += " +Meta";
  return text;
}

void ExpectKeys(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const DomKeyEvent event{c.code,
                            c.key,
                            (c.modifiers & kShift) != 0,
                            (c.modifiers & kCtrl) != 0,
                            (c.modifiers & kAlt) != 0,
                            (c.modifiers & kAltGraph) != 0,
                            (c.modifiers & kMeta) != 0};
    const auto key = PcKeyOf(event);
    if (!c.expected) {
      EXPECT_FALSE(key) << Describe(c) << " gave " << int(key->character) << ", "
                        << int(key->scanCode);
    } else if (!key) {
      ADD_FAILURE() << Describe(c) << " gave no key";
    } else {
      EXPECT_EQ(*key, *c.expected)
          << Describe(c) << " gave " << int(key->character) << ", " << int(key->scanCode);
    }
  }
}

constexpr PcKey Extended(std::uint8_t scan) {
  return {0, scan};
}

TEST(DomKeys, CharactersCarryTheScanCodeOfTheirKey) {
  ExpectKeys({
      {"KeyA", "a", kNone, PcKey{'a', 0x1E}},
      {"KeyA", "A", kShift, PcKey{'A', 0x1E}},
      {"KeyZ", "z", kNone, PcKey{'z', 0x2C}},
      {"Digit1", "!", kShift, PcKey{'!', 0x02}},
      {"Space", " ", kNone, PcKey{' ', 0x39}},
      {"Slash", "/", kNone, PcKey{'/', 0x35}},
      {"Numpad7", "7", kNone, PcKey{'7', 0x47}},
      // Other layouts: the character the layout gives, in code page 437.
      {"Quote", "\xC3\xA4", kNone, PcKey{0x84, 0x28}},            // a German a-umlaut
      {"Digit2", "\xC3\xA9", kNone, PcKey{0x82, 0x03}},           // a French e-acute
      {"KeyQ", "@", kAltGraph | kCtrl | kAlt, PcKey{'@', 0x10}},  // AltGr as Windows gives it
      {"IntlBackslash", "<", kNone, PcKey{'<', 0x56}},
      {"KeyQ", "\xC5\x93", kNone, std::nullopt},  // an oe ligature: not in code page 437
  });
}

TEST(DomKeys, ControlAndAltCombinationsAreThePcs) {
  ExpectKeys({
      {"KeyA", "a", kCtrl, PcKey{0x01, 0x1E}},
      {"KeyA", "A", kCtrl | kShift, PcKey{0x01, 0x1E}},
      {"KeyZ", "z", kCtrl, PcKey{0x1A, 0x2C}},
      {"KeyA", "\xD1\x84", kCtrl, PcKey{0x01, 0x1E}},  // a Cyrillic layout's key A
      {"BracketLeft", "[", kCtrl, PcKey{0x1B, 0x1A}},
      {"Digit2", "2", kCtrl, Extended(0x03)},
      {"Digit6", "6", kCtrl, PcKey{0x1E, 0x07}},
      {"Space", " ", kCtrl, PcKey{' ', 0x39}},
      {"Digit5", "5", kCtrl, std::nullopt},
      {"KeyX", "x", kAlt, Extended(0x2D)},
      {"Digit1", "1", kAlt, Extended(0x78)},
      {"Digit0", "0", kAlt, Extended(0x81)},
      {"Minus", "-", kAlt, Extended(0x82)},
      {"Equal", "=", kAlt, Extended(0x83)},
      {"Comma", ",", kAlt, Extended(0x33)},
      {"KeyA", "a", kCtrl | kAlt, std::nullopt},
      {"Numpad1", "1", kAlt, std::nullopt},
  });
}

TEST(DomKeys, KeysWithoutACharacterAreExtendedKeys) {
  ExpectKeys({
      {"Enter", "Enter", kNone, PcKey{0x0D, 0x1C}},
      {"NumpadEnter", "Enter", kNone, PcKey{0x0D, 0x1C}},
      {"Enter", "Enter", kCtrl, PcKey{0x0A, 0x1C}},
      {"Escape", "Escape", kNone, PcKey{0x1B, 0x01}},
      {"Backspace", "Backspace", kNone, PcKey{0x08, 0x0E}},
      {"Backspace", "Backspace", kCtrl, PcKey{0x7F, 0x0E}},
      {"Tab", "Tab", kNone, PcKey{0x09, 0x0F}},
      {"Tab", "Tab", kShift, Extended(0x0F)},
      {"ArrowUp", "ArrowUp", kNone, Extended(0x48)},
      {"ArrowDown", "ArrowDown", kNone, Extended(0x50)},
      {"ArrowLeft", "ArrowLeft", kCtrl, Extended(0x73)},
      {"ArrowRight", "ArrowRight", kShift, Extended(0x4D)},
      {"ArrowDown", "ArrowDown", kAlt, Extended(0xA0)},
      {"Home", "Home", kNone, Extended(0x47)},
      {"Numpad7", "Home", kNone, Extended(0x47)},  // the keypad without Num Lock
      {"End", "End", kCtrl, Extended(0x75)},
      {"PageUp", "PageUp", kNone, Extended(0x49)},
      {"PageUp", "PageUp", kCtrl, Extended(0x84)},
      {"PageDown", "PageDown", kNone, Extended(0x51)},
      {"Insert", "Insert", kNone, Extended(0x52)},
      {"Delete", "Delete", kNone, Extended(0x53)},
      {"Delete", "Delete", kCtrl, Extended(0x93)},
  });
}

TEST(DomKeys, FunctionKeysInTheirFourRows) {
  ExpectKeys({
      {"F1", "F1", kNone, Extended(0x3B)},
      {"F10", "F10", kNone, Extended(0x44)},
      {"F11", "F11", kNone, Extended(0x85)},
      {"F12", "F12", kNone, Extended(0x86)},
      {"F1", "F1", kShift, Extended(0x54)},
      {"F12", "F12", kShift, Extended(0x88)},
      {"F10", "F10", kCtrl, Extended(0x67)},
      {"F11", "F11", kCtrl, Extended(0x89)},
      {"F1", "F1", kAlt, Extended(0x68)},
      {"F12", "F12", kAlt, Extended(0x8C)},
      {"F13", "F13", kNone, std::nullopt},
  });
}

TEST(DomKeys, PressesThePcNeverSees) {
  ExpectKeys({
      {"ShiftLeft", "Shift", kShift, std::nullopt},
      {"ControlLeft", "Control", kCtrl, std::nullopt},
      {"CapsLock", "CapsLock", kNone, std::nullopt},
      {"BracketLeft", "Dead", kNone, std::nullopt},
      {"", "Unidentified", kNone, std::nullopt},
      {"KeyA", "a", kMeta, std::nullopt},
      {"KeyE", "\xE2\x82\xAC", kAltGraph, std::nullopt},  // the euro sign
      {"KeyA", "ab", kNone, std::nullopt},
      {"KeyA", "\xC3", kNone, std::nullopt},  // cut short
  });
  EXPECT_EQ(ScanCodeOf("KeyM"), 0x32);
  EXPECT_EQ(ScanCodeOf("Lang1"), 0);
}

}  // namespace
}  // namespace vxk::platform::web
