// vxk-demo reaches RunOnTerminalWith with terminal options; in a browser
// they do not apply and the program runs on the page's canvas. (Goes when
// vxk-demo calls the public RunOnTerminal.)

#include "run/run_in_browser.h"
#include "run/run_with_host.h"

namespace vxk::run {

int RunOnTerminalWith(const std::function<void()>& program,
                      const platform::terminal::TerminalHost::Options&, bool mouse,
                      const std::string& name) {
  return RunInBrowser(program, mouse, name);
}

}  // namespace vxk::run
