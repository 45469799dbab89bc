#pragma once
// VXK-DEMO: the self-running demonstration of the toolkit.

namespace vxk::demo {

/// Runs the whole script on the installed machine: the start-up steps, then
/// the scenes in order. Ends the program through EndProgram.
void RunDemo();

}  // namespace vxk::demo
