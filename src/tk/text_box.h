// A one-line text field: code-page-437 text, a caret, a selection, insert and overwrite
// typing, horizontal scrolling when the text is wider than the box. onChange follows every
// change of the text, by typing or by SetText.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

#include "tk/control.h"

namespace korva::tk {

class TextBox : public Control {
 public:
  using Control::Control;

  const std::string& text() const { return text_; }
  // Replaces the text, caret at its end, nothing selected; onChange when it differs.
  void SetText(std::string text);
  std::size_t maxLength = 0;   // 0: no limit
  bool selectOnFocus = false;  // GotFocus selects the whole text
  bool locked = false;         // shown and scrolled but not edited
  char passwordChar = 0;       // not 0: shown for every character, as for a password

  // The caret (0 .. size) and the selection, which runs from selStart for selLength; the
  // caret is at the end where the selection was extended to.
  std::size_t caret() const { return caret_; }
  std::size_t selStart() const { return std::min(caret_, anchor_); }
  std::size_t selLength() const { return caret_ > anchor_ ? caret_ - anchor_ : anchor_ - caret_; }
  void SetSelection(std::size_t start, std::size_t length);
  void SelectAll() { SetSelection(0, text_.size()); }
  bool overwrite() const { return overwrite_; }
  // The first character shown: the text scrolls to keep the caret in view, and a text that
  // fits the box shows from its first character while the box has no focus.
  std::size_t scroll() const { return scroll_; }

  void Draw(Painter& painter) const override;
  bool HandleKey(const KeyEvent& key) override;
  bool HandleMouse(const MouseEvent& mouse, int row, int col) override;
  bool TakesText() const override { return true; }
  // The caret's cell; past the last cell of a full box, that last cell.
  std::optional<CellPos> CaretCell() const override;
  void OnGotFocus() override;
  void OnLostFocus() override { Settle(); }

 private:
  void Insert(char ch);
  bool DeleteSelection();
  void MoveCaret(std::size_t pos, bool extend);
  void KeepCaretInView();
  // After a change by the program or of the focus, not by editing.
  void Settle();
  void Changed();

  std::string text_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;  // the other end of the selection
  std::size_t scroll_ = 0;
  bool overwrite_ = false;
};

}  // namespace korva::tk
