/*
 * Keeps a list of texts with one selection and a scroll position, and shows it as a control worked
 * by keys and mouse. ListModel holds the items, the selected index and the first visible item, and
 * has no row count of its own; ListBox passes in its visible rows. Most changes of selection go
 * through SetListIndex, which also scrolls and fires Click, while a press on an item selects and
 * fires directly. The wheel and the indicator move the view without touching the selection.
 */
#include "tk/list_box.h"

#include <algorithm>

#include "core/numtext.h"
#include "tk/colors.h"
#include "tk/scroll_bar.h"

namespace korva::tk {

// The row at `from` is tried last, so a lone match finds itself again. With 5 rows and `from` 3
// the order is 4, 0, 1, 2, 3. A count of 0 skips the loop and so never reaches the modulo.
int NextRowStartingWith(int count, int from, int ch,
                        const std::function<std::string_view(int)>& textOf) {
  if (ch < 0 || ch > 255) return -1;
  const char wanted = ToUpperAscii(static_cast<char>(ch));
  for (int step = 1; step <= count; ++step) {
    const int i = ((from < 0 ? -1 : from) + step) % count;
    const std::string_view text = textOf(i);
    const auto first = text.find_first_not_of(' ');
    if (first != std::string_view::npos && ToUpperAscii(text[first]) == wanted) return i;
  }
  return -1;
}

// --- ListModel ---

void ListModel::Add(std::string item, int at) {
  if (at < 0 || at > Count()) at = Count();
  items_.insert(items_.begin() + at, Entry{std::move(item), 0});
  // An item inserted at or before the selected one pushes it down, so the index keeps to the same
  // text. With no selection index_ is -1, below every `at`, and stays.
  if (index_ >= at) ++index_;
}

void ListModel::Remove(int i) {
  if (i < 0 || i >= Count()) return;
  items_.erase(items_.begin() + i);
  if (index_ == i) {
    index_ = -1;
  } else if (index_ > i) {
    --index_;
  }
  // This only keeps top_ on an existing item. Filling the rows needs the row count, so
  // ListBox::RemoveItem calls SetTopIndex afterwards.
  top_ = std::clamp(top_, 0, std::max(0, Count() - 1));
}

void ListModel::Clear() {
  items_.clear();
  index_ = -1;
  top_ = 0;
}

std::string ListModel::Item(int i) const {
  return i >= 0 && i < Count() ? items_[static_cast<std::size_t>(i)].text : std::string();
}

void ListModel::SetItem(int i, std::string text) {
  if (i >= 0 && i < Count()) items_[static_cast<std::size_t>(i)].text = std::move(text);
}

long ListModel::Data(int i) const {
  return i >= 0 && i < Count() ? items_[static_cast<std::size_t>(i)].data : 0;
}

void ListModel::SetData(int i, long data) {
  if (i >= 0 && i < Count()) items_[static_cast<std::size_t>(i)].data = data;
}

int ListModel::Find(const std::string& text, int from) const {
  for (int i = std::max(from, 0); i < Count(); ++i) {
    if (items_[static_cast<std::size_t>(i)].text == text) return i;
  }
  return -1;
}

bool ListModel::Select(int i) {
  // For an empty list both bounds are -1, so any request ends as no selection.
  i = std::clamp(i, -1, Count() - 1);
  if (i == index_) return false;
  index_ = i;
  return true;
}

void ListModel::SetTop(int top, int rows) {
  // With 10 items and 5 rows the top stops at 5; a list shorter than its rows stays at 0.
  top_ = std::clamp(top, 0, std::max(0, Count() - std::max(rows, 1)));
}

void ListModel::EnsureVisible(int rows) {
  if (index_ < 0) return;
  rows = std::max(rows, 1);
  int top = top_;
  if (index_ < top) top = index_;
  if (index_ >= top + rows) top = index_ - rows + 1;
  SetTop(top, rows);
}

std::optional<int> ListModel::NavigationTarget(int keyCode, int rows) const {
  const int last = Count() - 1;
  // A page is one row less than the view, so an item of the old page stays in sight.
  const int page = std::max(1, rows - 1);
  const int at = index_;
  switch (keyCode) {
    case key::kUp:
      return std::max(0, at - 1);
    case key::kDown:
      return std::min(last, at + 1);
    case key::kPageUp:
      return std::max(0, at - page);
    case key::kPageDown:
      // Without a selection PgDn starts at item 0; with 5 rows, -1 + 4 would land on item 3.
      return at < 0 ? 0 : std::min(last, at + page);
    case key::kHome:
      return 0;
    case key::kEnd:
      return last;
    default:
      return std::nullopt;
  }
}

int ListModel::NextStartingWith(int ch) const {
  return NextRowStartingWith(Count(), index_, ch, [this](int i) -> std::string_view {
    return items_[static_cast<std::size_t>(i)].text;
  });
}

// --- ListBox ---

ListBox::ListBox(std::string name, int index) : Control(std::move(name), index) {
  width = 20;
  height = 5;
}

void ListBox::SetListIndex(int i) {
  const bool changed = model_.Select(i);
  // Done even when the selection is unchanged, so choosing the current item again brings it back
  // into view. Click fires last, when index and top are settled.
  model_.EnsureVisible(ItemRows());
  if (changed) FireClick();
}

void ListBox::Draw(Painter& painter) const {
  const ColorScheme& scheme = painter.scheme();
  const int fieldText = scheme.Get(kFieldText);
  const int fieldBack = scheme.Get(kFieldBack);
  const std::uint8_t normal =
      enabled ? MakeAttr(fieldText, fieldBack) : MakeAttr(kDisabledText, fieldBack);
  std::uint8_t selected = normal;
  if (enabled) {
    // Without the focus the selection shows in swapped field colours; a disabled list does not
    // mark it at all.
    selected =
        HasFocus() ? scheme.Attr(kHighlightText, kHighlightBack) : MakeAttr(fieldBack, fieldText);
  }
  const int rows = ItemRows();
  const int textCols = ShowsIndicator() ? width - 1 : width;
  for (int r = 0; r < rows; ++r) {
    const int i = model_.top() + r;
    const std::uint8_t attr = i == model_.index() ? selected : normal;
    Painter line = painter.Sub(r, 0, 1, textCols);
    line.Fill(0, 0, 1, textCols, ' ', attr);
    if (i < model_.Count()) line.Put(0, 0, model_.Item(i), attr);
  }
  if (ShowsIndicator()) {
    scroll_track::Draw(painter, true, 0, width - 1, rows, model_.top(), model_.Count() - rows,
                       normal, normal);
  }
}

bool ListBox::HandleKey(const KeyEvent& key) {
  if (!enabled) return false;
  if (const auto target = model_.NavigationTarget(key.keyCode, ItemRows())) {
    // In an empty list the key is still used up, but nothing is selected and no Click fires.
    if (model_.Count() > 0) SetListIndex(*target);
    return true;
  }
  if (key.ch > ' ' && (key.shift & (kCtrlMask | kAltMask)) == 0) {
    const int i = model_.NextStartingWith(key.ch);
    if (i >= 0) SetListIndex(i);
    return true;
  }
  return false;
}

bool ListBox::HandleIndicatorMouse(const MouseEvent& mouse, int row) {
  const int rows = ItemRows();
  const int range = model_.Count() - rows;
  switch (mouse.kind) {
    case MouseEvent::Kind::Down:
    case MouseEvent::Kind::DoubleClick: {
      const int thumb = scroll_track::ThumbCell(rows, model_.top(), range);
      // The end cells scroll by one item and are tested first; the cells between them and the
      // thumb scroll by a full view.
      if (row <= 0) {
        SetTopIndex(model_.top() - 1);
      } else if (row >= rows - 1) {
        SetTopIndex(model_.top() + 1);
      } else if (thumb > 0 && row < thumb) {
        SetTopIndex(model_.top() - rows);
      } else if (thumb > 0 && row > thumb) {
        SetTopIndex(model_.top() + rows);
      } else {
        draggingThumb_ = true;
      }
      return true;
    }
    case MouseEvent::Kind::Drag:
      if (draggingThumb_) {
        SetTopIndex(static_cast<int>(scroll_track::PositionAtCell(rows, row, range)));
      }
      // Drags that did not start on the thumb are used up here, or HandleMouse would go on to
      // select the item in that row.
      return true;
    default:
      return false;
  }
}

bool ListBox::HandleMouse(const MouseEvent& mouse, int row, int col) {
  if (!enabled) return false;
  // Cleared before the indicator test, so a release ends the drag in whatever column it comes.
  if (mouse.kind == MouseEvent::Kind::Up) draggingThumb_ = false;
  // While the thumb is held, the indicator keeps getting the drags even when the pointer leaves
  // the last column.
  if (draggingThumb_ || (ShowsIndicator() && col == width - 1)) {
    if (HandleIndicatorMouse(mouse, row)) return true;
  }
  const int i = model_.top() + row;
  const bool onItem = row >= 0 && row < ItemRows() && i < model_.Count();
  switch (mouse.kind) {
    case MouseEvent::Kind::WheelUp:
    case MouseEvent::Kind::WheelDown:
      SetTopIndex(model_.top() + WheelLines(mouse));
      return true;
    case MouseEvent::Kind::Down:
      if (!onItem || mouse.button != 1) return false;
      // A click fires Click even on the item already selected, as the classic list does.
      model_.Select(i);
      FireClick();
      return true;
    case MouseEvent::Kind::Drag:
      if (onItem) SetListIndex(i);
      return onItem;
    case MouseEvent::Kind::DoubleClick:
      // The first press selected the item and fired Click; the toolkit fires DblClick.
      if (onItem) SetListIndex(i);
      return onItem;
    case MouseEvent::Kind::Up:
      return false;
  }
  return false;
}

}  // namespace korva::tk
