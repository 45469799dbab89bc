#include "demo/demo_state.h"

#include "platform/current.h"
#include "screen/console.h"
#include "screen/direct_video.h"

namespace vxk::demo {

namespace {
screen::FixedString BlankImage() {
  return screen::FixedString(screen::kScreenImageBytes);
}
}  // namespace

DemoState::DemoState()
    : screenSlots{BlankImage(), BlankImage(), BlankImage(), BlankImage(), BlankImage(),
                  BlankImage(), BlankImage(), BlankImage(), BlankImage()} {}

DemoState& State() {
  return platform::PerMachine<DemoState>();
}

void StartUp() {
  DemoState& s = State();
  s.falseValue = 0;
  s.trueValue = static_cast<std::int16_t>(~s.falseValue);
  s.useMouse = s.falseValue;

  s.leftBar = screen::Join({screen::Chr(221), " "});
  s.rightBar = screen::Join({" ", screen::Chr(222)});
  s.noticeLine = screen::Join({s.leftBar, kNoticeText, s.rightBar});
  s.rowColPicture = screen::Join({s.leftBar, "Row ## - Col ##", s.rightBar});
  s.pixelPicture = screen::Join({s.leftBar, "Y ###  -  X ###", s.rightBar});

  s.buttonCount = 0;

  screen::SetColors(0, 1, 0);
  screen::ClearScreen();
}

}  // namespace vxk::demo
