// hello: a shadowed window with a line of text; any key or a click ends it.
#include <vxk/vxk.h>

#include <cstdint>
#include <cstdio>
#include <string>

int main() {
  const int status = vxk::RunOnTerminal([] {
    vxk::SetColors(7, 1);  // light grey on blue
    vxk::ClearScreen();
    std::int16_t shadow = 2;  // black, to the right and below
    vxk::DoWindow(8, 20, 9, 40, 14, 4, 2, shadow, "Hello", 0);
    const std::string text = "Press any key or click";
    vxk::PrtScrn(text, 12, vxk::RoundToInt16(vxk::Ctr(text)), 4 * 16 + 15);
    vxk::Delay(0, 0);  // no time limit: until a key or a click
  });
  std::puts("Goodbye.");
  return status;
}
