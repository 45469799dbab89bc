// vxk_console_way_out HOW: takes the console over, as a program on the
// toolkit does, then leaves it the way HOW names, for the tests that check
// the console comes back as it was however a program ends:
//   return     the session ends normally
//   abort      std::abort (what an uncaught exception comes to)
//   crash      an access violation nobody handles

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/hosts/windows_console/console_session.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::string_view how = argv[1];
  vxk::platform::console::ConsoleSession session;
  if (auto error = session.enter()) {
    std::fprintf(stderr, "%s\n", error->c_str());
    return 3;
  }
  if (how == "abort") std::abort();
  if (how == "crash") RaiseException(EXCEPTION_ACCESS_VIOLATION, 0, 0, nullptr);
  return how == "return" ? 0 : 4;
}
