#include "platform/hosts/terminal/input_decoder.h"

#include <algorithm>
#include <limits>

#include "platform/cp437.h"
#include "platform/hosts/terminal/key_codes.h"

namespace vxk::platform::terminal {

namespace {

constexpr std::uint8_t kEsc = 0x1B;
constexpr PcKey kEscKey{27, 0};

bool IsFinal(std::uint8_t b) {
  return b >= 0x40 && b <= 0x7E;
}
bool IsControl(std::uint8_t b) {
  return b < 0x20;
}

// Numbers of a CSI parameter string; at most four, each capped so that no
// input can overflow them.
struct Params {
  std::uint8_t marker = 0;  // a private marker < = > ? in front, or 0
  bool intermediates = false;
  int count = 0;
  int value[4] = {};
};

Params ParseParams(const std::uint8_t* bytes, std::size_t length) {
  Params p;
  std::size_t i = 0;
  if (length > 0 && bytes[0] >= '<' && bytes[0] <= '?') p.marker = bytes[i++];
  int current = 0;
  bool any = false;
  for (; i < length; ++i) {
    const std::uint8_t b = bytes[i];
    if (b >= '0' && b <= '9') {
      if (current < 100000) current = current * 10 + (b - '0');
      any = true;
    } else if (b == ';' || b == ':') {
      if (p.count < 4) p.value[p.count++] = current;
      current = 0;
      any = true;
    } else if (b >= 0x20 && b <= 0x2F) {
      p.intermediates = true;
    }
  }
  if (any && p.count < 4) p.value[p.count++] = current;
  return p;
}

}  // namespace

std::optional<Millis> ParseEscapeDelay(const char* text) {
  if (text == nullptr || *text == '\0') return std::nullopt;
  Millis value = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') return std::nullopt;
    // Past the largest wait every further digit changes nothing: stop
    // growing so that no length of number can overflow.
    if (value <= InputDecoder::kMaxEscapeTimeout)
      value = value * 10 + static_cast<Millis>(*c - '0');
  }
  return std::clamp(value, InputDecoder::kMinEscapeTimeout, InputDecoder::kMaxEscapeTimeout);
}

void InputDecoder::setEscapeTimeout(Millis timeout) {
  escapeTimeout_ = std::clamp(timeout, kMinEscapeTimeout, kMaxEscapeTimeout);
}

void InputDecoder::feed(std::string_view bytes, Millis now, InputSink& sink) {
  expire(now, sink);
  now_ = now;
  for (char c : bytes) byte(static_cast<std::uint8_t>(c), sink);
}

void InputDecoder::expire(Millis now, InputSink& sink) {
  const std::optional<Millis> due = deadline();
  if (!due || now < *due) return;
  const bool bare = length_ == 0;
  const State state = state_;
  reset();
  if (state == State::Escape) {
    sink.onKey(kEscKey);
  } else if (state == State::Ss3 && bare) {
    sink.onKey(*AltLetterKey('o'));
  } else if (state == State::Csi && bare) {
    sink.onKey(kEscKey);
    sink.onKey(PcKey{'[', 0});
  }
}

std::optional<Millis> InputDecoder::deadline() const {
  if (state_ == State::Ground) return std::nullopt;
  // Held at the clock's end rather than wrapped round to its start, which
  // would end every sequence at once.
  constexpr Millis kLatest = std::numeric_limits<Millis>::max();
  return startedAt_ > kLatest - escapeTimeout_ ? kLatest : startedAt_ + escapeTimeout_;
}

void InputDecoder::start(State state) {
  state_ = state;
  length_ = 0;
  startedAt_ = now_;
}

bool InputDecoder::keep(std::uint8_t b) {
  if (length_ == sequence_.size()) return false;
  sequence_[length_++] = b;
  return true;
}

void InputDecoder::byte(std::uint8_t b, InputSink& sink) {
  switch (state_) {
    case State::Ground:
      return ground(b, sink);
    case State::Escape:
      return escape(b, sink);
    case State::Csi:
      return csi(b, sink);
    case State::Ss3:
      return ss3(b, sink);
    case State::Utf8:
      return utf8(b, sink);
    case State::LinuxFunction:
      reset();
      if (auto key = LinuxFunctionKey(b)) return sink.onKey(*key);
      if (b == kEsc || IsControl(b)) return ground(b, sink);
      return;
    case State::X10Mouse:
      keep(b);
      if (length_ == 3) {
        const int code = sequence_[0] - 32, column = sequence_[1] - 32, row = sequence_[2] - 32;
        reset();
        mouse(code, column, row, false, sink);
      }
      return;
    case State::SkipSequence:
      if (b == kEsc || IsControl(b) || b > 0x7E) {
        reset();
        return ground(b, sink);
      }
      if (IsFinal(b)) reset();
      return;
  }
}

