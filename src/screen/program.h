#pragma once
// The modules named in the fatal error report, and the guards that turn
// running out of memory into that report. How a program ends is public.

#include <new>
#include <source_location>
#include <string_view>
#include <utility>

#include "vxk/program.h"

namespace vxk::screen {

/// The units of the program, named in the fatal error report.
enum class Module { VxkDemo, ShowMenu, VxWind, Vexkit, VxMouse };
/// "VXK-DEMO", "SHOWMENU", "VXWIND  ", "VEXKIT  ", "VXMOUSE ": 8 characters.
std::string_view ModuleName(Module module);

/// Marks the code that runs while it lives as the named module's, so that a
/// failing call is reported in the right module. Scopes nest; the program's
/// own code is VXK-DEMO.
class ModuleScope {
 public:
  explicit ModuleScope(Module module);
  ~ModuleScope();
  ModuleScope(const ModuleScope&) = delete;
  ModuleScope& operator=(const ModuleScope&) = delete;

 private:
  Module previous_;
};
Module CurrentModule();

/// Runs `build`, which builds a string, and gives its result; when memory
/// runs out on the way the program stops with "Out of string space".
template <typename Build>
decltype(auto) WithStringSpace(Build&& build,
                               std::source_location where = std::source_location::current()) {
  try {
    return std::forward<Build>(build)();
  } catch (const std::bad_alloc&) {
    StopWithError("Out of string space", where);
  }
}

/// Runs `allocate`, which makes or grows a dynamic array (a table, a buffer,
/// a screen image kept for a call), and gives its result; when memory runs
/// out the program stops with "Out of memory". Example:
///   auto rows = screen::WithArrayMemory([&] { return std::vector<int>(count); });
template <typename Allocate>
decltype(auto) WithArrayMemory(Allocate&& allocate,
                               std::source_location where = std::source_location::current()) {
  try {
    return std::forward<Allocate>(allocate)();
  } catch (const std::bad_alloc&) {
    StopWithError("Out of memory", where);
  }
}

}  // namespace vxk::screen
