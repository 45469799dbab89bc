#pragma once
// VXMOUSE: the mouse routines are declared in the public header.

#include "vxk/mouse.h"
