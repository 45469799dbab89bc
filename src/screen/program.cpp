#include "screen/program.h"

namespace vxk::screen {

namespace {
// The module whose code runs now. Scopes restore what they found, so the
// chain of `previous_` fields is the stack of modules.
Module current = Module::VxkDemo;
}  // namespace

std::string_view ModuleName(Module module) {
  switch (module) {
    case Module::VxkDemo:
      return "VXK-DEMO";
    case Module::ShowMenu:
      return "SHOWMENU";
    case Module::VxWind:
      return "VXWIND  ";
    case Module::Vexkit:
      return "VEXKIT  ";
    case Module::VxMouse:
      return "VXMOUSE ";
  }
  return "VXK-DEMO";
}

ModuleScope::ModuleScope(Module module) : previous_(current) {
  current = module;
}

ModuleScope::~ModuleScope() {
  current = previous_;
}

Module CurrentModule() {
  return current;
}

void EndProgram() {
  throw ProgramExit{0};
}

int RunProgram(const std::function<void()>& program) {
  try {
    program();
  } catch (const ProgramExit& exit) {
    return exit.status;
  }
  return 0;
}

}  // namespace vxk::screen
