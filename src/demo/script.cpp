#include "demo/demo.h"
#include "demo/demo_state.h"
#include "demo/demo_texts.h"
#include "demo/scenes.h"
#include "screen/direct_video.h"
#include "screen/rounding.h"
#include "tools/tools.h"

namespace vxk::demo {

std::int16_t CentreColumn(std::string_view text) {
  return screen::RoundToInt16(tools::Ctr(text));
}

void PrintNextCentred(std::int16_t row, std::int16_t attribute) {
  const std::string item = ReadText();
  screen::PrtScrn(item, row, CentreColumn(item), attribute);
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
