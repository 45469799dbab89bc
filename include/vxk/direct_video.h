#pragma once
// Direct video: text written straight into the display page, and the whole
// screen saved and recalled. The page is 25 rows of 80 cells, rows and
// columns counted from 1; each cell is a code page 437 character and an
// attribute byte, background * 16 + foreground (colours 0-15 of the PC
// text palette; background 0-7, bit 7 blinks).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "vxk/text.h"

namespace vxk::screen {

/// The length of a whole-screen image: character and attribute of each of
/// the 2000 cells, row by row.
inline constexpr std::size_t kScreenImageBytes = 4000;

/// Writes the bytes of `text` into consecutive cells from (row, column), each
/// with the low byte of `attribute`. The console's cursor and colours are
/// left alone. The cell index runs on past column 80 to the next row; cells
/// outside the page are dropped.
void PrtScrn(std::string_view text, std::int16_t row, std::int16_t column, std::int16_t attribute);

/// Saves the screen: copies the first image.size() bytes of the display page
/// (at most 4000) into `image`; its length does not change, so give it 4000
/// bytes to save everything.
void PutScrn(std::string& image);
/// The same for a fixed-length string: works on a copy, assigned back.
void PutScrn(FixedString& image);

/// Recalls a saved screen: copies the bytes of `image` (at most 4000) onto
/// the display page from its first byte.
void GetScrn(std::string_view image);
inline void GetScrn(const FixedString& image) {
  GetScrn(image.view());
}

}  // namespace vxk::screen
