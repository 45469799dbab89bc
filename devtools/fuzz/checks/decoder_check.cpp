#include "decoder_check.h"

#include <set>
#include <string_view>
#include <vector>

#include "fuzz_input.h"
#include "platform/hosts/terminal/input_decoder.h"
#include "platform/hosts/terminal/key_codes.h"

namespace vxk::fuzz {

namespace {

using platform::PcKey;
using platform::terminal::InputDecoder;
using platform::terminal::InputSink;
using platform::terminal::Millis;
using platform::terminal::MouseReport;

// Every extended key the terminal's sequences can stand for, gathered from
// the key tables themselves.
const std::set<std::uint8_t>& ExtendedScanCodes() {
  static const std::set<std::uint8_t> codes = [] {
    namespace t = platform::terminal;
    std::set<std::uint8_t> found;
    auto note = [&found](std::optional<PcKey> key) {
      if (key && key->character == 0) found.insert(key->scanCode);
    };
    for (int b = 0; b < 256; ++b) {
      const auto byte = static_cast<std::uint8_t>(b);
      note(t::AltLetterKey(byte));
      note(t::CsiLetterKey(byte));
      note(t::CsiTildeKey(b));
      note(t::Ss3Key(byte));
      note(t::LinuxFunctionKey(byte));
    }
    return found;
  }();
  return codes;
}

struct Event {
  bool mouse = false;
  PcKey key;
  MouseReport report;  // a mouse report's, or a cursor report's row and column
  bool cursorReport = false;
  friend bool operator==(const Event&, const Event&) = default;
};

// Records what comes out and notes the first event that breaks a promise.
class CheckingSink : public InputSink {
 public:
  void onKey(PcKey key) override {
    const bool character = key.character != 0 && key.scanCode == 0;
    const bool extended = key.character == 0 && ExtendedScanCodes().count(key.scanCode) != 0;
    if (!character && !extended) {
      fail("a key no terminal input stands for: " + std::to_string(key.character) + ":" +
           std::to_string(key.scanCode));
    }
    events.push_back(Event{false, key, {}});
  }
  void onMouse(const MouseReport& r) override {
    constexpr int kMax = MouseReport::kMaxCoordinate;
    if (r.row < 1 || r.row > kMax || r.column < 1 || r.column > kMax) {
      fail("a mouse cell out of range: row " + std::to_string(r.row) + ", column " +
           std::to_string(r.column));
    }
    if (r.buttons > 7) fail("mouse buttons beyond the three: " + std::to_string(r.buttons));
    events.push_back(Event{true, {}, r});
  }
  // The terminal's answer to the REP probe's question: only ever on a row
  // below the first (ESC [ 1 ; n R is F3 with a modifier), and never a key.
  void onCursorReport(int row, int column) override {
    if (row <= 1) fail("a cursor report on the first row: " + std::to_string(row));
    events.push_back(Event{false, {}, MouseReport{row, column, 0}, true});
  }
  void fail(std::string what) {
    if (!failure) failure = std::move(what);
  }

  std::vector<Event> events;
  std::optional<std::string> failure;
};

constexpr Millis kTimeouts[16] = {InputDecoder::kEscapeTimeout,
                                  5,
                                  10,
                                  25,
                                  50,
                                  100,
                                  1000,
                                  2000,
                                  0,
                                  1,
                                  49,
                                  51,
                                  200,
                                  500,
                                  999,
                                  1'000'000};
constexpr Millis kSteps[8] = {0, 1, 4, 5, 49, 50, 1000, 5000};

struct Read {
  std::size_t length;
  Millis step;
};

// Cuts `payload` into reads by the plan, repeating it; no plan means one read.
std::vector<std::string_view> Cut(std::string_view payload, const std::vector<Read>& plan,
                                  std::vector<Millis>* steps) {
  std::vector<std::string_view> reads;
  for (std::size_t at = 0, i = 0; at < payload.size(); ++i) {
    const Read read = plan.empty() ? Read{payload.size(), 0} : plan[i % plan.size()];
    reads.push_back(payload.substr(at, read.length));
    if (steps) steps->push_back(read.step);
    at += read.length;
  }
  return reads;
}

// Everything fed at one moment, then left to time out: the cuts must not
// matter.
std::vector<Event> DecodeAtOnce(const std::vector<std::string_view>& reads, Millis timeout,
                                CheckingSink& sink) {
  InputDecoder decoder;
  decoder.setEscapeTimeout(timeout);
  sink.events.clear();
  for (std::string_view read : reads) decoder.feed(read, 0, sink);
  decoder.expire(InputDecoder::kMaxEscapeTimeout, sink);
  return sink.events;
}

}  // namespace

std::optional<std::string> CheckDecoderInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const std::uint8_t header = input.byte();
  const Millis timeout = kTimeouts[header >> 4];
  std::vector<Read> plan;
  for (int i = 0; i < (header & 15); ++i) {
    const std::uint8_t p = input.byte();
    plan.push_back(Read{static_cast<std::size_t>(p & 31) + 1, kSteps[p >> 5]});
  }
  const std::string_view payload = input.take(input.remaining());
  CheckingSink sink;

  // The timed run: reads apart as the plan says.
  InputDecoder decoder;
  decoder.setEscapeTimeout(timeout);
  std::vector<Millis> steps;
  const std::vector<std::string_view> reads = Cut(payload, plan, &steps);
  Millis now = 0;
  for (std::size_t i = 0; i < reads.size(); ++i) {
    now += steps[i];
    decoder.feed(reads[i], now, sink);
    if (auto due = decoder.deadline(); due && *due <= now) {
      sink.fail("a pending sequence whose deadline has already passed");
    }
  }
  // Nothing may wedge it: once what is pending has timed out, a key decodes.
  if (auto due = decoder.deadline()) {
    decoder.expire(*due, sink);
    now = *due;
  }
  if (decoder.deadline()) sink.fail("still pending after its deadline");
  decoder.feed("x", now, sink);
  if (sink.events.empty() || !(sink.events.back() == Event{false, PcKey{'x', 0}, {}})) {
    sink.fail("a plain key after everything else did not come out");
  }
  if (sink.failure) return sink.failure;

  // Where the reads end must not change what is decoded.
  std::vector<std::string_view> bytes;
  for (std::size_t i = 0; i < payload.size(); ++i) bytes.push_back(payload.substr(i, 1));
  const std::vector<Event> whole = DecodeAtOnce({payload}, timeout, sink);
  if (DecodeAtOnce(Cut(payload, plan, nullptr), timeout, sink) != whole) {
    sink.fail("cut into the planned reads it decodes differently from whole");
  }
  if (DecodeAtOnce(bytes, timeout, sink) != whole) {
    sink.fail("fed byte by byte it decodes differently from whole");
  }
  return sink.failure;
}

}  // namespace vxk::fuzz
