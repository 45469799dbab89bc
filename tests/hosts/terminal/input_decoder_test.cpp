// The terminal's bytes as PC keys and mouse reports: every sequence is
// checked fed whole, split at every position and byte by byte, since a read
// from the terminal may end anywhere.

#include "platform/hosts/terminal/input_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "recording_sink.h"

namespace vxk::platform::terminal {
namespace {

using Events = std::vector<std::string>;
using testing::RecordingSink;

struct Case {
  const char* name;
  std::string bytes;
  Events expected;
};

std::string Esc(std::string_view rest) {
  return "\x1b" + std::string(rest);
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      // Plain bytes.
      {"printable", "aZ~ 0", {"97", "90", "126", "32", "48"}},
      {"enter from CR and LF", "\r\n", {"13", "13"}},
      {"backspace from DEL and ^H", "\x7f\x08", {"8", "8"}},
      {"tab", "\t", {"9"}},
      {"ctrl letters, ctrl-C is a key", "\x01\x03\x1a", {"1", "3", "26"}},
      {"NUL is no key", std::string("\0a", 2), {"97"}},
      // UTF-8 characters the code page has, and those it has not.
      {"accented letter", "\xc3\xa9", {"130"}},
      {"shade and frame glyphs", "\xe2\x96\x91\xe2\x95\x94", {"176", "201"}},
      {"display glyph of a control code", "\xe2\x98\xba\xe2\x8c\x82", {"1", "127"}},
      {"no-break space", "\xc2\xa0", {"255"}},
      {"greek beta typed for sharp s", "\xce\xb2", {"225"}},
      {"euro sign is not in the code page",
       "\xe2\x82\xac"
       "a",
       {"97"}},
      {"four-byte character is not either",
       "\xf0\x9f\x98\x80"
       "a",
       {"97"}},
      {"overlong and surrogate forms",
       "\xc0\x80\xe0\x80\x80\xed\xa0\x80"
       "a",
       {"97"}},
      {"stray continuation byte",
       "\x80\xbf"
       "a",
       {"97"}},
      {"character broken off by a key",
       "\xc3"
       "a",
       {"97"}},
      // Cursor and editing keys in their xterm, vt and application forms.
      {"arrows", Esc("[A") + Esc("[B") + Esc("[C") + Esc("[D"), {"0:72", "0:80", "0:77", "0:75"}},
      {"application arrows",
       Esc("OA") + Esc("OB") + Esc("OC") + Esc("OD"),
       {"0:72", "0:80", "0:77", "0:75"}},
      {"arrow with a modifier", Esc("[1;5A") + Esc("[1;2D"), {"0:72", "0:75"}},
      {"home and end",
       Esc("[H") + Esc("[F") + Esc("OH") + Esc("OF"),
       {"0:71", "0:79", "0:71", "0:79"}},
      {"vt home and end",
       Esc("[1~") + Esc("[7~") + Esc("[4~") + Esc("[8~"),
       {"0:71", "0:71", "0:79", "0:79"}},
      {"insert delete page up page down",
       Esc("[2~") + Esc("[3~") + Esc("[5~") + Esc("[6~"),
       {"0:82", "0:83", "0:73", "0:81"}},
      {"shift-tab", Esc("[Z"), {"0:15"}},
      {"keypad enter", Esc("OM"), {"13"}},
      // Function keys.
      {"F1-F4 application form",
       Esc("OP") + Esc("OQ") + Esc("OR") + Esc("OS"),
       {"0:59", "0:60", "0:61", "0:62"}},
      {"F1-F4 with a modifier", Esc("[1;2P") + Esc("[1;5S"), {"0:59", "0:62"}},
      {"F1-F5 vt form",
       Esc("[11~") + Esc("[12~") + Esc("[13~") + Esc("[14~") + Esc("[15~"),
       {"0:59", "0:60", "0:61", "0:62", "0:63"}},
      {"F6-F10",
       Esc("[17~") + Esc("[18~") + Esc("[19~") + Esc("[20~") + Esc("[21~"),
       {"0:64", "0:65", "0:66", "0:67", "0:68"}},
      {"F11 and F12", Esc("[23~") + Esc("[24~"), {"0:133", "0:134"}},
      {"F5 with a modifier", Esc("[15;5~"), {"0:63"}},
      {"linux console F1-F5", Esc("[[A") + Esc("[[E"), {"0:59", "0:63"}},
      // Alt and Esc.
      {"alt letters", Esc("a") + Esc("Q") + Esc("x") + Esc("m"), {"0:30", "0:16", "0:45", "0:50"}},
      {"lone escape", Esc(""), {"27"}},
      {"two escapes", Esc("\x1b"), {"27", "27"}},
      {"escape then a digit", Esc("1"), {"27", "49"}},
      {"escape then enter", Esc("\r"), {"27", "13"}},
      {"escape O alone is alt-O", Esc("O"), {"0:24"}},
      {"escape [ alone", Esc("["), {"27", "91"}},
      // Cursor position reports: the terminal's answers, never keys.
      {"cursor reports below the first row",
       Esc("[2;5R") + Esc("[3;2R"),
       {"report r2 c5", "report r3 c2"}},
      {"keys around a report keep their order",
       "a" + Esc("[2;5R") + "b",
       {"97", "report r2 c5", "98"}},
      {"on the first row it is F3 with a modifier", Esc("[1;5R") + Esc("[R"), {"0:61", "0:61"}},
      // Unknown or broken sequences go; the keys after them stay.
      {"bracketed paste markers", Esc("[200~") + "x" + Esc("[201~"), {"120"}},
      {"device attribute reply", Esc("[?1;2c") + "x", {"120"}},
      {"focus report", Esc("[I") + "y", {"121"}},
      {"unknown final", Esc("[99X") + Esc("Oz") + Esc("[[Z") + "y", {"121"}},
      {"intermediate byte", Esc("[1 q") + "y", {"121"}},
      {"overlong sequence", Esc("[") + std::string(200, '7') + "Ab", {"98"}},
      {"sequence broken by a control", Esc("[12\r"), {"13"}},
      {"sequence broken by a new one",
       Esc("[1") + Esc("[B") + Esc("O") + Esc("OP"),
       {"0:80", "0:59"}},
      {"sequence broken by DEL", Esc("[1\x7f"), {"8"}},
      // SGR mouse reports.
      {"left press and release",
       Esc("[<0;10;5M") + Esc("[<0;10;5m"),
       {"mouse r5 c10 b1", "mouse r5 c10 b0"}},
      {"right and middle",
       Esc("[<2;3;4M") + Esc("[<1;3;4M") + Esc("[<2;3;4m"),
       {"mouse r4 c3 b2", "mouse r4 c3 b6", "mouse r4 c3 b4"}},
      {"motion without buttons", Esc("[<35;80;25M"), {"mouse r25 c80 b0"}},
      {"drag holds the button", Esc("[<32;20;7M"), {"mouse r7 c20 b1"}},
      {"modifiers ignored", Esc("[<16;1;2M"), {"mouse r2 c1 b1"}},
      {"wheel ignored", Esc("[<64;1;1M") + Esc("[<65;1;1M") + "k", {"107"}},
      {"large coordinates", Esc("[<35;300;120M"), {"mouse r120 c300 b0"}},
      {"absurdly long coordinates held to the largest",
       Esc("[<0;") + std::string(20, '9') + ";" + std::string(20, '7') + "M",
       {"mouse r9999 c9999 b1"}},
      {"zero coordinates held to the first cell", Esc("[<0;0;0M"), {"mouse r1 c1 b1"}},
      {"absurd button code dropped",
       Esc("[<") + std::string(30, '9') + ";1;1M" + Esc("[<256;1;1M") + "k",
       {"107"}},
      {"short report dropped", Esc("[<0;5M") + "k", {"107"}},
      {"mouse then key", Esc("[<0;1;1M") + "q", {"mouse r1 c1 b1", "113"}},
      // The legacy mouse report that terminals without SGR send.
      {"legacy press and release",
       Esc("[M") + " *%" + Esc("[M") + "#*%",
       {"mouse r5 c10 b1", "mouse r5 c10 b0"}},
      {"legacy report left of the first cell", Esc("[M") + "   ", {"mouse r1 c1 b1"}},
  };
  return cases;
}

Events Decode(const std::vector<std::string>& pieces) {
  InputDecoder decoder;
  RecordingSink sink;
  for (const auto& piece : pieces) decoder.feed(piece, 0, sink);
  decoder.expire(1000, sink);
  return sink.events;
}

TEST(InputDecoder, DecodesEachSequenceWhole) {
  for (const Case& c : Cases()) {
    EXPECT_EQ(Decode({c.bytes}), c.expected) << c.name;
  }
}

TEST(InputDecoder, DecodesEachSequenceSplitAtEveryPosition) {
  for (const Case& c : Cases()) {
    for (std::size_t at = 1; at < c.bytes.size(); ++at) {
      EXPECT_EQ(Decode({c.bytes.substr(0, at), c.bytes.substr(at)}), c.expected)
          << c.name << ", split at " << at;
    }
  }
}

TEST(InputDecoder, DecodesEachSequenceByteByByte) {
  for (const Case& c : Cases()) {
    std::vector<std::string> bytes;
    for (char b : c.bytes) bytes.emplace_back(1, b);
    EXPECT_EQ(Decode(bytes), c.expected) << c.name;
  }
}

// A paste arrives as one long burst, cut wherever the reads happen to end:
// every key of it must come out, in order, however it is cut.
TEST(InputDecoder, PasteOfTenThousandBytesKeepsEveryKey) {
  std::string paste;
  Events expected;
  while (paste.size() < 10000) {
    for (const Case& c : Cases()) {
      InputDecoder alone;
      RecordingSink sink;
      alone.feed(c.bytes, 0, sink);
      if (alone.deadline()) continue;  // ends waiting for more: the next bytes would join it
      paste += c.bytes;
      expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    }
  }
  std::mt19937 random(5);
  for (int round = 0; round < 20; ++round) {
    InputDecoder decoder;
    RecordingSink sink;
    for (std::size_t at = 0; at < paste.size();) {
      const std::size_t length = 1 + random() % (round < 10 ? 16 : 4096);
      decoder.feed(std::string_view(paste).substr(at, length), 0, sink);
      at += length;
    }
    ASSERT_EQ(sink.events, expected) << "round " << round;
  }
}

TEST(InputDecoder, ButtonsHeldCarryAcrossReports) {
  InputDecoder decoder;
  RecordingSink sink;
  decoder.feed("\x1b[<0;1;1M\x1b[<2;1;1M", 0, sink);  // left, then right too
  decoder.feed("\x1b[<0;2;1m", 0, sink);              // left let go
  decoder.feed("\x1b[<35;3;1M", 0, sink);             // moved with nothing held
  EXPECT_EQ(sink.events,
            (Events{"mouse r1 c1 b1", "mouse r1 c1 b3", "mouse r1 c2 b2", "mouse r1 c3 b0"}));
}

// Garbage of the kind a confused terminal or line noise produces must never
// crash the decoder or wedge it: once its deadline passes, a plain key decodes.
TEST(InputDecoder, SurvivesGarbage) {
  const std::string alphabet = "\x1b\x1b[[<O;;0123456789Mm~\x07\r\x7f\x80\xbf\xc3\xe2\xf0\xff aZ";
  for (unsigned seed = 1; seed <= 200; ++seed) {
    std::mt19937 random(seed);
    InputDecoder decoder;
    RecordingSink sink;
    Millis now = 0;
    for (int chunk = 0; chunk < 20; ++chunk) {
      std::string bytes;
      const int length = static_cast<int>(random() % 40);
      for (int i = 0; i < length; ++i) {
        bytes.push_back(random() % 4 == 0 ? static_cast<char>(random() % 256)
                                          : alphabet[random() % alphabet.size()]);
      }
      now += random() % 60;
      decoder.feed(bytes, now, sink);
    }
    sink.events.clear();
    decoder.feed("x", now + InputDecoder::kEscapeTimeout, sink);
    ASSERT_FALSE(sink.events.empty()) << "seed " << seed;
    EXPECT_EQ(sink.events.back(), "120") << "seed " << seed;
  }
}

}  // namespace
}  // namespace vxk::platform::terminal
