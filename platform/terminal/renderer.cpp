#include "platform/terminal/renderer.h"

#include <charconv>

#include "platform/cp437.h"

namespace vxk::platform::terminal {

namespace {

// The PC's colour numbers run blue, green, cyan, red...; the terminal's run
// red, green, yellow, blue...: the same three bits in the other order.
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr std::string_view kClear = "\x1b[0m\x1b[2J";

// Room for a full frame of the worst kind (every cell moved to, recoloured
// and a three-byte glyph), so that no frame ever allocates.
constexpr std::size_t kFrameCapacity = kCells * 32;

}  // namespace

Renderer::Renderer() {
  out_.reserve(kFrameCapacity);
}

void Renderer::resize(TerminalSize size) {
  if (size.rows <= 0 || size.columns <= 0) size = TerminalSize{};
  size_ = size;
  originRow_ = tooSmall() ? 1 : (size.rows - kRows) / 2 + 1;
  originColumn_ = tooSmall() ? 1 : (size.columns - kColumns) / 2 + 1;
  fullRedraw_ = true;
}

std::string_view Renderer::frame(const TextPage& page, const MouseDriver::CursorOverlay& overlay) {
  out_.clear();
  if (tooSmall()) {
    if (fullRedraw_) enlargeRequest();
    fullRedraw_ = false;
    return out_;
  }
  const bool full = fullRedraw_;
  if (full) {
    out_ += kClear;
    cursor_ = -1;
    attribute_ = -1;
    fullRedraw_ = false;
  }
  for (int cell = 0; cell < kCells; ++cell) {
    auto value = static_cast<std::uint16_t>(page[2 * cell] | page[2 * cell + 1] << 8);
    if (overlay.visible && overlay.cellIndex == cell) {
      value = MouseDriver::ApplyCursorMasks(value, overlay.screenMask, overlay.cursorMask);
    }
    if (!full && shown_[cell] == value) continue;
    shown_[cell] = value;
    if (cursor_ != cell) moveTo(cell);
    setAttribute(static_cast<std::uint8_t>(value >> 8));
    out_ += Cp437Utf8(static_cast<std::uint8_t>(value & 0xFF));
    // With autowrap off the terminal stays on the last column of a row; the
    // next row's cells need a move of their own.
    cursor_ = (cell % kColumns == kColumns - 1) ? -1 : cell + 1;
  }
  return out_;
}

void Renderer::enlargeRequest() {
  out_ += kClear;
  std::string_view text = "Please make the terminal at least 80 x 25 to run this program";
  if (static_cast<int>(text.size()) > size_.columns) {
    text = "Enlarge to 80 x 25";
  }
  if (static_cast<int>(text.size()) > size_.columns) {
    text = text.substr(0, static_cast<std::size_t>(size_.columns));
  }
  out_ += "\x1b[";
  appendNumber(size_.rows / 2 + 1);
  out_ += ';';
  appendNumber((size_.columns - static_cast<int>(text.size())) / 2 + 1);
  out_ += 'H';
  out_ += text;
}

void Renderer::moveTo(int cell) {
  out_ += "\x1b[";
  appendNumber(originRow_ + cell / kColumns);
  out_ += ';';
  appendNumber(originColumn_ + cell % kColumns);
  out_ += 'H';
  cursor_ = cell;
}

// Bright foregrounds get colours of their own (90-97), not bold, so that the
// sixteen colours look as the PC showed them; bit 7 blinks.
void Renderer::setAttribute(std::uint8_t attribute) {
  if (attribute_ == attribute) return;
  attribute_ = attribute;
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  out_ += "\x1b[";
  appendNumber((foreground < 8 ? 30 : 90) + kAnsiColour[foreground & 7]);
  out_ += ';';
  appendNumber(40 + kAnsiColour[background]);
  out_ += (attribute & 0x80) != 0 ? ";5m" : ";25m";
}

void Renderer::appendNumber(int n) {
  char digits[12];
  const auto result = std::to_chars(digits, digits + sizeof digits, n);
  out_.append(digits, result.ptr);
}

}  // namespace vxk::platform::terminal
