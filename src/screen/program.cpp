#include "screen/program.h"

namespace vxk::screen {

namespace {
// The module whose code runs now. Scopes restore what they found, so the
// chain of `previous_` fields is the stack of modules.
Module current = kMainModule;
}  // namespace

ModuleScope::ModuleScope(const Module& module) : previous_(current) {
  current = module;
}

ModuleScope::~ModuleScope() {
  current = previous_;
}

const Module& CurrentModule() {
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
