#include "terminal_model.h"

#include <algorithm>
#include <utility>

namespace vxk::fuzz {

namespace {

constexpr unsigned char kEsc = 0x1B;

// The length of the UTF-8 character at `at`, or 0 when it is malformed
// (bad lead or continuation, overlong, surrogate, beyond U+10FFFF, a C1
// control), and the code point.
std::size_t Utf8Length(std::string_view s, std::size_t at, char32_t& point) {
  const auto lead = static_cast<unsigned char>(s[at]);
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, point = lead & 0x07;
  } else {
    return 0;
  }
  if (at + length > s.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(s[at + i]);
    if ((b & 0xC0) != 0x80) return 0;
    point = point << 6 | (b & 0x3F);
  }
  static constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (point < kSmallest[length] || point > 0x10FFFF) return 0;
  if (point >= 0xD800 && point <= 0xDFFF) return 0;
  if (point >= 0x80 && point <= 0x9F) return 0;
  return length;
}

// The first two numbers of a CSI parameter string, all that the sequences
// followed here take; an empty or missing one is 0 (the default). Without
// allocating: a frame holds hundreds of sequences.
struct Numbers {
  long first = 0, second = 0;
  bool hasSecond = false;
};
long Appended(long number, char digit) {
  return std::min(number * 10 + (digit - '0'), 1'000'000L);
}

Numbers NumbersOf(std::string_view params) {
  Numbers n;
  int which = 0;  // 0 the first, 1 the second, 2 any after them
  for (char c : params) {
    if (c >= '0' && c <= '9') {
      if (which == 0) n.first = Appended(n.first, c);
      if (which == 1) n.second = Appended(n.second, c);
    } else if (c == ';' || c == ':') {
      which = std::min(which + 1, 2);
      n.hasSecond = true;
    }
  }
  return n;
}

}  // namespace

void TerminalModel::resize(platform::terminal::TerminalSize size) {
  if (size.rows <= 0 || size.columns <= 0) size = platform::terminal::TerminalSize{};
  rows_ = size.rows;
  columns_ = size.columns;
  // Terminals keep the cursor inside a smaller screen, but where exactly
  // differs: a renderer must not count on it.
  known_ = false;
  savedKnown_ = false;
}

std::optional<std::string> TerminalModel::frame(std::string_view bytes) {
  failure_.reset();
  lastGlyphBytes_ = 0;
  for (std::size_t at = 0; at < bytes.size() && !failure_;) {
    const auto b = static_cast<unsigned char>(bytes[at]);
    if (b == kEsc) {
      at = sequence(bytes, at);
    } else if (b < 0x20 || b == 0x7F) {
      lastGlyphBytes_ = 0;
      control(b);
      ++at;
    } else if (b < 0x80) {
      print();
      ++at;
    } else {
      char32_t point = 0;
      const std::size_t length = Utf8Length(bytes, at, point);
      if (length == 0) {
        fail("malformed UTF-8 at byte ", static_cast<long>(at));
      } else if (ascii_) {
        fail("a byte beyond ASCII in ASCII-only output at byte ", static_cast<long>(at));
      } else {
        print(static_cast<int>(length));
      }
      at += std::max<std::size_t>(length, 1);
    }
  }
  if (!failure_ && synchronized_) fail("the frame ends inside synchronized output");
  synchronized_ = false;
  return failure_;
}

bool TerminalModel::control(unsigned char b) {
  switch (b) {
    case '\r':
      column_ = 1;
      return true;
    case '\n':
      if (known_ && row_ >= rows_) return fail("a line feed on the last row scrolls the screen");
      ++row_;
      return true;
    case '\b':
      column_ = std::max(1L, std::min(column_, static_cast<long>(columns_)) - 1);
      return true;
    default:
      return fail("a raw control byte ", b);
  }
}

