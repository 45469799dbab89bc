// run_inside_run: a program on the installed toolkit that calls RunOnTerminal
// inside its own program, as a program might by mistake. The inner call is
// refused: it gives 1 and says why on standard error (once the terminal is
// back), its program never runs, and the outer page and the terminal stay
// as they were. Any key or a click ends it; it prints what each call gave
// and ends with 0 when the refusal went as it should.
#include <vxk/vxk.h>

#include <cstdio>
#include <string>

int main() {
  int inner = -1;
  bool innerRan = false;
  const int outer = vxk::RunOnTerminal(
      [&] {
        vxk::SetColors(7, 1);
        vxk::ClearScreen();
        inner = vxk::RunOnTerminal([&] { innerRan = true; }, {.name = "inner"});
        const std::string text = "The inner run gave " + std::to_string(inner) + ". Press a key";
        vxk::PrtScrn(text, 12, vxk::RoundToInt16(vxk::Ctr(text)), 4 * 16 + 15);
        vxk::Delay(0, 0);
      },
      {.name = "run-inside-run"});
  std::printf("outer %d, inner %d, inner program %s\n", outer, inner, innerRan ? "ran" : "not run");
  return outer == 0 && inner == 1 && !innerRan ? 0 : 1;
}
