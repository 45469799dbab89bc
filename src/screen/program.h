#pragma once
// The toolkit's own modules in the fatal error report, and the module whose
// code runs now. How a program ends and names its modules is public.

#include "vxk/program.h"

namespace vxk::screen {

/// The main program's code: what runs outside every ModuleScope.
inline constexpr Module kMainModule{"VXK-DEMO", 0x1000};
/// The toolkit's units: windows, centring and waiting, the mouse routines.
inline constexpr Module kVxWind{"VXWIND", 0x1C00};
inline constexpr Module kVexkit{"VEXKIT", 0x1D00};
inline constexpr Module kVxMouse{"VXMOUSE", 0x1E00};

/// The module whose code runs now.
const Module& CurrentModule();

}  // namespace vxk::screen
