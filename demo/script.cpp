#include "demo/demo.h"

namespace vxk::demo {
void RunDemo() {}
}  // namespace vxk::demo
