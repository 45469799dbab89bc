// RunOnTerminal in a browser: the page's canvas is the program's screen,
// drawn as a VGA draws it, so the terminal's palettes and ASCII-only output
// do not apply.

#include <cstdio>
#include <exception>

#include "platform/current.h"
#include "platform/hosts/web/page/page_browser.h"
#include "platform/hosts/web/web_host.h"
#include "platform/machine.h"
#include "platform/vga/psf_font.h"
#include "platform/vga/text_mode.h"
#include "run/one_program.h"
#include "screen/program.h"
#include "vxk/run.h"

namespace vxk {

namespace {

// Returns the program's exit status, or 1 (with a message on standard error,
// which the page shows, that names `name`) when the VGA font is unusable or
// an exception escaped.
int RunInBrowser(const std::function<void()>& program, bool mouse, const std::string& name) {
  platform::web::PageBrowser browser;
  try {
    const auto characters =
        platform::vga::CharacterSet::FromFont(platform::vga::PsfFont::Parse(browser.font()));
    platform::web::WebHost host(browser, characters);
    platform::Machine machine(host, platform::Machine::Options{mouse});
    platform::MachineInstallation installation(machine);
    const int status = screen::RunProgram(program);
    host.showFinalPage(machine);
    return status;
  } catch (const platform::vga::FontError& e) {
    std::fprintf(stderr, "%s: the VGA font default8x16.psf: %s\n", name.c_str(), e.what());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), e.what());
  }
  return 1;
}

}  // namespace

int RunOnTerminal(const std::function<void()>& program, const TerminalOptions& options) {
  if (run::ProgramRunning()) return run::RefuseSecondRun(options.name);
  return RunInBrowser(program, options.mouse, options.name);
}

}  // namespace vxk
