#pragma once
// VEXKIT: Ctr and Delay are declared in the public header.

#include "vxk/tools.h"
