#pragma once
// The menu's fixed geometry and colours, derived from the item count and
// the item width so the frame always fits the items.

#include <array>
#include <cstdint>
#include <string_view>

#include "vxk/colors.h"
#include "vxk/rounding.h"

namespace vxk::menu {

inline constexpr std::int16_t kItemCount = 4;
/// Every item is a fixed-length text of this width, so the highlight bar is
/// the same width for every item.
inline constexpr std::int16_t kItemWidth = 19;
inline constexpr std::int16_t kMenuTop = 8;
inline constexpr std::int16_t kMenuLeft = 25;
inline constexpr std::int16_t kMenuWidth = kItemWidth + 12;
inline constexpr std::int16_t kMenuHeight = kItemCount + 6;
inline constexpr std::int16_t kNormalAttribute = Attribute(kLightCyan, kBlack);
inline constexpr std::int16_t kHighlightAttribute = Attribute(kLightCyan, kBrown);

/// The column of every item: the items stand centred in the menu.
inline std::int16_t ItemColumn() {
  return static_cast<std::int16_t>(screen::RoundToInt16((kMenuWidth - kItemWidth) / 2.0) +
                                   kMenuLeft);
}

inline constexpr std::array<std::string_view, kItemCount> kItemTexts{
    " Load a File", " Save a File", " View Instructions", " Exit Program"};

}  // namespace vxk::menu
