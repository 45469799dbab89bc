#include "demo/demo_state.h"

#include "vxk/colors.h"
#include "vxk/console.h"
#include "vxk/direct_video.h"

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
  static DemoState state;
  return state;
}

void StartUp() {
  DemoState& s = State();
  s = DemoState{};

  s.leftBar = screen::Join({screen::Chr(221), " "});
  s.rightBar = screen::Join({" ", screen::Chr(222)});
  s.noticeLine = screen::Join({s.leftBar, kNoticeText, s.rightBar});
  s.rowColPicture = screen::Join({s.leftBar, "Row ## - Col ##", s.rightBar});
  s.pixelPicture = screen::Join({s.leftBar, "Y ###  -  X ###", s.rightBar});

  screen::SetColors(kBlack, kBlue, kBlack);
  screen::ClearScreen();
}

}  // namespace vxk::demo
