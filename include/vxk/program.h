#pragma once
// How a program on the toolkit ends: by returning, by EndProgram, or through
// the fatal error report that a programming error (an argument out of range)
// brings up.

#include <cstdint>
#include <functional>
#include <new>
#include <source_location>
#include <string_view>
#include <utility>

namespace vxk::screen {

/// Thrown to end the program; carries the exit status. RunProgram (and so
/// RunOnTerminal and HeadlessSession::run) catches it; a program that
/// catches everything with catch (...) must rethrow it.
struct ProgramExit {
  int status = 0;
};

/// Ends the program with exit status 0 from anywhere inside it, leaving the
/// screen as it is.
[[noreturn]] void EndProgram();

/// The fatal error report: a line break, "<message> in module <name> at
/// address SSSS:OOOO", a line break, then "Hit any key to return to system",
/// a short pause, the keys typed so far discarded, one key waited for, a
/// line break; then the program ends with status 0, as it did on DOS.
[[noreturn]] void StopWithError(std::string_view message,
                                std::source_location where = std::source_location::current());

/// A unit of the program as the fatal error report names it: a name of up
/// to 8 characters (shown padded with blanks; a longer one is cut), and the
/// code segment the report gives as the first half of the failing call's
/// address, so that reports from different units tell them apart.
struct Module {
  std::string_view name;
  std::uint16_t segment = 0;
  friend bool operator==(const Module&, const Module&) = default;
};

/// Marks the code that runs while it lives as `module`'s, so that a fatal
/// error raised in it is reported "in module <name>". Scopes nest; code
/// outside every scope is the main program's, VXK-DEMO at segment 1000h.
/// The name must outlive the scope (a string literal does):
///   constexpr vxk::screen::Module kPicker{"PICKER", 0x2000};
///   void Pick() { vxk::screen::ModuleScope scope(kPicker); ... }
class ModuleScope {
 public:
  explicit ModuleScope(const Module& module);
  ~ModuleScope();
  ModuleScope(const ModuleScope&) = delete;
  ModuleScope& operator=(const ModuleScope&) = delete;

 private:
  Module previous_;
};

namespace detail {
// Runs `make` and gives its result; when memory runs out on the way the
// program stops with `message`.
template <typename Make>
decltype(auto) StopWhenMemoryRunsOut(std::string_view message, Make&& make,
                                     std::source_location where) {
  try {
    return std::forward<Make>(make)();
  } catch (const std::bad_alloc&) {
    StopWithError(message, where);
  }
}
}  // namespace detail

/// Runs `build`, which builds a string, and gives its result; when memory
/// runs out on the way the program stops with "Out of string space".
template <typename Build>
decltype(auto) WithStringSpace(Build&& build,
                               std::source_location where = std::source_location::current()) {
  return detail::StopWhenMemoryRunsOut("Out of string space", std::forward<Build>(build), where);
}

/// Runs `allocate`, which makes or grows a dynamic array (a table, a buffer,
/// a screen image kept for a call), and gives its result; when memory runs
/// out the program stops with "Out of memory". Example:
///   auto rows = WithArrayMemory([&] { return std::vector<int>(count); });
template <typename Allocate>
decltype(auto) WithArrayMemory(Allocate&& allocate,
                               std::source_location where = std::source_location::current()) {
  return detail::StopWhenMemoryRunsOut("Out of memory", std::forward<Allocate>(allocate), where);
}

/// Runs `program` on the machine already installed until it returns or ends,
/// and gives its exit status. RunOnTerminal and HeadlessSession (vxk/run.h)
/// install a machine and call this for you.
int RunProgram(const std::function<void()>& program);

}  // namespace vxk::screen
