#pragma once
// The one way a program is run in a browser page, for RunOnTerminal there.

#include <functional>
#include <string>

namespace vxk::run {

/// Runs `program` on a machine with or without a mouse driver whose screen
/// is the page's canvas. Returns the program's exit status, or 1 (with a
/// message on standard error, which the page shows, that names `name`)
/// when the VGA font is unusable or an exception escaped.
int RunInBrowser(const std::function<void()>& program, bool mouse, const std::string& name);

}  // namespace vxk::run
