#include <windows.h>

#include <vector>

#include "platform/hosts/windows_console/console_output.h"

namespace vxk::platform::console {

void WriteUpdate(void* buffer, const ConsoleUpdate& update, int windowLeft, int windowTop) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (update.clear && GetConsoleScreenBufferInfo(buffer, &info)) {
    const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    DWORD written = 0;
    FillConsoleOutputCharacterW(buffer, L' ', cells, {0, 0}, &written);
    FillConsoleOutputAttribute(buffer, ConsoleCell::kPlainAttribute, cells, {0, 0}, &written);
  }
  if (update.cells.empty()) return;
  std::vector<CHAR_INFO> cells(update.cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cells[i].Char.UnicodeChar = static_cast<WCHAR>(update.cells[i].glyph);
    cells[i].Attributes = update.cells[i].attribute;
  }
  const ConsoleRect& r = update.rect;
  SMALL_RECT target{static_cast<SHORT>(windowLeft + r.left), static_cast<SHORT>(windowTop + r.top),
                    static_cast<SHORT>(windowLeft + r.right),
                    static_cast<SHORT>(windowTop + r.bottom)};
  WriteConsoleOutputW(buffer, cells.data(),
                      {static_cast<SHORT>(r.width()), static_cast<SHORT>(r.height())}, {0, 0},
                      &target);
}

}  // namespace vxk::platform::console
