#include "platform/hosts/web/dom_keys.h"

#include <array>

#include "platform/cp437.h"

namespace vxk::platform::web {

namespace {

struct CodeScan {
  std::string_view code;
  std::uint8_t scan;
};

// The PC/AT keyboard's scan codes, by the position the browser names.
constexpr CodeScan kScanCodes[] = {
    {"Escape", 0x01},  {"Digit1", 0x02},         {"Digit2", 0x03},
    {"Digit3", 0x04},  {"Digit4", 0x05},         {"Digit5", 0x06},
    {"Digit6", 0x07},  {"Digit7", 0x08},         {"Digit8", 0x09},
    {"Digit9", 0x0A},  {"Digit0", 0x0B},         {"Minus", 0x0C},
    {"Equal", 0x0D},   {"Backspace", 0x0E},      {"Tab", 0x0F},
    {"KeyQ", 0x10},    {"KeyW", 0x11},           {"KeyE", 0x12},
    {"KeyR", 0x13},    {"KeyT", 0x14},           {"KeyY", 0x15},
    {"KeyU", 0x16},    {"KeyI", 0x17},           {"KeyO", 0x18},
    {"KeyP", 0x19},    {"BracketLeft", 0x1A},    {"BracketRight", 0x1B},
    {"Enter", 0x1C},   {"NumpadEnter", 0x1C},    {"KeyA", 0x1E},
    {"KeyS", 0x1F},    {"KeyD", 0x20},           {"KeyF", 0x21},
    {"KeyG", 0x22},    {"KeyH", 0x23},           {"KeyJ", 0x24},
    {"KeyK", 0x25},    {"KeyL", 0x26},           {"Semicolon", 0x27},
    {"Quote", 0x28},   {"Backquote", 0x29},      {"Backslash", 0x2B},
    {"KeyZ", 0x2C},    {"KeyX", 0x2D},           {"KeyC", 0x2E},
    {"KeyV", 0x2F},    {"KeyB", 0x30},           {"KeyN", 0x31},
    {"KeyM", 0x32},    {"Comma", 0x33},          {"Period", 0x34},
    {"Slash", 0x35},   {"NumpadDivide", 0x35},   {"NumpadMultiply", 0x37},
    {"Space", 0x39},   {"Numpad7", 0x47},        {"Numpad8", 0x48},
    {"Numpad9", 0x49}, {"NumpadSubtract", 0x4A}, {"Numpad4", 0x4B},
    {"Numpad5", 0x4C}, {"Numpad6", 0x4D},        {"NumpadAdd", 0x4E},
    {"Numpad1", 0x4F}, {"Numpad2", 0x50},        {"Numpad3", 0x51},
    {"Numpad0", 0x52}, {"NumpadDecimal", 0x53},  {"IntlBackslash", 0x56},
};

// A key without a character of its own, as it comes alone and with each
// modifier; {0, 0} where the PC gives nothing.
struct NamedKey {
  std::string_view name;
  PcKey plain, shift, ctrl, alt;
};

constexpr PcKey Extended(std::uint8_t scan) {
  return {0, scan};
}

constexpr NamedKey kNamedKeys[] = {
    {"Enter", {0x0D, 0x1C}, {0x0D, 0x1C}, {0x0A, 0x1C}, Extended(0x1C)},
    {"Escape", {0x1B, 0x01}, {0x1B, 0x01}, {0x1B, 0x01}, Extended(0x01)},
    {"Backspace", {0x08, 0x0E}, {0x08, 0x0E}, {0x7F, 0x0E}, Extended(0x0E)},
    {"Tab", {0x09, 0x0F}, Extended(0x0F), Extended(0x94), Extended(0xA5)},
    {"ArrowUp", Extended(0x48), Extended(0x48), Extended(0x8D), Extended(0x98)},
    {"ArrowDown", Extended(0x50), Extended(0x50), Extended(0x91), Extended(0xA0)},
    {"ArrowLeft", Extended(0x4B), Extended(0x4B), Extended(0x73), Extended(0x9B)},
    {"ArrowRight", Extended(0x4D), Extended(0x4D), Extended(0x74), Extended(0x9D)},
    {"Home", Extended(0x47), Extended(0x47), Extended(0x77), Extended(0x97)},
    {"End", Extended(0x4F), Extended(0x4F), Extended(0x75), Extended(0x9F)},
    {"PageUp", Extended(0x49), Extended(0x49), Extended(0x84), Extended(0x99)},
    {"PageDown", Extended(0x51), Extended(0x51), Extended(0x76), Extended(0xA1)},
    {"Insert", Extended(0x52), Extended(0x52), Extended(0x92), Extended(0xA2)},
    {"Delete", Extended(0x53), Extended(0x53), Extended(0x93), Extended(0xA3)},
};

// F1-F10 come in four runs of ten, F11 and F12 in pairs after them.
std::optional<PcKey> FunctionKey(std::string_view name, const DomKeyEvent& event) {
  if (name.size() < 2 || name.size() > 3 || name[0] != 'F') return std::nullopt;
  int n = 0;
  for (const char c : name.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > 12) return std::nullopt;
  const int group = event.alt ? 3 : event.ctrl ? 2 : event.shift ? 1 : 0;
  if (n <= 10) {
    constexpr std::uint8_t kFirst[] = {0x3B, 0x54, 0x5E, 0x68};
    return Extended(static_cast<std::uint8_t>(kFirst[group] + n - 1));
  }
  return Extended(static_cast<std::uint8_t>(0x85 + 2 * group + (n - 11)));
}

std::optional<PcKey> NamedKeyOf(const DomKeyEvent& event) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.name != event.key) continue;
    const PcKey key = event.alt     ? named.alt
                      : event.ctrl  ? named.ctrl
                      : event.shift ? named.shift
                                    : named.plain;
    if (key == PcKey{}) return std::nullopt;
    return key;
  }
  return FunctionKey(event.key, event);
}

