#include "run/one_program.h"

#include <cstdio>

#include "platform/current.h"

namespace vxk::run {

namespace {
// The messages of the run that holds the terminal, if one does.
RunMessages* holding = nullptr;
}  // namespace

bool ProgramRunning() {
  return platform::MachineInstalled();
}

int RefuseSecondRun(const std::string& name) {
  if (holding != nullptr) {
    holding->report(name, kSecondRunRefused);
  } else {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), kSecondRunRefused);
  }
  return 1;
}

RunMessages::RunMessages() : outer_(holding) {
  holding = this;
}

RunMessages::~RunMessages() {
  holding = outer_;
  std::fputs(waiting_.c_str(), stderr);
}

void RunMessages::report(const std::string& name, const std::string& text) {
  waiting_ += name + ": " + text + "\n";
}

}  // namespace vxk::run
