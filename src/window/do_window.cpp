#include <optional>
#include <string>
#include <string_view>

#include "platform/pc_types.h"
#include "screen/direct_video.h"
#include "screen/program.h"
#include "screen/rounding.h"
#include "screen/text.h"
#include "window/frame_styles.h"
#include "window/shadow.h"
#include "window/window.h"

namespace vxk::window {

namespace {

constexpr int kShade = 177;
constexpr int kBlank = 32;

bool LiesOnScreen(int row, int column, int height, int width) {
  return column >= 1 && row >= 1 && column + width - 1 <= platform::kColumns &&
         row + height - 1 <= platform::kRows;
}

// The drawing counts in int; its positions stay next to a window that lies
// on the screen, so they always fit the 16-bit arguments.
void WriteLine(std::string_view line, int row, int column, std::int16_t attribute) {
  screen::PrtScrn(line, static_cast<std::int16_t>(row), static_cast<std::int16_t>(column),
                  attribute);
}

// Lines are built with the repeated-character rule, so a framed width below
// 2 (or a negative width) stops the program from here, as the toolkit always
// has, instead of drawing a torn frame.
std::string FrameLine(std::uint8_t left, std::uint8_t fill, std::uint8_t right, int width) {
  return screen::Chr(left) + screen::RepeatChar(width - 2, fill) + screen::Chr(right);
}

void DrawFramed(const FrameStyle& style, int row, int column, int height, int width,
                std::int16_t attribute) {
  const std::string top = FrameLine(style.topLeft, style.topLine, style.topRight, width);
  const std::string middle = FrameLine(style.leftSide, kBlank, style.rightSide, width);
  const std::string bottom =
      FrameLine(style.bottomLeft, style.bottomLine, style.bottomRight, width);
  WriteLine(top, row, column, attribute);
  for (int r = row + 1; r <= row + height - 2; ++r) WriteLine(middle, r, column, attribute);
  // A window of one row (or less) still gets its bottom edge, just below.
  WriteLine(bottom, height >= 2 ? row + height - 1 : row + 1, column, attribute);
}

void DrawFilled(int row, int column, int height, int width, std::int16_t attribute) {
  const std::string line = screen::RepeatChar(width, kBlank);
  for (int r = row; r <= row + height - 1; ++r) WriteLine(line, r, column, attribute);
}

void DrawShadow(const ShadowPlacement& placement, int row, int height, int width,
                std::int16_t attribute) {
  const std::string side = screen::RepeatChar(2, kShade);
  for (int r = row + 1; r <= row + height - 1; ++r) {
    WriteLine(side, r, placement.sideColumn, attribute);
  }
  const int bottomRow = height < 1 ? row + 1 : row + height;
  WriteLine(screen::RepeatChar(width, kShade), bottomRow, placement.bottomColumn, attribute);
}

void DrawTitle(const FrameStyle* style, std::string_view title, int titlePosition, int row,
               int column, int height, int width, std::int16_t attribute) {
  // Only a title with room for its brackets and at least one frame
  // character on each side is set into the edge.
  if (title.empty() || static_cast<long long>(title.size()) + 4 >= width) return;
  const bool bracketed = titlePosition > 1;
  const std::string_view left = !bracketed ? " " : style ? style->leftBracket : "";
  const std::string_view right = !bracketed ? " " : style ? style->rightBracket : "";
  const std::string text = screen::Join({left, title, right});
  const int titleRow = (titlePosition == 0 || titlePosition == 2) ? row : row + height - 1;
  // The whole column is rounded, not just the half-width: the result is a
  // whole or a half number and halves go to the even neighbour.
  const int titleColumn =
      screen::RoundToInt16(column + (width - static_cast<double>(text.size())) / 2.0);
  WriteLine(text, titleRow, titleColumn, attribute);
}

}  // namespace

void DoWindow(std::int16_t row, std::int16_t column, std::int16_t height, std::int16_t width,
              std::int16_t foreground, std::int16_t background, std::int16_t frame,
              std::int16_t& shadow, std::string_view title, std::int16_t titlePosition) {
  screen::ModuleScope scope(screen::kVxWind);

  // The caller learns of a refused shadow even when the window itself turns
  // out not to fit, so the refusal comes first.
  std::optional<ShadowPlacement> placement;
  if (shadow > 0) {
    placement = PlaceShadow(shadow, row, column, height, width);
    if (!placement) shadow = 0;
  }
  if (!LiesOnScreen(row, column, height, width)) return;
  // The tinted shadows sample the screen only now, once the window is known
  // to fit, so the sample can never fall off the screen.
  const std::int16_t shadowAttribute =
      placement ? ShadowAttribute(shadow, row, column, width) : std::int16_t{0};

  // The foreground is added unmasked: values above 15 spill into the
  // background bits, which callers may rely on.
  const auto attribute = static_cast<std::int16_t>((background & 7) * 16 + foreground);
  const FrameStyle* style = FindFrameStyle(frame);
  if (style != nullptr) {
    DrawFramed(*style, row, column, height, width, attribute);
  } else {
    DrawFilled(row, column, height, width, attribute);
  }
  if (placement) DrawShadow(*placement, row, height, width, shadowAttribute);
  DrawTitle(style, title, titlePosition, row, column, height, width, attribute);
}

}  // namespace vxk::window
