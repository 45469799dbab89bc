#pragma once
// What a viewer looks for on the screen before answering: texts in their
// places, colours, texts gone again, the mouse cursor shown or hidden. Only
// what a person in front of the PC can see: the page and the driver's
// cursor, never the program's own state.

#include <optional>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace vxk::walkthrough {

struct Sight {
  struct Text {
    int row, column;
    std::string text;  // code page 437 bytes, within the row
  };
  struct Colour {
    int row, column, attribute;
  };
  std::vector<Text> shown;
  std::vector<Text> gone;
  std::vector<Colour> colours;
  std::optional<bool> cursorShown;
};

/// Any screen at all.
Sight AnyScreen();
/// The page shows `text` at (row, column). A place off the page throws
/// std::out_of_range here, once, rather than at every poll.
Sight Shows(int row, int column, std::string text);
/// The page no longer shows `text` at (row, column).
Sight Lacks(int row, int column, std::string text);
/// The cell at (row, column) is in `attribute`.
Sight Attribute(int row, int column, int attribute);
/// The mouse driver's cursor is on the screen, or hidden.
Sight CursorShown(bool shown);
/// All of both.
Sight operator+(Sight a, const Sight& b);

/// Whether the machine's screen shows all of `sight`.
bool Sees(const Sight& sight, const platform::Machine& machine);
/// The sight in words, for a viewer left waiting for it.
std::string Describe(const Sight& sight);
/// The page as text, one line a row, in UTF-8.
std::string ScreenText(const platform::TextPage& page);

}  // namespace vxk::walkthrough
