#pragma once
// Direct video: the routines are public; the page they write is the machine's.

#include "platform/pc_types.h"
#include "vxk/direct_video.h"

namespace vxk::screen {

static_assert(kScreenImageBytes == static_cast<std::size_t>(platform::kPageBytes),
              "a screen image is the whole text page");

}  // namespace vxk::screen
