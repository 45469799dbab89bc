#include "demo/demo.h"
#include "demo/demo_state.h"
#include "demo/demo_texts.h"
#include "demo/scenes.h"
#include "demo/window_box.h"
#include "vxk/direct_video.h"
#include "vxk/rounding.h"
#include "vxk/tools.h"
#include "vxk/window.h"

namespace vxk::demo {

std::int16_t CentreColumn(std::string_view text) {
  return screen::RoundToInt16(tools::Ctr(text));
}

void PrintNextCentred(std::int16_t row, std::int16_t attribute) {
  const std::string item = ReadText();
  screen::PrtScrn(item, row, CentreColumn(item), attribute);
}

void DrawWindow(const WindowBox& box, std::int16_t foreground, std::int16_t background,
                std::int16_t frame, std::int16_t shadow, std::string_view title,
                std::int16_t titlePosition) {
  window::DoWindow(box.row, box.column, box.height, box.width, foreground, background, frame,
                   shadow, title, titlePosition);
}

void RunDemo() {
  StartUp();
  OpeningScene();
  FrameStylesScene();
  ShadowStylesScene();
  MouseServicesScene();
  ClosingScene();
}

}  // namespace vxk::demo
