#include "platform/hosts/terminal/size_notice.h"

#include <cstdio>
#include <string_view>

#include "platform/pc_types.h"

namespace vxk::platform::terminal {

std::string SizeNoticeText(int columns, int rows) {
  char forms[3][96];
  std::snprintf(forms[0], sizeof forms[0],
                "This program needs a terminal of at least %d x %d; this one is %d x %d.", kColumns,
                kRows, columns, rows);
  std::snprintf(forms[1], sizeof forms[1], "Needs %d x %d; this is %d x %d", kColumns, kRows,
                columns, rows);
  std::snprintf(forms[2], sizeof forms[2], "Needs %d x %d", kColumns, kRows);
  std::string_view text = forms[2];
  for (const char* form : forms) {
    if (std::string_view(form).size() <= static_cast<std::size_t>(columns)) {
      text = form;
      break;
    }
  }
  return std::string(text.substr(0, static_cast<std::size_t>(columns < 0 ? 0 : columns)));
}

}  // namespace vxk::platform::terminal
