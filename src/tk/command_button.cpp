/*
 * Turns Enter, Space, a mouse release or the access key into the button's click and draws the
 * button to match. These routes meet in Press, which alone tests visible and enabled, so the
 * handlers report a key or mouse event as used even when nothing fires. The mouse handler keeps
 * pressed_ up to date, and Draw lights the button from it or from the focus.
 */
#include "tk/command_button.h"

#include <algorithm>

#include "tk/caption.h"
#include "tk/colors.h"

namespace korva::tk {

void CommandButton::Press() {
  if (visible && enabled) FireClick();
}

void CommandButton::Draw(Painter& painter) const {
  const ColorScheme& scheme = painter.scheme();
  const bool lit = HasFocus() || pressed_;
  const int back = lit ? kHighlightBack : kButtonBack;
  const std::uint8_t attr = !enabled ? MakeAttr(kDisabledText, scheme.Get(back))
                            : lit    ? scheme.Attr(kHighlightText, back)
                                     : scheme.Attr(kButtonText, back);
  const std::uint8_t access = enabled ? scheme.Attr(kMenuAccessText, back) : attr;
  painter.Fill(0, 0, height, width, ' ', attr);
  // "< caption >"; a button too narrow for that drops the spaces, then the brackets.
  const int text = static_cast<int>(CaptionText(caption).size());
  // For "OK" (text 2), width 10 gives shown 6 and col 2: "<" in column 2, the caption at 4, ">" at
  // 7. Widths 4 and 5 give "<OK>", width 3 the bare caption.
  const int inner = width >= text + 4 ? 1 : 0;
  const bool brackets = width >= text + 2;
  const int shown = text + (brackets ? 2 + 2 * inner : 0);
  const int col = std::max(0, (width - shown) / 2);
  const int row = height / 2;
  if (brackets) painter.PutChar(row, col, '<', attr);
  painter.PutCaption(row, col + (brackets ? 1 + inner : 0), caption, attr, access);
  if (brackets) painter.PutChar(row, col + shown - 1, '>', attr);
}

bool CommandButton::HandleKey(const KeyEvent& key) {
  if (key.keyCode != key::kReturn && key.keyCode != key::kSpace) return false;
  if ((key.shift & (kCtrlMask | kAltMask)) != 0) return false;
  Press();
  return true;
}

bool CommandButton::HandleMouse(const MouseEvent& mouse, int row, int col) {
  const bool inside = row >= 0 && row < height && col >= 0 && col < width;
  switch (mouse.kind) {
    case MouseEvent::Kind::Down:
    case MouseEvent::Kind::DoubleClick:
      pressed_ = true;
      break;
    case MouseEvent::Kind::Drag:
      pressed_ = inside;
      break;
    case MouseEvent::Kind::Up:
      // Cleared before Press, so a click procedure that shows another form does not leave the
      // button marked as held down.
      pressed_ = false;
      if (inside) Press();
      break;
    default:
      return false;
  }
  return true;
}

char CommandButton::AccessKey() const {
  return CaptionAccessKey(caption);
}

}  // namespace korva::tk
