#pragma once
// What the screen must show at the points of the walkthrough's script, for
// the scenes that look the same on every path apart from the continue
// prompt: the checks the tests of whole runs make at each point.

#include <string>
#include <vector>

#include "demo/page_checks.h"
#include "demo/watch.h"
#include "support/headless_pc.h"
#include "walkthrough/walkthrough.h"

namespace vxk::testing {

/// What differs between the paths through the script after the opening:
/// the continue prompt and where it stands.
struct PathChoice {
  std::string prompt;
  int promptColumn;
};
PathChoice KeyPath();
PathChoice MousePath();

/// The looks of every point of `path` from the frame styles on, but for
/// the mouse's own (the menu by the mouse and the playground).
Looks SceneLooks(walkthrough::Path path);

// Parts of it, one file a group of scenes.
void AddFrameStylesLooks(Looks& looks, const PathChoice& path);
void AddShadowStylesLooks(Looks& looks, const PathChoice& path);
void AddKeyMenuLooks(Looks& looks);
void AddMouseServicesLooks(Looks& looks, const PathChoice& path, bool mouseInUse);
void AddClosingLook(Looks& looks, const PathChoice& path);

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

/// A window whose bottom edge carries the notice between brackets from
/// column 25, and its top edge and sides.
void ExpectNoticeWindow(const Page& page, const Window& w);
/// The title and welcome screen as it stands before the question.
void ExpectWelcomeScreen(const Page& page);
/// The question whether to use the mouse, over the welcome screen, before
/// it is answered.
void ExpectQuestionScreen(const Page& page);
/// A menu item padded to the width of the highlight bar.
std::string MenuItem(std::string_view text);
/// The Mouse Services screen under whatever the path adds to it: the parts
/// that no path covers or changes.
void ExpectMouseServicesScreen(const Page& page);
/// Slot 0 as the mouse services scene saved it: no label, no driver line.
void ExpectMouseServicesSlot(const Page& slot);
/// The list of mouse routines.
void ExpectRoutineList(const Page& page, const PathChoice& path);

/// The whole script ran: exit status 0, every text read, every step of the
/// viewer taken, and after the exit every cell a blank in light grey on black.
void ExpectScriptEnded(const HeadlessPc& pc, int status);

}  // namespace vxk::testing
