#pragma once
// The web host's edge: the browser page itself, reached from WebAssembly
// through the page's script (vxk-page.js). Built only with emscripten.

#include <cstdint>
#include <vector>

#include "platform/hosts/web/browser.h"

namespace vxk::platform::web {

class PageBrowser : public Browser {
 public:
  Millis now() override;
  Millis localTimeOfDay() override;
  std::optional<PageEvent> nextEvent(bool keys) override;
  void show(std::span<const std::uint8_t> rgba, int width, int height) override;
  /// Unwinds the program's stack into the browser's event loop until the
  /// page's timer or its next input event (emscripten's Asyncify).
  void wait(Millis millis) override;

  /// The bytes of the VGA font file that the page fetched beside the
  /// program.
  std::vector<std::uint8_t> font();
};

}  // namespace vxk::platform::web
