#pragma once
// Everything an application of the toolkit needs, in one include, with the
// routines brought into namespace vxk: vxk::DoWindow, vxk::PrtScrn,
// vxk::Delay, vxk::MouseClick, ... The headers it includes say what each
// routine does.

#include "vxk/colors.h"
#include "vxk/console.h"
#include "vxk/direct_video.h"
#include "vxk/headless_stall.h"
#include "vxk/interrupts.h"
#include "vxk/keys.h"
#include "vxk/mouse.h"
#include "vxk/palette.h"
#include "vxk/pc_services.h"
#include "vxk/program.h"
#include "vxk/rounding.h"
#include "vxk/run.h"
#include "vxk/text.h"
#include "vxk/tools.h"
#include "vxk/window.h"

namespace vxk {

// Direct video and the window (vxk/direct_video.h, vxk/window.h).
using screen::GetScrn;
using screen::kScreenImageBytes;
using screen::PrtScrn;
using screen::PutScrn;
using window::DoWindow;

// Centring and waiting (vxk/tools.h).
using tools::Ctr;
using tools::Delay;

// The mouse (vxk/mouse.h).
using mouse::MouseButtons;
using mouse::MouseClick;
using mouse::MouseCursor;
using mouse::MouseExclude;
using mouse::MouseLimits;
using mouse::MouseLocate;
using mouse::MousePosition;
using mouse::MouseReset;
using mouse::MouseStatus;
using mouse::MouseVersion;
using mouse::MouseVisible;

// The software-interrupt call (vxk/interrupts.h; the interrupts and their
// functions by name are in vxk/pc_services.h).
using mouse::CallInterrupt;
using mouse::CallInterruptX;
using mouse::RegBlock;
using mouse::RegBlockX;

// The console (vxk/console.h).
using screen::CellAttribute;
using screen::ClearScreen;
using screen::ConsoleNewLine;
using screen::ConsolePrint;
using screen::DiscardKeys;
using screen::FormatUsing;
using screen::LocateCursor;
using screen::PrintUsing;
using screen::ReadKey;
using screen::RunningClock;
using screen::SetColors;
using screen::TimeOfDay;

// Text and numbers (vxk/text.h, vxk/rounding.h).
using screen::Chr;
using screen::Compare;
using screen::FixedString;
using screen::Join;
using screen::NumberText;
using screen::RepeatChar;
using screen::RoundToInt16;
using screen::RoundToInt32;
using screen::Tail;
using screen::UpperCase;
using screen::WholePart;

// The program's end (vxk/program.h).
using screen::EndProgram;
using screen::Module;
using screen::ModuleScope;
using screen::ProgramExit;
using screen::RunProgram;
using screen::StopWithError;
using screen::WithArrayMemory;
using screen::WithStringSpace;

}  // namespace vxk
