#include "platform/page_cell.h"

#include <stdexcept>

namespace vxk::platform {

void RequireOnPage(int row, int column, int length) {
  for (int i = 0; i < length; ++i) {
    if (OnPage(row, column + i)) continue;
    throw std::out_of_range("no cell at row " + std::to_string(row) + ", column " +
                            std::to_string(column + i));
  }
}

Cell CellOnPage(PageBytes page, int row, int column) {
  RequireOnPage(row, column);
  return CellAt(page, row, column);
}

std::string TextOnPage(PageBytes page, int row, int column, int length) {
  RequireOnPage(row, column, length);
  std::string text;
  for (int i = 0; i < length; ++i)
    text.push_back(static_cast<char>(CellAt(page, row, column + i).character));
  return text;
}

}  // namespace vxk::platform
