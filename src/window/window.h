#pragma once
// VXWIND: DoWindow is declared in the public header.

#include "vxk/window.h"
