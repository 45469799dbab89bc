#include "platform/hosts/terminal/pen.h"

#include <charconv>

namespace vxk::platform::terminal {

namespace {

// The PC's colour numbers run blue, green, cyan, red...; the terminal's run
// red, green, yellow, blue...: the same three bits in the other order.
constexpr std::uint32_t kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// A monochrome adapter decodes the attribute rather than colouring it:
// black on black (either intensity, blinking or not) shows nothing, black on
// light grey is reverse video, foreground 1 is underlined, bit 3 is the
// bright (bold) one and bit 7 blinks. All else shows normal.
std::uint8_t MonoAttribute(std::uint8_t attribute, bool blank) {
  const int colours = attribute & 0x77;
  const bool reverse = colours == 0x70;
  const bool underline = !reverse && (attribute & 0x07) == 0x01;
  std::uint8_t result = reverse ? 0x70 : underline ? 0x01 : 0x07;
  if (!blank) result |= attribute & 0x88;
  return result;
}

bool IsBlankCharacter(std::uint8_t character) {
  return character == 0x00 || character == ' ' || character == 0xFF;
}

class SgrWriter {
 public:
  explicit SgrWriter(Sgr& sgr) : sgr_(sgr) {}
  void add(std::uint32_t n) {
    if (sgr_.size == 0) {
      put('\x1b');
      put('[');
    } else {
      put(';');
    }
    const auto r = std::to_chars(sgr_.bytes + sgr_.size, sgr_.bytes + sizeof sgr_.bytes, n);
    sgr_.size = static_cast<int>(r.ptr - sgr_.bytes);
  }
  void colour(std::uint32_t colour, std::uint32_t base) {
    if (colour == Pen::kDefault) {
      add(base + 9);
    } else if (colour >= Pen::kRgb) {
      add(base + 8);
      add(2);
      add((colour >> 16) & 0xFF);
      add((colour >> 8) & 0xFF);
      add(colour & 0xFF);
    } else if (colour >= 16) {
      add(base + 8);
      add(5);
      add(colour);
    } else {
      add(colour < 8 ? base + colour : base + 60 + colour - 8);
    }
  }
  void flag(bool on, std::uint32_t set, std::uint32_t clear) { add(on ? set : clear); }
  void finish() {
    if (sgr_.size > 0) put('m');
  }

 private:
  void put(char c) { sgr_.bytes[sgr_.size++] = c; }
  Sgr& sgr_;
};

Sgr ResetTo(const Pen& to) {
  Sgr sgr;
  SgrWriter w(sgr);
  w.add(0);
  if (to.foreground != Pen::kDefault) w.colour(to.foreground, 30);
  if (to.background != Pen::kDefault) w.colour(to.background, 40);
  if (to.bold) w.add(1);
  if (to.underline) w.add(4);
  if (to.blink) w.add(5);
  if (to.reverse) w.add(7);
  // "ESC[0m" and "ESC[m" mean the same; the shorter one will do.
  if (sgr.size == 3) sgr.size = 2;
  w.finish();
  return sgr;
}

// Whether going from `from` to `to` takes a colour back to the terminal's
// own or turns an attribute off.
bool TurnsOff(const Pen& from, const Pen& to) {
  const auto toDefault = [](std::uint32_t was, std::uint32_t now) {
    return was != now && now == Pen::kDefault;
  };
  return toDefault(from.foreground, to.foreground) || toDefault(from.background, to.background) ||
         (from.bold && !to.bold) || (from.underline && !to.underline) ||
         (from.blink && !to.blink) || (from.reverse && !to.reverse);
}

}  // namespace

Look LookOf(std::uint16_t cell, Palette palette) {
  auto character = static_cast<std::uint8_t>(cell & 0xFF);
  auto attribute = static_cast<std::uint8_t>(cell >> 8);
  bool blank = IsBlankCharacter(character);
  if (palette == Palette::Mono) {
    if ((attribute & 0x77) == 0) blank = true;  // invisible
    attribute = MonoAttribute(attribute, blank);
  } else if (blank) {
    attribute &= 0x70;  // a blank shows its background alone
  }
  if (blank) character = ' ';
  return static_cast<Look>(attribute) << 8 | character;
}

Pen PenOf(Look look, Palette palette) {
  Pen pen;
  if (look == kClearedLook) return pen;
  const auto attribute = static_cast<std::uint8_t>(look >> 8);
  const std::uint32_t foreground = attribute & 0x0F;
  const std::uint32_t background = (attribute >> 4) & 0x07;
  pen.blink = (attribute & 0x80) != 0;
  switch (palette) {
    case Palette::Vga:
      pen.foreground = Pen::kRgb | kVgaRgb[foreground];
      pen.background = Pen::kRgb | kVgaRgb[background];
      break;
    case Palette::Xterm256:
      pen.foreground = kVgaXterm256[foreground];
      pen.background = kVgaXterm256[background];
      break;
    case Palette::Auto:  // not chosen: the terminal's own colours are the safe guess
    case Palette::Sixteen:
      pen.foreground = kAnsiColour[foreground & 7] + (foreground & 8);
      pen.background = kAnsiColour[background];
      break;
    case Palette::Linux:
      // The console has no 90-97: bold is how it brightens a foreground.
      pen.foreground = kAnsiColour[foreground & 7];
      pen.background = kAnsiColour[background];
      pen.bold = (foreground & 8) != 0;
      break;
    case Palette::Mono:
      pen.reverse = (attribute & 0x77) == 0x70;
      pen.underline = !pen.reverse && (attribute & 0x07) == 0x01;
      pen.bold = (attribute & 0x08) != 0;
      break;
  }
  return pen;
}

Pen PenFor(Look look, Pen current, Palette palette) {
  Pen wanted = PenOf(look, palette);
  if (!IsBlank(look)) return wanted;
  Pen pen = current;
  pen.background = wanted.background;
  pen.underline = wanted.underline;
  pen.reverse = wanted.reverse;
  return pen;
}

bool ErasesTo(Pen pen, Look look, Palette palette) {
  if (!IsBlank(look) || pen.underline || pen.reverse) return false;
  const Pen wanted = PenOf(look, palette);
  return !wanted.underline && !wanted.reverse && pen.background == wanted.background;
}

Sgr SgrChange(const std::optional<Pen>& from, const Pen& to) {
  if (from && *from == to) return Sgr{};  // the commonest case, settled before any formatting
  if (!from) return ResetTo(to);
  Sgr change;
  SgrWriter w(change);
  if (from->foreground != to.foreground) w.colour(to.foreground, 30);
  if (from->background != to.background) w.colour(to.background, 40);
  if (from->bold != to.bold) w.flag(to.bold, 1, 22);
  if (from->underline != to.underline) w.flag(to.underline, 4, 24);
  if (from->blink != to.blink) w.flag(to.blink, 5, 25);
  if (from->reverse != to.reverse) w.flag(to.reverse, 7, 27);
  w.finish();
  // The reset restates, after its 0, every attribute `to` has, each as the
  // change would state it: it can only be the shorter when the change turns
  // something off.
  if (!TurnsOff(*from, to)) return change;
  const Sgr reset = ResetTo(to);
  return change.size <= reset.size ? change : reset;
}

void AppendSgrChange(std::string& out, std::optional<Pen> from, Pen to) {
  out.append(SgrChange(from, to).view());
}

}  // namespace vxk::platform::terminal
