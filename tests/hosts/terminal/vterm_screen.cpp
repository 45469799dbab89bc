#include "vterm_screen.h"

#include <vterm.h>

#include "platform/cp437.h"

namespace vxk::testing {

namespace {
int ColourIndex(const VTermColor& colour, bool foreground) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) {
    return -1;
  }
  return VTERM_COLOR_IS_INDEXED(&colour) ? colour.indexed.idx : -2;
}
unsigned Rgb(const VTermColor& colour) {
  if (!VTERM_COLOR_IS_RGB(&colour)) return 0;
  return unsigned{colour.rgb.red} << 16 | unsigned{colour.rgb.green} << 8 | colour.rgb.blue;
}
}  // namespace

VtermScreen::VtermScreen(int rows, int columns)
    : vt_(vterm_new(rows, columns)), screen_(vterm_obtain_screen(vt_)) {
  vterm_set_utf8(vt_, 1);
  vterm_output_set_callback(
      vt_,
      [](const char* bytes, size_t length, void* user) {
        static_cast<VtermScreen*>(user)->answers_.append(bytes, length);
      },
      this);
  static VTermScreenCallbacks callbacks{};
  callbacks.settermprop = [](VTermProp prop, VTermValue* value, void* user) {
    return setTermProp(prop, value, user);
  };
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
}

VtermScreen::~VtermScreen() {
  vterm_free(vt_);
}

int VtermScreen::setTermProp(int prop, const void* value, void* user) {
  auto* self = static_cast<VtermScreen*>(user);
  const auto* v = static_cast<const VTermValue*>(value);
  switch (prop) {
    case VTERM_PROP_ALTSCREEN:
      self->altScreen_ = v->boolean;
      break;
    case VTERM_PROP_CURSORVISIBLE:
      self->cursorVisible_ = v->boolean;
      break;
    case VTERM_PROP_MOUSE:
      self->mouseMode_ = v->number;
      break;
    default:
      break;
  }
  return 1;
}

void VtermScreen::write(std::string_view bytes) {
  vterm_input_write(vt_, bytes.data(), bytes.size());
}

void VtermScreen::resize(int rows, int columns) {
  vterm_set_size(vt_, rows, columns);
}

VtermScreen::Cell VtermScreen::cell(int row, int column) const {
  VTermScreenCell c{};
  vterm_screen_get_cell(screen_, VTermPos{row, column}, &c);
  Cell result;
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && c.chars[i] != 0; ++i) {
    platform::AppendUtf8(result.text, c.chars[i]);
  }
  result.foreground = ColourIndex(c.fg, true);
  result.background = ColourIndex(c.bg, false);
  result.foregroundRgb = Rgb(c.fg);
  result.backgroundRgb = Rgb(c.bg);
  result.blink = c.attrs.blink != 0;
  result.bold = c.attrs.bold != 0;
  result.underline = c.attrs.underline != 0;
  result.reverse = c.attrs.reverse != 0;
  return result;
}

std::pair<int, int> VtermScreen::cursor() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &position);
  return {position.row, position.col};
}

std::string VtermScreen::text(int row, int column, int length) const {
  std::string out;
  for (int i = 0; i < length; ++i) {
    const Cell c = cell(row, column + i);
    out += c.text.empty() ? " " : c.text;
  }
  return out;
}

}  // namespace vxk::testing