void InputDecoder::ground(std::uint8_t b, InputSink& sink) {
  if (b == kEsc) return start(State::Escape);
  if (b < 0x80) {
    if (auto key = PlainKey(b)) sink.onKey(*key);
    return;
  }
  // A UTF-8 lead byte; stray continuation bytes and invalid leads are no key.
  if (b >= 0xC2 && b <= 0xDF) {
    codePoint_ = b & 0x1F;
    utf8Length_ = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    codePoint_ = b & 0x0F;
    utf8Length_ = 3;
  } else if (b >= 0xF0 && b <= 0xF4) {
    codePoint_ = b & 0x07;
    utf8Length_ = 4;
  } else {
    return;
  }
  continuationBytes_ = utf8Length_ - 1;
  start(State::Utf8);
}

void InputDecoder::utf8(std::uint8_t b, InputSink& sink) {
  if ((b & 0xC0) != 0x80) {  // the character broke off: drop it, keep this byte
    reset();
    return ground(b, sink);
  }
  codePoint_ = (codePoint_ << 6) | (b & 0x3F);
  if (--continuationBytes_ > 0) return;
  reset();
  // An overlong form is no character. Surrogates and code points beyond
  // U+10FFFF need no check of their own: the code page has none of them.
  constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (codePoint_ < kSmallest[utf8Length_]) return;
  if (auto code = UnicodeToCp437(codePoint_)) sink.onKey(PcKey{*code, 0});
}

void InputDecoder::escape(std::uint8_t b, InputSink& sink) {
  // An introducer continues the sequence: its deadline still counts from the ESC.
  if (b == '[' || b == 'O') {
    state_ = b == '[' ? State::Csi : State::Ss3;
    return;
  }
  if (b == kEsc) {
    sink.onKey(kEscKey);
    return start(State::Escape);
  }
  reset();
  if (auto key = AltLetterKey(b)) return sink.onKey(*key);
  sink.onKey(kEscKey);
  ground(b, sink);
}

void InputDecoder::csi(std::uint8_t b, InputSink& sink) {
  if (b == kEsc || IsControl(b) || b > 0x7E) {  // broken off: drop it, keep this byte
    reset();
    return ground(b, sink);
  }
  if (length_ == 0 && b == '[') {
    state_ = State::LinuxFunction;
    return;
  }
  if (length_ == 0 && b == 'M') {  // the legacy mouse report: three raw bytes follow
    state_ = State::X10Mouse;
    return;
  }
  if (IsFinal(b)) {
    dispatchCsi(b, sink);
    return reset();
  }
  if (!keep(b)) state_ = State::SkipSequence;
}

void InputDecoder::ss3(std::uint8_t b, InputSink& sink) {
  if (b == kEsc || IsControl(b) || b > 0x7E) {
    reset();
    return ground(b, sink);
  }
  if (IsFinal(b)) {
    reset();
    if (auto key = Ss3Key(b)) sink.onKey(*key);
    return;
  }
  if (!keep(b)) state_ = State::SkipSequence;  // modifier digits, as some terminals send
}

void InputDecoder::dispatchCsi(std::uint8_t final, InputSink& sink) {
  const Params p = ParseParams(sequence_.data(), length_);
  if (p.intermediates) return;
  if (p.marker == '<') {
    if ((final == 'M' || final == 'm') && p.count >= 3) {
      mouse(p.value[0], p.value[1], p.value[2], final == 'm', sink);
    }
    return;
  }
  if (p.marker != 0) return;  // replies to queries we never make
  if (final == 'R' && p.count == 2 && p.value[0] > 1) {
    return sink.onCursorReport(p.value[0], p.value[1]);
  }
  std::optional<PcKey> key =
      final == '~' ? CsiTildeKey(p.count > 0 ? p.value[0] : 0) : CsiLetterKey(final);
  if (key) sink.onKey(*key);
}

// SGR and legacy reports number the buttons 0 left, 1 middle, 2 right; 3 is
// "none" (a release in the legacy form, motion with no button held). Bit 5
// marks motion: with a button it says that button is held, just as a press
// does. Bit 6 marks the wheel, which the PC mouse does not have.
void InputDecoder::mouse(int code, int column, int row, bool release, InputSink& sink) {
  if (code < 0 || code > 255 || (code & (64 | 128)) != 0) return;
  constexpr std::uint16_t kPcBit[4] = {1, 4, 2, 0};
  const int button = code & 3;
  const std::uint16_t bit = kPcBit[button];
  if (button == 3) {
    buttons_ = 0;
  } else if (release) {
    buttons_ = static_cast<std::uint16_t>(buttons_ & ~bit);
  } else {
    buttons_ = static_cast<std::uint16_t>(buttons_ | bit);
  }
  constexpr int kMax = MouseReport::kMaxCoordinate;
  sink.onMouse(MouseReport{std::clamp(row, 1, kMax), std::clamp(column, 1, kMax), buttons_});
}

}  // namespace vxk::platform::terminal
