/*
 * Keeps a text, a caret and an anchor in step while keys, mouse presses and the program change
 * them. The selection is whatever lies between caret_ and anchor_, so setting the two equal clears
 * it. Edits by key end in Changed, which scrolls and then fires the change event; changes by the
 * program or of the focus end in Settle, which may also scroll back to the start. Draw and
 * CaretCell only read this state, so scroll_ has to be right before they run.
 */
#include "tk/text_box.h"

#include "tk/colors.h"

namespace korva::tk {

void TextBox::SetText(std::string text) {
  // Compared before the move, which takes the new text away from the parameter.
  const bool changed = text != text_;
  text_ = std::move(text);
  caret_ = anchor_ = text_.size();
  Settle();
  if (changed) FireChange();
}

void TextBox::SetSelection(std::size_t start, std::size_t length) {
  // Both ends are held inside the text: with 5 characters, start 3 and length 9 give anchor 3 and
  // caret 5.
  anchor_ = std::min(start, text_.size());
  caret_ = std::min(anchor_ + length, text_.size());
  Settle();
}

void TextBox::OnGotFocus() {
  if (selectOnFocus) {
    SelectAll();
  } else {
    Settle();
  }
}

void TextBox::KeepCaretInView() {
  const auto shown = static_cast<std::size_t>(std::max(1, width));
  // The caret takes the cell after the text only while it shows there (nothing selected)
  // and there is room to type into it.
  const bool full = maxLength != 0 && text_.size() >= maxLength;
  const bool atEnd = caret_ == text_.size();
  // With width 5 and the caret after 6 characters, cells is 7 and the scroll becomes 2, leaving a
  // blank cell for typing. With maxLength 6 the text is full, cells is 6 and the scroll is 1.
  const std::size_t cells = caret_ + (atEnd && (full || caret_ != anchor_) ? 0 : 1);
  if (caret_ < scroll_) scroll_ = caret_;
  if (cells > scroll_ + shown) scroll_ = cells - shown;
}

void TextBox::Settle() {
  KeepCaretInView();
  // No caret shows in a box without the focus, so a text that fits needs no scrolling.
  if (!HasFocus() && text_.size() <= static_cast<std::size_t>(std::max(1, width))) scroll_ = 0;
}

void TextBox::MoveCaret(std::size_t pos, bool extend) {
  caret_ = std::min(pos, text_.size());
  if (!extend) anchor_ = caret_;
  KeepCaretInView();
}

void TextBox::Changed() {
  KeepCaretInView();
  FireChange();
}

bool TextBox::DeleteSelection() {
  // False tells Backspace and Delete to take a single character instead.
  if (caret_ == anchor_) return false;
  const std::size_t start = selStart();
  text_.erase(start, selLength());
  caret_ = anchor_ = start;
  return true;
}

void TextBox::Insert(char ch) {
  const bool replaced = DeleteSelection();
  if (overwrite_ && caret_ < text_.size()) {
    text_[caret_] = ch;
  } else if (maxLength == 0 || text_.size() < maxLength) {
    text_.insert(caret_, 1, ch);
  } else {
    // SetText does not apply maxLength, so a longer text can still be full after its selection is
    // gone; that deletion alone is then the change to report.
    if (replaced) Changed();
    return;  // full: the character is dropped
  }
  caret_ = anchor_ = caret_ + 1;
  Changed();
}

bool TextBox::HandleKey(const KeyEvent& key) {
  const bool extend = (key.shift & kShiftMask) != 0;
  switch (key.keyCode) {
    case key::kLeft:
      // The position is unsigned: 0 - 1 would wrap and MoveCaret would clamp it to the end of the
      // text.
      MoveCaret(caret_ > 0 ? caret_ - 1 : 0, extend);
      return true;
    case key::kRight:
      MoveCaret(caret_ + 1, extend);
      return true;
    case key::kHome:
      MoveCaret(0, extend);
      return true;
    case key::kEnd:
      MoveCaret(text_.size(), extend);
      return true;
    case key::kInsert:
      if (key.shift == 0) overwrite_ = !overwrite_;
      return true;
    case key::kBack:
      // A locked box still consumes the key, so it does not count as unhandled.
      if (locked) return true;
      if (!DeleteSelection()) {
        if (caret_ == 0) return true;
        text_.erase(--caret_, 1);
        anchor_ = caret_;
      }
      Changed();
      return true;
    case key::kDelete:
      if (locked) return true;
      if (!DeleteSelection()) {
        if (caret_ == text_.size()) return true;
        text_.erase(caret_, 1);
      }
      Changed();
      return true;
    default:
      break;
  }
  const auto ch = static_cast<unsigned>(key.ch);
  if (ch < 32 || ch == 127 || ch > 255 || (key.shift & (kCtrlMask | kAltMask)) != 0) return false;
  if (!locked) Insert(static_cast<char>(ch));
  return true;
}

bool TextBox::HandleMouse(const MouseEvent& mouse, int /*row*/, int col) {
  if (mouse.kind != MouseEvent::Kind::Down && mouse.kind != MouseEvent::Kind::DoubleClick)
    return false;
  // A click beyond the text lands at its end, since MoveCaret clamps.
  MoveCaret(scroll_ + static_cast<std::size_t>(std::max(0, col)), false);
  return true;
}

std::optional<CellPos> TextBox::CaretCell() const {
  if (!enabled || width < 1) return std::nullopt;
  const auto col = static_cast<int>(caret_ - std::min(scroll_, caret_));
  return CellPos{0, std::min(col, width - 1)};
}

void TextBox::Draw(Painter& painter) const {
  const ColorScheme& scheme = painter.scheme();
  const std::uint8_t attr = enabled ? scheme.Attr(kFieldText, kFieldBack)
                                    : MakeAttr(kDisabledText, scheme.Get(kFieldBack));
  const std::uint8_t selected = scheme.Attr(kHighlightText, kHighlightBack);
  const std::uint8_t caretAttr = scheme.Attr(kFieldBack, kFieldText);
  const bool focused = HasFocus();
  painter.Fill(0, 0, height, width, ' ', attr);
  for (int col = 0; col < width; ++col) {
    const std::size_t i = scroll_ + static_cast<std::size_t>(col);
    const char shown = passwordChar != 0 ? passwordChar : i < text_.size() ? text_[i] : ' ';
    const auto ch = static_cast<std::uint8_t>(i < text_.size() ? shown : ' ');
    std::uint8_t a = attr;
    if (focused && i >= selStart() && i < selStart() + selLength()) a = selected;
    if (focused && i == caret_ && selLength() == 0) a = caretAttr;
    painter.PutChar(0, col, ch, a);
  }
}

}  // namespace korva::tk
