// The lower bound's cost model: the price of each cursor move and colour
// change, the choices it makes for a frame, and that it never claims more
// than an encoder actually needed.

#include "bench/lower_bound.h"

#include <gtest/gtest.h>

#include <string_view>

#include "bench/demo_frames.h"
#include "platform/hosts/terminal/renderer.h"
#include "platform/page_cell.h"

namespace vxk::bench {
namespace {

struct MoveCase {
  int fromRow, fromColumn, toRow, toColumn;
  std::size_t bytes;
  const char* shortest;
};

TEST(LowerBoundTest, CursorMovesCostTheirShortestSequence) {
  const MoveCase cases[] = {
      {0, 0, 1, 1, 3, "ESC [ H"},
      {0, 0, 1, 5, 5, "ESC [ ; 5 H"},
      {0, 0, 7, 1, 4, "ESC [ 7 H"},
      {0, 0, 25, 80, 8, "ESC [ 25 ; 80 H"},
      {3, 10, 3, 10, 0, "none"},
      {3, 10, 3, 11, 3, "ESC [ C"},
      {3, 10, 3, 9, 1, "BS"},
      {3, 10, 3, 1, 1, "CR"},
      {3, 10, 3, 40, 5, "ESC [ 30 C"},
      {3, 10, 4, 10, 1, "LF"},
      {3, 10, 2, 10, 2, "ESC M"},
      {3, 10, 20, 10, 5, "ESC [ 17 B"},
      {3, 10, 4, 1, 2, "CR LF"},
      {1, 1, 25, 80, 8, "ESC [ 25 ; 80 H"},
      {5, 0, 6, 1, 2, "CR LF, the column unknown"},
  };
  for (const MoveCase& c : cases) {
    EXPECT_EQ(CursorMoveBytes(c.fromRow, c.fromColumn, c.toRow, c.toColumn), c.bytes)
        << "from (" << c.fromRow << "," << c.fromColumn << ") to (" << c.toRow << "," << c.toColumn
        << "), " << c.shortest;
  }
}

struct ColourCase {
  int from;
  std::uint8_t to;
  std::size_t bytes;
  const char* shortest;
};

TEST(LowerBoundTest, ColourChangesCostTheirShortestSgr) {
  const ColourCase cases[] = {
      {-1, 0x1E, 10, "ESC [ 0 ; 93 ; 44 m"},
      {-1, 0x9E, 12, "ESC [ 0 ; 93 ; 44 ; 5 m"},
      {0x1E, 0x1E, 0, "none"},
      {0x17, 0x1E, 5, "ESC [ 93 m"},
      {0x17, 0x2E, 8, "ESC [ 93 ; 42 m"},
      {0x17, 0x97, 4, "ESC [ 5 m"},
      {0x97, 0x17, 5, "ESC [ 25 m"},
      {0x17, 0xAE, 10, "ESC [ 93 ; 42 ; 5 m"},
      {0x9E, 0x27, 10, "ESC [ 0 ; 37 ; 42 m"},
  };
  for (const ColourCase& c : cases) {
    EXPECT_EQ(ColourChangeBytes(c.from, c.to), c.bytes)
        << "from " << c.from << " to " << int{c.to} << ", " << c.shortest;
  }
}

void Put(platform::TextPage& page, int row, int column, std::string_view text,
         std::uint8_t attribute) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    platform::SetCell(page, platform::CellIndex(row, column) + static_cast<int>(i),
                      {static_cast<std::uint8_t>(text[i]), attribute});
  }
}

TEST(LowerBoundTest, AFrameSequenceTakesTheCheapestWayAtEachStep) {
  platform::TextPage page;
  platform::FillPage(page, {' ', 0x17});
  LowerBound bound;
  EXPECT_EQ(bound.frame(page), 14u) << "colours set, then ESC [ 2 J";
  EXPECT_EQ(bound.frame(page), 0u) << "nothing changed";

  Put(page, 10, 20, "A", 0x1E);
  EXPECT_EQ(bound.frame(page), 8u + 5 + 1) << "ESC [ 10 ; 20 H, ESC [ 93 m, A";
  Put(page, 10, 21, "B", 0x1E);
  EXPECT_EQ(bound.frame(page), 1u) << "the cursor and colours are there already";

  Put(page, 10, 22, "\xFF", 0x17);
  EXPECT_EQ(bound.frame(page), 0u) << "a blank that only changes its foreground looks the same";

  Put(page, 5, 1, std::string(10, '\xCD'), 0x1E);
  EXPECT_EQ(bound.frame(page), 4u + 3 + 4) << "ESC [ 5 H, the glyph, ESC [ 9 b";
  Put(page, 5, 1, std::string(10, ' '), 0x1E);
  EXPECT_EQ(bound.frame(page), 1u + 3) << "CR, ESC [ K: the row's rest is the same blue";
  Put(page, 10, 1, std::string(5, '\xCD'), 0x1E);
  EXPECT_EQ(bound.frame(page), 4u + 3 + 4) << "ESC [ 5 B, the glyph, ESC [ 4 b";
  Put(page, 10, 1, std::string(5, ' '), 0x17);
  EXPECT_EQ(bound.frame(page), 1u + 4) << "CR, ESC [ 5 X";

  Put(page, 12, 70, std::string(11, ' '), 0x40);
  EXPECT_EQ(bound.frame(page), 2u + 5 + 5 + 3) << "LF LF ESC [ 69 C, ESC [ 41 m, ESC [ K";

  Put(page, 12, 10, "ab", 0x1E);
  Put(page, 12, 14, "c", 0x1E);
  EXPECT_EQ(bound.frame(page), 5u + 5 + 2 + 2 + 1)
      << "ESC [ 10 G, ESC [ 44 m (the yellow stayed through the red blanks), ab, the two "
         "blanks between rewritten, c";
}

// The model holds every trick our renderer uses, so a bound above its output
// would be a fault in the bound. Our frames carry 16 bytes the model leaves
// out: the synchronized update's begin and end.
TEST(LowerBoundTest, NeverExceedsWhatOurRendererSends) {
  for (const auto& sequence : CaptureAllDemoPaths()) {
    LowerBound bound;
    platform::terminal::Renderer renderer;
    renderer.resize({25, 80});
    for (std::size_t i = 0; i < sequence.frames.size(); ++i) {
      const std::string_view sent = renderer.frame(sequence.frames[i], {});
      std::size_t brackets = 0;
      for (auto at = sent.find("\x1b[?2026"); at != std::string_view::npos;
           at = sent.find("\x1b[?2026", at + 1)) {
        brackets += 8;
      }
      EXPECT_LE(bound.frame(sequence.frames[i]), sent.size() - brackets)
          << sequence.name << ", frame " << i;
    }
  }
}

}  // namespace
}  // namespace vxk::bench
