#pragma once
// Direct video: writes into the display page without the console, and
// whole-screen save and recall.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/pc_types.h"
#include "screen/text.h"

namespace vxk::screen {

/// The length of a whole-screen image: character and attribute of each cell.
inline constexpr std::size_t kScreenImageBytes = platform::kPageBytes;

/// Writes the bytes of `text` into consecutive cells from (row, column), each
/// with the low byte of `attribute`. The cell index runs on past column 80 to
/// the next row; cells outside the page are dropped.
void PrtScrn(std::string_view text, std::int16_t row, std::int16_t column, std::int16_t attribute);

/// Copies the first image.size() bytes of the display page (at most 4000)
/// into `image`; its length does not change.
void PutScrn(std::string& image);
/// The same for a fixed-length string: works on a copy, assigned back.
void PutScrn(FixedString& image);

/// Copies the bytes of `image` (at most 4000) onto the display page from its
/// first byte.
void GetScrn(std::string_view image);
inline void GetScrn(const FixedString& image) {
  GetScrn(image.view());
}

}  // namespace vxk::screen
