#include "platform/hosts/terminal/repeat_probe.h"

namespace vxk::platform::terminal {

namespace {
// The glyph is followed by three repeats: the cursor ends this far on.
constexpr int kColumnsOnWhenRepeated = 4;
}  // namespace

std::optional<RepeatChoice> ParseRepeatChoice(const char* text) {
  const std::string_view value = text != nullptr ? text : "";
  if (value.empty() || value == "auto") return RepeatChoice::Auto;
  if (value == "on") return RepeatChoice::On;
  if (value == "off") return RepeatChoice::Off;
  return std::nullopt;
}

bool RepeatsBadly(const TerminalTraits& traits) {
  if (traits.term == "linux" || traits.term.starts_with("linux-")) return true;
  if (traits.insideScreen || (traits.term.starts_with("screen") && !traits.insideTmux)) return true;
  return traits.termProgram == "Apple_Terminal";
}

std::string_view RepeatProbe::Question(bool multibyte) {
  // Row 2: 'x'; row 3: U+2550, the double frame line (code page 437's CDh).
  constexpr std::string_view kBoth =
      "\x1b[2Hx\x1b[3b\x1b[6n"
      "\x1b[3H\xE2\x95\x90\x1b[3b\x1b[6n";
  constexpr std::size_t kAsciiPart = 13;
  return multibyte ? kBoth : kBoth.substr(0, kAsciiPart);
}

void RepeatProbe::answer(int row, int column) {
  const bool repeated = column == 1 + kColumnsOnWhenRepeated;
  if (row == kAsciiRow && !asciiAnswered_) {
    asciiAnswered_ = true;
    proven_.ascii = repeated;
  } else if (row == kMultibyteRow && !multibyteAnswered_) {
    multibyteAnswered_ = true;
    proven_.multibyte = repeated;
  }
}

}  // namespace vxk::platform::terminal
