#include "demo/demo_texts.h"

#include <array>

#include "demo/demo_state.h"
#include "vxk/program.h"

namespace vxk::demo {

namespace {

// Every scene reads its items in this order; blanks are part of the texts:
// trailing ones pad a line to its neighbours' length so that centred lines
// start in the same column.
constexpr std::array<std::string_view, kDemoTextCount> kTexts = {
    // The opening: the welcome window, then the mouse question.
    "Welcome to the world of the",
    "Vexkit Library [VXK]",
    "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
    "\xCD\xCD\xCD\xCD",  // 27 double lines
    " ",
    "This program is set up to demonstrate  the",
    "features of the VXK Library.  This library",
    "is  designed  to  work with Microsoft (R),",
    "QuickBASIC 4.xx (C).   The source code for",
    "this demo is provided so you  can  examine",
    "the  actual  usage  of these VXK routines.",
    "              Shall we begin?             ",
    "This  program  detects  the presence of a",
    "mouse driver, version no.      .  Do  you",
    "wish  to  use your mouse throughout  this",
    "demonstration?                           ",
    " ",
    "               (Y)  -  (N)               ",
    // Frame styles and screen recall.
    "First you will see the various windowing",
    "frame  styles and a demonstration of the",
    "screen save and restore routines.       ",
    "Vexkit  offers a",
    "wide variety  of",
    "frame styles.",
    "----------------",
    "The window title",
    "can be placed at",
    "top or bottom.  ",
    "Each window screen was saved with PutScrn().",
    "We will now use  GetScrn()  and recall those",
    "nine screens.                               ",
    "Now  we will add a .33 second delay  and",
    "again recycle through the saved screens.",
    // Shadow styles, the summary and the menu announcement.
    "**  Window Shadow Styles  **",
    "left side and bottom",
    " ",
    "*  black in color  *",
    "right side and bottom",
    " ",
    "*  black in  color  *",
    "left side and bottom",
    " ",
    "*   tinted black   *",
    "right side and bottom",
    " ",
    "*   tinted  black   *",
    "So far this demonstration has used  the  following",
    "routines with a combined number of 72 occurrences.",
    " ",
    "   MouseStatus() - DoWindow() - PrtScrn()   ",
    "   Delay() - PutScrn() - GetScrn() - Ctr()  ",
    "Next  is a demonstration of a mouse and key",
    "driven menu created with routines from VXK.",
    // Mouse services: the announcement, the instructions, the apology, the routine list.
    "Next will be a demonstration of  the  various",
    "mouse services offered in the Vexkit Library.",
    "The right mouse button will toggle between the separate mouse",
    "states.  While in mouse state #2,  the left mouse button will",
    "toggle  between  modes  for  MousePosition().  While in mouse",
    "state #1, the left mouse button will exit Mouse Services.    ",
    "Sorry, but a mouse driver is not detected by this program.",
    "A demonstration of the mouse services can not be done.",
    "The following routines are used in the mouse",
    "services demonstration.                     ",
    " ",
    "MouseStatus()    MouseReset()     MousePosition()",
    "MouseLocate()    MouseLimits()    MouseVersion() ",
    "MouseVisible()   MouseExclude()   MouseCursor()  ",
    "MouseClick()                                     ",
    // The closing screen.
    "  ==   Vexkit Library (VXK)   ==",
    "This concludes the short demonstration of the features",
    "offered  by the Vexkit Library.  Every  routine in VXK",
    "was  used  in  this  demo.  One half  of the 252 lines",
    "of code in this program contain  a  Vexkit  statement.",
    "The  features  offered  in  this library are common to",
    "most programming needs.  The  prototypes  and  a  full",
    "description  of  these  routines are documented in the",
    "file VEXKIT.DOC.  Information on the object files  and",
    "source codes for the routines in VXK is also available",
    "in this file.                                         ",
    " ",
    "Microsoft is a registered  trademark of the  Microsoft",
    "Corporation.  Good Luck and Enjoy!                    ",
};
}  // namespace

std::string_view DemoText(int item) {
  if (item < 1 || item > kDemoTextCount) return {};
  return kTexts[static_cast<std::size_t>(item - 1)];
}

std::string ReadText() {
  DemoState& s = State();
  if (s.textsRead >= kDemoTextCount) screen::StopWithError("Out of DATA");
  return std::string(kTexts[static_cast<std::size_t>(s.textsRead++)]);
}

int TextsRead() {
  return State().textsRead;
}

}  // namespace vxk::demo