std::size_t TerminalModel::sequence(std::string_view bytes, std::size_t at) {
  if (at + 1 >= bytes.size()) {
    fail("a frame ends with ESC");
    return bytes.size();
  }
  const char kind = bytes[at + 1];
  if (kind == '7') {
    savedRow_ = row_, savedColumn_ = column_, savedKnown_ = known_;
    return at + 2;
  }
  if (kind == '8') {
    row_ = savedRow_, column_ = savedColumn_, known_ = savedKnown_;
    return at + 2;
  }
  if (kind != '[') {
    fail("an escape sequence ESC and byte ", static_cast<unsigned char>(kind));
    return bytes.size();
  }
  std::size_t end = at + 2;
  while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) >= 0x20 &&
         static_cast<unsigned char>(bytes[end]) <= 0x3F) {
    ++end;
  }
  if (end >= bytes.size()) {
    fail("a control sequence broken off");
    return bytes.size();
  }
  const auto final = static_cast<unsigned char>(bytes[end]);
  if (final < 0x40 || final > 0x7E) {
    fail("a control sequence without its final byte");
    return bytes.size();
  }
  const std::string_view params(bytes.data() + at + 2, end - at - 2);
  // Whatever the sequence, it comes between the last glyph and what follows.
  const int glyphBytes = std::exchange(lastGlyphBytes_, 0);
  if (final == 'b' && (params.empty() || params[0] != '?')) {
    repeat(std::max(NumbersOf(params).first, 1L), glyphBytes);
  } else {
    csi(params, static_cast<char>(final));
  }
  return end + 1;
}

bool TerminalModel::csi(std::string_view params, char final) {
  if (!params.empty() && params[0] == '?') {
    if (params == "?2026" && (final == 'h' || final == 'l')) {
      const bool starting = final == 'h';
      if (starting == synchronized_) return fail("synchronized output marks not balanced");
      synchronized_ = starting;
    }
    return true;
  }
  const Numbers n = NumbersOf(params);
  const long first = std::max(n.first, 1L);  // movements count 0 as 1
  const long column = std::min(column_, static_cast<long>(columns_));
  switch (final) {
    case 'H':
    case 'f':
      known_ = true;  // the one movement that needs no known place to start from
      return moveTo(first, n.hasSecond ? std::max(n.second, 1L) : 1);
    case 'A':
      return moveTo(row_ - first, column);
    case 'B':
      return moveTo(row_ + first, column);
    case 'C':
      return moveTo(row_, column + first);
    case 'D':
      return moveTo(row_, column - first);
    case 'E':
      return moveTo(row_ + first, 1);
    case 'F':
      return moveTo(row_ - first, 1);
    case 'G':
    case '`':
      return moveTo(row_, first);
    case 'd':
      return moveTo(first, column);
    case 'r':  // a new scrolling region sends the cursor home
      known_ = true;
      return moveTo(1, 1);
    case 'm':  // colours and the like
    case 'h':  // modes: insert, new line and the like
    case 'l':
    case 'X':  // erasing leaves the cursor where it is
    case 'K':
    case 'J':
      return true;
    case 's':
      savedRow_ = row_, savedColumn_ = column_, savedKnown_ = known_;
      return true;
    case 'u':
      row_ = savedRow_, column_ = savedColumn_, known_ = savedKnown_;
      return true;
    default:
      // Not followed here: where the cursor is after it is no longer known.
      known_ = false;
      return true;
  }
}

bool TerminalModel::moveTo(long row, long column) {
  if (!known_) return true;  // from an unknown place to an unknown place
  if (row < 1 || row > rows_ || column < 1 || column > columns_) {
    return failAt("the cursor sent outside the terminal, to", row, column);
  }
  row_ = row;
  column_ = column;
  return true;
}

bool TerminalModel::print(int bytes) {
  if (!known_) return fail("a character written where the cursor is unknown");
  if (row_ < 1 || row_ > rows_ || column_ < 1 || column_ > columns_) {
    return failAt("a character written outside the terminal, at", row_, column_);
  }
  ++column_;
  lastGlyphBytes_ = bytes;
  return true;
}

// REP (ESC [ n b), `glyphBytes` the length of the glyph written just before
// it, 0 when anything else came in between.
bool TerminalModel::repeat(long count, int glyphBytes) {
  if (glyphBytes == 0) return fail("a repeat not straight after its glyph");
  if (!(glyphBytes == 1 ? repeat_.ascii : repeat_.multibyte)) {
    return fail("a repeat of a ", glyphBytes, "-byte glyph, which the terminal does not repeat");
  }
  if (column_ + count >= columns_) {
    return fail("a repeat that reaches the last column or leaves the cursor there, from column ",
                column_);
  }
  column_ += count;
  return true;
}

bool TerminalModel::fail(const char* what) {
  if (!failure_) failure_ = what;
  return false;
}

bool TerminalModel::fail(const char* what, long number, const char* after) {
  if (!failure_) failure_ = what + std::to_string(number) + after;
  return false;
}

bool TerminalModel::failAt(const char* what, long row, long column) {
  if (!failure_) {
    failure_ = what + (" row " + std::to_string(row)) + ", column " + std::to_string(column);
  }
  return false;
}

}  // namespace vxk::fuzz
