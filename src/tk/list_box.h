// A list of texts with a selection: the list box, and the item list that the combo box and
// the drive, directory and file lists build on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tk/control.h"

namespace korva::tk {

// The next of `count` rows after `from` (-1 none), wrapping, whose text (`textOf(i)`) starts,
// past its spaces, with `ch` in either case; -1 when none.
int NextRowStartingWith(int count, int from, int ch,
                        const std::function<std::string_view(int)>& textOf);

// Items with their data, the selected index (-1 none) and the first visible item.
class ListModel {
 public:
  // Inserts before `at`; -1 (or past the end) appends.
  void Add(std::string item, int at = -1);
  void Remove(int i);  // out of range: nothing
  void Clear();
  int Count() const { return static_cast<int>(items_.size()); }
  // "" (0) out of range, as the classic List and ItemData properties give.
  std::string Item(int i) const;
  void SetItem(int i, std::string text);
  long Data(int i) const;
  void SetData(int i, long data);
  // Items equal to `text`, from `from` on; -1 when none.
  int Find(const std::string& text, int from = 0) const;

  int index() const { return index_; }
  // Clamps to -1 .. Count() - 1; true when the selection changed.
  bool Select(int i);
  int top() const { return top_; }
  // Clamps to the first item that still fills `rows` rows.
  void SetTop(int top, int rows);
  // Scrolls the least that shows the selected item in `rows` rows.
  void EnsureVisible(int rows);

  // The index a navigation key moves the selection to with `rows` visible rows (Up, Down,
  // PgUp, PgDn, Home, End); nullopt for other keys.
  std::optional<int> NavigationTarget(int keyCode, int rows) const;
  // The next item after the selection, wrapping, whose first non-blank character is `ch`
  // in either case; -1 when none.
  int NextStartingWith(int ch) const;

 private:
  struct Entry {
    std::string text;
    long data = 0;
  };
  std::vector<Entry> items_;
  int index_ = -1;
  int top_ = 0;
};

// Enter and Esc are left to the form (its default and cancel buttons, its KeyDown events):
// the list does not act on them.
class ListBox : public Control {
 public:
  explicit ListBox(std::string name, int index = -1);

  void AddItem(std::string item, int at = -1) { model_.Add(std::move(item), at); }
  // The list scrolls back so that its rows stay filled while there are items to fill them.
  void RemoveItem(int i) {
    model_.Remove(i);
    SetTopIndex(model_.top());
  }
  void Clear() { model_.Clear(); }
  int ListCount() const { return model_.Count(); }
  std::string List(int i) const { return model_.Item(i); }
  void SetList(int i, std::string text) { model_.SetItem(i, std::move(text)); }
  long ItemData(int i) const { return model_.Data(i); }
  void SetItemData(int i, long data) { model_.SetData(i, data); }

  int listIndex() const { return model_.index(); }
  // Selects (clamped to -1 .. ListCount() - 1) and scrolls it into view; fires onClick when
  // the selection changes, whether the user or the program chose.
  void SetListIndex(int i);
  int topIndex() const { return model_.top(); }
  void SetTopIndex(int i) { model_.SetTop(i, ItemRows()); }
  // The selected item, "" when none.
  std::string Text() const { return model_.Item(model_.index()); }

  void Draw(Painter& painter) const override;
  bool HandleKey(const KeyEvent& key) override;
  bool HandleMouse(const MouseEvent& mouse, int row, int col) override;
  bool TakesText() const override { return true; }  // letters jump to items

 protected:
  // Rows of items shown, and whether the scroll indicator takes the last column.
  int ItemRows() const { return height > 0 ? height : 0; }
  bool ShowsIndicator() const { return model_.Count() > ItemRows() && width > 1; }
  const ListModel& model() const { return model_; }
  ListModel& model() { return model_; }

 private:
  bool HandleIndicatorMouse(const MouseEvent& mouse, int row);

  ListModel model_;
  bool draggingThumb_ = false;
};

}  // namespace korva::tk
