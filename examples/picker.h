#pragma once
// A framed, shadowed list to pick one name from, with a status line; arrow
// keys, Page Up/Down, Home/End and the mouse move the bar, Enter or a click
// on the marked name chooses, Esc leaves.

#include <optional>
#include <string>
#include <vector>

/// Where the window stands: its top-left corner, and the row of the first
/// name in it.
inline constexpr int kPickerTop = 3, kPickerLeft = 18, kPickerFirstRow = kPickerTop + 1;

/// Runs inside a program on the toolkit (see vxk::RunOnTerminal). Gives the
/// chosen name, or nothing when the user left with Esc.
std::optional<std::string> PickName(const std::vector<std::string>& names,
                                    const std::string& title);

/// The names of the entries of `directory`, sorted, folders ending in "/".
std::vector<std::string> ListDirectory(const std::string& directory);
