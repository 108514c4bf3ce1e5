// A one-line box with a list that drops down below it: an editable text with a list to
// choose from (DropDownCombo), or a choice from the list only (DropDownList).
#pragma once

#include <string>

#include "tk/control.h"
#include "tk/list_box.h"

namespace korva::tk {

// Alt+Down, Alt+Up or F4, or a click on the arrow (on any part of a DropDownList box) opens
// and closes the list; Up and Down change the selection whether it is open or not; Enter and
// Esc close it. Every change of the selection fires onClick, also one made by the program
// through SetListIndex, as the classic Click event does; a click on an entry fires it even
// when that entry was already selected. Typing into a DropDownCombo fires onChange.
class ComboBox : public Control {
 public:
  enum class Style { DropDownCombo, DropDownList };

  explicit ComboBox(std::string name, Style style = Style::DropDownCombo, int index = -1);

  Style style;
  int listRows = 8;  // rows of the open list at most; longer lists scroll

  void AddItem(std::string item, int at = -1) { model_.Add(std::move(item), at); }
  void RemoveItem(int i);
  void Clear();
  int ListCount() const { return model_.Count(); }
  std::string List(int i) const { return model_.Item(i); }
  void SetList(int i, std::string text) { model_.SetItem(i, std::move(text)); }
  long ItemData(int i) const { return model_.Data(i); }
  void SetItemData(int i, long data) { model_.SetData(i, data); }

  int listIndex() const { return model_.index(); }
  // Selects (clamped to -1 .. ListCount() - 1); the text becomes the item ("" for -1).
  void SetListIndex(int i);
  const std::string& text() const { return text_; }
  // DropDownCombo: the text as given (onChange when it differs), the selection the item of
  // that text or none. DropDownList: selects the item of that text; none matching: nothing.
  void SetText(std::string newText);

  bool IsOpen() const { return open_; }
  void Open();
  void Close() { open_ = false; }

  void Draw(Painter& painter) const override;
  void DrawOverlay(Painter& painter) const override;
  std::optional<Rect> OverlayBounds() const override;
  void CloseOverlay() override { Close(); }
  bool HandleKey(const KeyEvent& key) override;
  bool HandleMouse(const MouseEvent& mouse, int row, int col) override;
  bool WantsKey(int keyCode) const override;
  bool TakesText() const override { return true; }
  // The caret's cell in the text of a DropDownCombo; a DropDownList takes no typing.
  std::optional<CellPos> CaretCell() const override;
  void OnLostFocus() override { open_ = false; }

 private:
  // Where the open list goes: below the box, or above it when the screen has more room
  // there; `row` is its top border relative to the box, `rows` the entries it shows.
  struct Placement {
    int row = 1;
    int rows = 1;
  };
  Placement OverlayPlacement() const;
  int OverlayRows() const { return OverlayPlacement().rows; }
  bool OverlayHasIndicator() const { return model_.Count() > OverlayRows(); }
  // The first character of the text shown in the box (the text scrolls to keep the caret
  // in view).
  int TextScroll() const;
  // Selects `i` for the user: like SetListIndex, but `always` fires onClick unchanged too.
  void Choose(int i, bool always);
  bool HandleEditKey(const KeyEvent& key);
  bool HandleOverlayMouse(const MouseEvent& mouse, int row, int col);
  void Edited(std::string newText, int newCaret);

  ListModel model_;
  std::string text_;
  int caret_ = 0;
  bool open_ = false;
  bool draggingThumb_ = false;
};

}  // namespace korva::tk
