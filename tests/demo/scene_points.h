#pragma once
// The points of the script at which the program waits for the viewer, with
// what the screen shows there, for the scenes that look the same on every
// path apart from the continue prompt.

#include <string>
#include <vector>

#include "demo/page_checks.h"
#include "demo/viewer_script.h"

namespace vxk::testing {

/// What differs between the paths through the script after the opening.
struct PathChoice {
  std::string prompt;  // the continue prompt
  int promptColumn;
  ViewerScript::Act next;  // how the viewer moves on: a key, or a left click
  // What the viewer does during the short timed pauses of the screen recall
  // (nothing: they run out).
  ViewerScript::Act hurry = nullptr;
};

PathChoice KeyPath();
PathChoice MousePath();

/// Item `item` of the demonstration's texts.
std::string DemoItem(int item);
/// Screen slot `k` as the program holds it now.
Page SlotPage(int k);
/// The continue prompt on the bottom row, where the frame styles scene shows it.
void ExpectPromptLine(const Page& page, const PathChoice& path);

/// Every cell of `page` equals the one of `other`, except in the rectangles.
struct Rect {
  int top, left, bottom, right;
};
void ExpectSameScreen(const Page& page, const Page& other, std::initializer_list<Rect> except = {});
/// Every cell of `region` that lies outside all of `covered` is a blank in
/// `attribute`: nothing was drawn there that the scene does not draw.
void ExpectBlankAround(const Page& page, const Rect& region, const std::vector<Rect>& covered,
                       int attribute);

/// The title and welcome screen as it stands before the question.
void ExpectWelcomeScreen(const Page& page);

/// From the frame styles announcement to the card that announces the shadow
/// styles, including the screens recalled with pauses.
void AddFrameStylesPoints(ViewerScript& viewer, const PathChoice& path);
/// The shadow styles, the summary and the announcement of the menu.
void AddShadowStylesPoints(ViewerScript& viewer, const PathChoice& path);
/// The question whether to use the mouse, over the welcome screen, before
/// it is answered.
void ExpectQuestionScreen(const Page& page);
/// The menu, driven by keys: Up from the first item wraps to the last, Enter
/// leaves the menu.
void AddKeyMenuPoints(ViewerScript& viewer);
/// A menu item padded to the width of the highlight bar.
std::string MenuItem(std::string_view text);
/// The announcement of the mouse services, on the blue screen the menu left.
void AddMouseAnnouncementPoint(ViewerScript& viewer, const PathChoice& path);
/// The Mouse Services screen under whatever the path adds to it: the parts
/// that no path covers or changes.
void ExpectMouseServicesScreen(const Page& page);
/// Slot 0 as the mouse services scene saved it: no label, no driver line.
void ExpectMouseServicesSlot(const Page& slot);
/// The list of mouse routines.
void ExpectRoutineList(const Page& page, const PathChoice& path);
/// Without the mouse in use: the apology over the Mouse Services screen,
/// then the list of mouse routines over that screen as saved.
void AddApologyPoints(ViewerScript& viewer, const PathChoice& path);
/// The closing screen.
void AddClosingPoint(ViewerScript& viewer, const PathChoice& path);

/// The whole script ran: exit status 0, every text read, every step of the
/// viewer taken, and after the exit every cell a blank in light grey on black.
void ExpectScriptEnded(const HeadlessPc& pc, int status);

/// Pauses between screens that the script shows one after the other, in
/// virtual hundredths, from the points' names.
std::uint64_t Gap(const ViewerScript& viewer, const std::string& from, const std::string& to);
/// Virtual hundredths at which the point `name` was met (0, and a failure,
/// when it was not).
std::uint64_t ReachedAt(const ViewerScript& viewer, const std::string& name);

}  // namespace vxk::testing
