#include "platform/hosts/web/page/page_browser.h"

#include <emscripten.h>

#include <array>

// The page's script hands itself to the module as Module.vxkPage; each of
// these calls one of its functions.

// clang-format off
EM_JS(double, vxk_page_now, (), { return performance.now(); });

EM_JS(double, vxk_page_time_of_day, (), {
  const now = new Date();
  return ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 1000 +
         now.getMilliseconds();
});

// 0 when nothing is taken, 1 for a key (its strings written out, its
// modifiers in numbers[0]), 2 for a pointer event (x, y, width, height and
// buttons in numbers[0..4]).
EM_JS(int, vxk_page_next_event, (int keys, char* code, int codeSize, char* key, int keySize,
                                 double* numbers), {
  const event = Module.vxkPage.nextEvent(keys !== 0);
  if (!event) return 0;
  const at = numbers >> 3;
  if (event.kind === 'key') {
    stringToUTF8(event.code, code, codeSize);
    stringToUTF8(event.key, key, keySize);
    HEAPF64[at] = (event.shift ? 1 : 0) | (event.ctrl ? 2 : 0) | (event.alt ? 4 : 0) |
                  (event.altGraph ? 8 : 0) | (event.meta ? 16 : 0);
    return 1;
  }
  HEAPF64[at] = event.x;
  HEAPF64[at + 1] = event.y;
  HEAPF64[at + 2] = event.width;
  HEAPF64[at + 3] = event.height;
  HEAPF64[at + 4] = event.buttons;
  return 2;
});

EM_JS(void, vxk_page_show, (const std::uint8_t* rgba, int width, int height), {
  Module.vxkPage.show(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});

EM_JS(void, vxk_page_wait, (double millis), {
  Asyncify.handleSleep(wakeUp => Module.vxkPage.sleep(millis, wakeUp));
});

EM_JS(int, vxk_page_font_size, (), { return Module.vxkPage.font.length; });

EM_JS(void, vxk_page_font_copy, (std::uint8_t* out), { HEAPU8.set(Module.vxkPage.font, out); });
// clang-format on

namespace vxk::platform::web {

Millis PageBrowser::now() {
  return static_cast<Millis>(vxk_page_now());
}

Millis PageBrowser::localTimeOfDay() {
  return static_cast<Millis>(vxk_page_time_of_day());
}

std::optional<PageEvent> PageBrowser::nextEvent(bool keys) {
  std::array<char, 64> code{}, key{};
  std::array<double, 5> numbers{};
  const int kind = vxk_page_next_event(keys ? 1 : 0, code.data(), static_cast<int>(code.size()),
                                       key.data(), static_cast<int>(key.size()), numbers.data());
  if (kind == 0) return std::nullopt;
  PageEvent event;
  if (kind == 1) {
    const auto modifiers = static_cast<unsigned>(numbers[0]);
    event.kind = PageEvent::Kind::Key;
    event.code = code.data();
    event.key = key.data();
    event.shift = modifiers & 1;
    event.ctrl = modifiers & 2;
    event.alt = modifiers & 4;
    event.altGraph = modifiers & 8;
    event.meta = modifiers & 16;
    return event;
  }
  event.kind = PageEvent::Kind::Pointer;
  event.x = numbers[0];
  event.y = numbers[1];
  event.width = numbers[2];
  event.height = numbers[3];
  event.buttons = static_cast<std::uint16_t>(numbers[4]);
  return event;
}

void PageBrowser::show(std::span<const std::uint8_t> rgba, int width, int height) {
  vxk_page_show(rgba.data(), width, height);
}

void PageBrowser::wait(Millis millis) {
  // The page's script takes a negative time for no timer at all.
  vxk_page_wait(millis == kUntilInput ? -1.0 : static_cast<double>(millis));
}

std::vector<std::uint8_t> PageBrowser::font() {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(vxk_page_font_size()));
  vxk_page_font_copy(bytes.data());
  return bytes;
}

}  // namespace vxk::platform::web
