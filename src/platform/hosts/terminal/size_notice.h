#pragma once
// What a screen too small for the page shows instead: the size the program
// needs and the size it has, in the longest wording that fits.

#include <string>

namespace vxk::platform::terminal {

/// The notice for a screen of `columns` x `rows` cells, at most `columns`
/// characters long.
std::string SizeNoticeText(int columns, int rows);

}  // namespace vxk::platform::terminal
