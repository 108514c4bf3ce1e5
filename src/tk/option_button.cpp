/*
 * Keeps one choice among the option buttons that share a form and a group number, with the state
 * held as a flag in each button. Keys, clicks and the access letter all end in SetValue, which
 * clears the set found by Group, marks its own button and then fires the click. Group reads the
 * form's controls afresh at each call, so a changed group or tabIndex counts at once.
 */
#include "tk/option_button.h"

#include <algorithm>

#include "tk/check_box.h"
#include "tk/colors.h"
#include "tk/form.h"

namespace korva::tk {

namespace {
constexpr char kChosenMark = '\x07';
}  // namespace

OptionButton::OptionButton(std::string name, int index) : Control(std::move(name), index) {
  width = 3;
  height = 1;
}

std::vector<OptionButton*> OptionButton::Group() {
  std::vector<OptionButton*> members;
  if (form() == nullptr) {
    members.push_back(this);
    return members;
  }
  for (const auto& control : form()->controls()) {
    auto* option = dynamic_cast<OptionButton*>(control.get());
    if (option != nullptr && option->group == group) members.push_back(option);
  }
  // Stable, so options with equal tabIndex keep the order of the form's control list.
  std::stable_sort(
      members.begin(), members.end(),
      [](const OptionButton* a, const OptionButton* b) { return a->tabIndex < b->tabIndex; });
  return members;
}

void OptionButton::SetValue(bool newValue) {
  if (!newValue) {
    value_ = false;
    return;
  }
  if (value_) return;
  // The loop clears this button too, so value_ is set after it; the click comes last and its
  // handler sees the finished choice.
  for (OptionButton* other : Group()) other->value_ = false;
  value_ = true;
  FireClick();
}

bool OptionButton::TabStopNow() const {
  if (value_ || form() == nullptr) return true;
  for (const auto& control : form()->controls()) {
    // A chosen option that cannot take the focus does not count, or Tab could not reach the set at
    // all.
    const auto* option = dynamic_cast<const OptionButton*>(control.get());
    if (option != nullptr && option->group == group && option->value_ && option->CanFocus())
      return false;
  }
  return true;
}

void OptionButton::Draw(Painter& painter) const {
  const ColorScheme& scheme = painter.scheme();
  const std::uint8_t normal = enabled ? scheme.Attr(kWindowText, kWindowBack)
                                      : MakeAttr(kDisabledText, scheme.Get(kWindowBack));
  const std::uint8_t focus = scheme.Attr(kHighlightText, kHighlightBack);
  const bool focused = enabled && HasFocus();
  painter.Fill(0, 0, 1, width, ' ', normal);
  // Without a caption there is no text to highlight, so the mark itself shows the focus.
  painter.Put(0, 0, std::string{'(', value_ ? kChosenMark : ' ', ')'},
              focused && caption.empty() ? focus : normal);
  if (caption.empty()) return;
  const std::uint8_t text = focused ? focus : normal;
  const std::uint8_t access =
      enabled && !focused ? scheme.Attr(kMenuAccessText, kWindowBack) : text;
  painter.Sub(0, 4, 1, width - 4).PutCaption(0, 0, caption, text, access);
}

bool OptionButton::HandleKey(const KeyEvent& key) {
  if (!enabled) return false;
  int step = 0;
  switch (key.keyCode) {
    case key::kSpace:
      SetValue(true);
      return true;
    case key::kUp:
    case key::kLeft:
      step = -1;
      break;
    case key::kDown:
    case key::kRight:
      step = 1;
      break;
    default:
      return false;
  }
  std::vector<OptionButton*> members = Group();
  // This button stays in the list whatever its state, so the find below succeeds and count is at
  // least 1.
  std::erase_if(members, [this](OptionButton* o) { return o != this && !o->CanFocus(); });
  const auto self = std::find(members.begin(), members.end(), this);
  const int count = static_cast<int>(members.size());
  const int at = static_cast<int>(self - members.begin());
  // Adding count keeps the sum from going negative: Up on the first of three gives (0 - 1 + 3) % 3
  // = 2, the last.
  OptionButton* next = members[static_cast<std::size_t>((at + step + count) % count)];
  next->SetFocus();
  next->SetValue(true);
  return true;
}

bool OptionButton::HandleMouse(const MouseEvent& mouse, int /*row*/, int /*col*/) {
  if (!enabled || mouse.button != 1) return false;
  if (mouse.kind != MouseEvent::Kind::Down && mouse.kind != MouseEvent::Kind::DoubleClick) {
    return false;
  }
  SetValue(true);
  return true;
}

char OptionButton::AccessKey() const {
  return CaptionAccessKey(caption);
}

void OptionButton::PressAccessKey() {
  if (!visible || !enabled) return;
  SetFocus();
  SetValue(true);
}

}  // namespace korva::tk
