/*
 * Keys, clicks and the access letter all end in Toggle, which goes through SetValue, the one place
 * that changes value_ and fires the click. Drawing derives everything from value_, the caption,
 * the enabled state and the focus.
 */
#include "tk/check_box.h"

#include <cctype>

#include "tk/colors.h"

namespace korva::tk {

CheckBox::CheckBox(std::string name, int index) : Control(std::move(name), index) {
  width = 3;
  height = 1;
}

void CheckBox::SetValue(int newValue) {
  if (newValue != kUnchecked && newValue != kGrayed) newValue = kChecked;
  // Setting the same value again fires nothing, so a handler that sets the current value does not
  // call itself without end.
  if (newValue == value_) return;
  value_ = newValue;
  FireClick();
}

void CheckBox::Toggle() {
  SetValue(value_ == kUnchecked ? kChecked : kUnchecked);
}

void CheckBox::Draw(Painter& painter) const {
  const ColorScheme& scheme = painter.scheme();
  const int back = scheme.Get(kWindowBack);
  const std::uint8_t normal =
      enabled ? scheme.Attr(kWindowText, kWindowBack) : MakeAttr(kDisabledText, back);
  const std::uint8_t focus = scheme.Attr(kHighlightText, kHighlightBack);
  const bool focused = enabled && HasFocus();
  const char mark = value_ == kChecked ? 'X' : value_ == kGrayed ? '-' : ' ';
  painter.Fill(0, 0, 1, width, ' ', normal);
  // Without a caption the box itself shows the focus.
  const bool markFocus = focused && caption.empty();
  painter.Put(0, 0, std::string{'[', mark, ']'}, markFocus ? focus : normal);
  if (caption.empty()) return;
  const std::uint8_t text = focused ? focus : normal;
  const std::uint8_t access =
      enabled && !focused ? scheme.Attr(kMenuAccessText, kWindowBack) : text;
  // The caption starts at column 4, after the three cells of the box and a blank: a width of 10
  // leaves it 6 cells.
  painter.Sub(0, 4, 1, width - 4).PutCaption(0, 0, caption, text, access);
}

bool CheckBox::HandleKey(const KeyEvent& key) {
  if (!enabled || key.keyCode != key::kSpace) return false;
  Toggle();
  return true;
}

bool CheckBox::HandleMouse(const MouseEvent& mouse, int /*row*/, int /*col*/) {
  if (!enabled || mouse.button != 1) return false;
  // The second press of a double click counts as a press of its own, so two quick clicks toggle
  // twice.
  if (mouse.kind != MouseEvent::Kind::Down && mouse.kind != MouseEvent::Kind::DoubleClick) {
    return false;
  }
  Toggle();
  return true;
}

void CheckBox::PressAccessKey() {
  if (!visible || !enabled) return;
  // Focus is requested before the toggle, so onClick runs after the focus change.
  SetFocus();
  Toggle();
}

}  // namespace korva::tk
