#pragma once
// What a cell looks like on the terminal and the graphic rendition (SGR)
// that draws it, for each palette. Cells that look alike share one Look, so
// the renderer sends nothing for a change nobody could see (a blank changing
// its foreground colour, say).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/hosts/terminal/render_style.h"

namespace vxk::platform::terminal {

/// The VGA's text palette as 0xRRGGBB, by the PC's colour number; 6 is
/// brown, not the dark yellow a plain RGB cube would give.
inline constexpr std::uint32_t kVgaRgb[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

/// Colour `index` (16-255) of the 256-colour palette as 0xRRGGBB: a 6x6x6
/// cube of six levels a primary (16-231), then a ramp of 24 greys.
constexpr std::uint32_t Xterm256Rgb(int index) {
  constexpr std::uint32_t kLevels[6] = {0, 95, 135, 175, 215, 255};
  if (index >= 232) {
    const auto grey = static_cast<std::uint32_t>(8 + 10 * (index - 232));
    return grey << 16 | grey << 8 | grey;
  }
  const int cube = index - 16;
  return kLevels[cube / 36] << 16 | kLevels[cube / 6 % 6] << 8 | kLevels[cube % 6];
}

/// The colour of the 256-colour palette's cube and grey ramp nearest to
/// `rgb` (the first of equals). Terminals re-theme their first sixteen
/// colours, but not these.
constexpr int NearestXterm256(std::uint32_t rgb) {
  const auto distance = [](std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
      const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
      sum += d * d;
    }
    return sum;
  };
  int best = 16;
  for (int index = 17; index < 256; ++index) {
    if (distance(Xterm256Rgb(index), rgb) < distance(Xterm256Rgb(best), rgb)) best = index;
  }
  return best;
}

/// Each VGA colour as the 256-colour palette's nearest (brown: 130, which
/// is 175,95,0).
inline constexpr std::uint8_t kVgaXterm256[16] = {
    NearestXterm256(kVgaRgb[0]),  NearestXterm256(kVgaRgb[1]),  NearestXterm256(kVgaRgb[2]),
    NearestXterm256(kVgaRgb[3]),  NearestXterm256(kVgaRgb[4]),  NearestXterm256(kVgaRgb[5]),
    NearestXterm256(kVgaRgb[6]),  NearestXterm256(kVgaRgb[7]),  NearestXterm256(kVgaRgb[8]),
    NearestXterm256(kVgaRgb[9]),  NearestXterm256(kVgaRgb[10]), NearestXterm256(kVgaRgb[11]),
    NearestXterm256(kVgaRgb[12]), NearestXterm256(kVgaRgb[13]), NearestXterm256(kVgaRgb[14]),
    NearestXterm256(kVgaRgb[15]),
};

/// A terminal's graphic rendition, as SGR sets it.
struct Pen {
  static constexpr std::uint32_t kDefault = 0xFFFFFFFF;  // the terminal's own colour
  static constexpr std::uint32_t kRgb = 0x1000000;       // kRgb | 0xRRGGBB: a 24-bit colour
  // Or 0-255, the terminal's palette: 0-15 its sixteen, 16-255 the 256-colour
  // palette's.
  std::uint32_t foreground = kDefault, background = kDefault;
  bool bold = false, underline = false, blink = false, reverse = false;
  friend bool operator==(const Pen&, const Pen&) = default;
};

/// A cell as the terminal shows it: attribute << 8 | character, with the
/// attribute reduced to what the palette can show and every blank a space.
using Look = std::uint32_t;
/// A blank in the terminal's default colours, as a plain clear leaves it.
inline constexpr Look kClearedLook = 0x10000 | ' ';

/// The look of page cell `cell` (attribute << 8 | character) in `palette`.
Look LookOf(std::uint16_t cell, Palette palette);
inline std::uint8_t CharacterOf(Look look) {
  return static_cast<std::uint8_t>(look & 0xFF);
}
inline bool IsBlank(Look look) {
  return CharacterOf(look) == ' ';
}
/// The pen that draws `look`.
Pen PenOf(Look look, Palette palette);
/// The pen to draw `look` with when `current` is in force: `current` itself
/// when it already shows the look (for a blank only the background, underline
/// and reverse show), else the closest pen that does.
Pen PenFor(Look look, Pen current, Palette palette);
/// Whether erasing (ECH, EL, ED) with `pen` leaves cells that show `look`.
/// Terminals erase in the background colour alone, so underline and reverse
/// pens never qualify.
bool ErasesTo(Pen pen, Look look, Palette palette);

/// An SGR sequence, built without allocating.
struct Sgr {
  char bytes[96];
  int size = 0;
  std::string_view view() const { return {bytes, static_cast<std::size_t>(size)}; }
};
/// The shortest SGR that changes the terminal's rendition from `from`
/// (nullopt: unknown) to `to`; empty when they are the same.
Sgr SgrChange(const std::optional<Pen>& from, const Pen& to);
/// SgrChange(from, to) appended to `out`. The pens go by value, so that a
/// caller drawing cell after cell keeps no buffer of its own for them.
void AppendSgrChange(std::string& out, std::optional<Pen> from, Pen to);

}  // namespace vxk::platform::terminal
