#pragma once
// How the program ends: normally, or through the fatal error report.

#include <functional>
#include <new>
#include <source_location>
#include <string_view>
#include <utility>

namespace vxk::screen {

/// Thrown to end the program; carries the exit status. Only RunProgram (and
/// whoever runs the program) catches it.
struct ProgramExit {
  int status = 0;
};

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

/// Ends the program with exit status 0, leaving the screen as it is.
[[noreturn]] void EndProgram();

/// The fatal error report: a line break, "<message> in module <name> at
/// address SSSS:OOOO", a line break, then "Hit any key to return to system",
/// a short pause, the keys typed so far discarded, one key waited for, a
/// line break; then the program ends with status 0.
[[noreturn]] void StopWithError(std::string_view message,
                                std::source_location where = std::source_location::current());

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

/// Runs `program` on the installed machine until it ends or returns, and
/// gives its exit status.
int RunProgram(const std::function<void()>& program);

}  // namespace vxk::screen
