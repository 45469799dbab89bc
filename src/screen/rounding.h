#pragma once
// The rounding rules are public: applications convert Ctr's result with them.

#include "vxk/rounding.h"
