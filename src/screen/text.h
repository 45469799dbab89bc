#pragma once
// The text rules live in the public header; the screen layer uses them as
// any application does.

#include "vxk/text.h"