// The one character `text` holds, or nullopt when it holds more or none.
std::optional<char32_t> OnlyCharacter(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto lead = static_cast<std::uint8_t>(text[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (text.size() != length || (length > 1 && (lead < 0xC0 || lead >= 0xF8))) return std::nullopt;
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<std::uint8_t>(text[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = c << 6 | (next & 0x3F);
  }
  return c;
}

char LowerLetter(char32_t c) {
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  return c >= 'a' && c <= 'z' ? static_cast<char>(c) : '\0';
}

// Ctrl with a character key: the letters' control codes and the five others
// the PC gives; Ctrl-2 is the NUL key.
std::optional<PcKey> CtrlCharacter(char32_t c, std::uint8_t scan) {
  if (const char letter = LowerLetter(c))
    return PcKey{static_cast<std::uint8_t>(letter - 0x60), scan};
  switch (c) {
    case ' ':
      return PcKey{' ', scan};
    case '[':
      return PcKey{0x1B, scan};
    case '\\':
      return PcKey{0x1C, scan};
    case ']':
      return PcKey{0x1D, scan};
    case '6':
    case '^':
      return PcKey{0x1E, scan};
    case '-':
    case '_':
      return PcKey{0x1F, scan};
    case '2':
    case '@':
      return Extended(0x03);
    default:
      return std::nullopt;
  }
}

// Alt with a character key: 0 and a scan code, the top row's own.
std::optional<PcKey> AltCharacter(char32_t c, std::string_view code, std::uint8_t scan) {
  if (c == ' ') return PcKey{' ', scan};
  if (code.size() == 6 && code.starts_with("Digit")) {
    const int digit = code[5] - '0';
    return Extended(static_cast<std::uint8_t>(0x78 + (digit == 0 ? 9 : digit - 1)));
  }
  if (code == "Minus") return Extended(0x82);
  if (code == "Equal") return Extended(0x83);
  if (scan == 0 || code.starts_with("Numpad")) return std::nullopt;
  return Extended(scan);
}

std::optional<PcKey> CharacterKey(const DomKeyEvent& event, char32_t c) {
  const std::uint8_t scan = ScanCodeOf(event.code);
  if (!event.altGraph && event.ctrl && event.alt) return std::nullopt;
  if (!event.altGraph && event.ctrl) {
    // A layout without Latin letters still has the Latin key positions.
    if (!LowerLetter(c) && event.code.size() == 4 && event.code.starts_with("Key"))
      c = static_cast<char32_t>(event.code[3]);
    return CtrlCharacter(c, scan);
  }
  if (!event.altGraph && event.alt) return AltCharacter(c, event.code, scan);
  const auto code = UnicodeToCp437(c);
  if (!code || *code == 0) return std::nullopt;
  return PcKey{*code, scan};
}

}  // namespace

std::uint8_t ScanCodeOf(std::string_view code) {
  for (const CodeScan& entry : kScanCodes)
    if (entry.code == code) return entry.scan;
  return 0;
}

std::optional<PcKey> PcKeyOf(const DomKeyEvent& event) {
  if (event.meta) return std::nullopt;
  if (const auto c = OnlyCharacter(event.key)) return CharacterKey(event, *c);
  return NamedKeyOf(event);
}

}  // namespace vxk::platform::web
