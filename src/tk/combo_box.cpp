/*
 * Keeps a one-line field and its drop-down list in step: model_ holds the entries, selection and
 * scroll position, while the text and caret are kept here. Choosing an entry by key, mouse or
 * SetListIndex goes through Choose, which copies the item into the text and fires onClick. Typing,
 * and SetText on a DropDownCombo, go through Edited, which looks the text up in the list and fires
 * onChange. The open list's placement is computed anew at each use, so drawing, scrolling and
 * mouse hits work from the same rows.
 */
#include "tk/combo_box.h"

#include <algorithm>

#include "tk/application.h"
#include "tk/colors.h"
#include "tk/form.h"
#include "tk/scroll_bar.h"

namespace korva::tk {

namespace {
constexpr std::uint8_t kDropArrow = 31;
constexpr int kF4 = key::kF1 + 3;
}  // namespace

ComboBox::ComboBox(std::string name, Style comboStyle, int index)
    : Control(std::move(name), index), style(comboStyle) {
  width = 20;
  height = 1;
}

void ComboBox::RemoveItem(int i) {
  // Asked before the removal, which can change the index. Only a DropDownList loses its text with
  // the entry, since its text must come from the list; a DropDownCombo keeps what was typed. No
  // event fires.
  const bool wasSelected = i == model_.index();
  model_.Remove(i);
  model_.SetTop(model_.top(), OverlayRows());
  if (wasSelected && style == Style::DropDownList) text_.clear();
}

void ComboBox::Clear() {
  model_.Clear();
  text_.clear();
  caret_ = 0;
}

void ComboBox::SetListIndex(int i) {
  Choose(i, false);
}

void ComboBox::Choose(int i, bool always) {
  const bool changed = model_.Select(i);
  // Read back through the model's index, not `i`, because Select clamps: with 3 items, 7 selects
  // item 2 and shows its text.
  text_ = model_.Item(model_.index());
  caret_ = static_cast<int>(text_.size());
  model_.EnsureVisible(OverlayRows());
  // Comes last so that the onClick procedure sees the new text and selection.
  if (changed || always) FireClick();
}

void ComboBox::SetText(std::string newText) {
  if (style == Style::DropDownList) {
    const int i = model_.Find(newText);
    if (i >= 0) SetListIndex(i);
    return;
  }
  // Measured before the move below empties newText; the caret goes to the end of the new text.
  const int caret = static_cast<int>(newText.size());
  Edited(std::move(newText), caret);
}

void ComboBox::Edited(std::string newText, int newCaret) {
  caret_ = newCaret;
  // The caret has moved by now even if the text is the same, but onChange stays silent.
  if (newText == text_) return;
  text_ = std::move(newText);
  // The selection follows the text without a Click: the user is typing, not choosing.
  model_.Select(model_.Find(text_));
  FireChange();
}

void ComboBox::Open() {
  open_ = true;
  model_.EnsureVisible(OverlayRows());
}

ComboBox::Placement ComboBox::OverlayPlacement() const {
  // At least one row, so an empty list still opens as a frame around a blank line.
  const int wanted = std::clamp(model_.Count(), 1, std::max(listRows, 1));
  if (form() == nullptr) return Placement{1, wanted};
  const int screenRow = form()->ClientRect().row + top;
  const int above = screenRow;
  const int below = form()->app().TextRows() - screenRow - 1;
  // The 2 is for the top and bottom border. The list goes above only if it doesn't fit below and
  // there is more room above; otherwise it shrinks to the room below.
  if (wanted + 2 <= below || below >= above) {
    return Placement{1, std::clamp(below - 2, 1, wanted)};
  }
  const int rows = std::clamp(above - 2, 1, wanted);
  // The bottom border lands on row -1, just above the box. With 25 screen rows, the box on row 20
  // and 8 entries, 4 rows remain below and 20 above, so the list shows 8 rows starting at -10.
  return Placement{-(rows + 2), rows};
}

std::optional<Rect> ComboBox::OverlayBounds() const {
  if (!open_) return std::nullopt;
  const Placement place = OverlayPlacement();
  return Rect{place.row, 0, place.rows + 2, width};
}

bool ComboBox::WantsKey(int keyCode) const {
  // Claimed only while the list is open, so that they close it; otherwise they remain free for the
  // form's default and cancel buttons.
  return open_ && (keyCode == key::kReturn || keyCode == key::kEscape);
}

int ComboBox::TextScroll() const {
  // The last column belongs to the arrow. At width 20 the text has 19 cells, so a caret at 25
  // scrolls by 7 and stands in cell 18, the last one.
  const int cols = std::max(width - 1, 1);
  return std::max(0, caret_ - (cols - 1));
}

std::optional<CellPos> ComboBox::CaretCell() const {
  if (style == Style::DropDownList || !enabled || width < 2) return std::nullopt;
  return CellPos{0, caret_ - TextScroll()};
}

void ComboBox::Draw(Painter& painter) const {
  const ColorScheme& scheme = painter.scheme();
  const int fieldText = scheme.Get(kFieldText);
  const int fieldBack = scheme.Get(kFieldBack);
  const bool focused = enabled && HasFocus();
  const int cols = std::max(width - 1, 0);
  std::uint8_t attr = enabled ? MakeAttr(fieldText, fieldBack) : MakeAttr(kDisabledText, fieldBack);
  if (focused && style == Style::DropDownList) attr = scheme.Attr(kHighlightText, kHighlightBack);
  Painter box = painter.Sub(0, 0, 1, cols);
  box.Fill(0, 0, 1, cols, ' ', attr);
  if (style == Style::DropDownList) {
    box.Put(0, 0, text_, attr);
  } else {
    // Without the focus there is no caret to keep in view, so the text shows from its start.
    const int scroll = focused ? TextScroll() : 0;
    // substr throws for a start beyond the end of the text, hence the limit.
    box.Put(0, 0, std::string_view(text_).substr(std::min<std::size_t>(scroll, text_.size())),
            attr);
    if (focused) {
      const std::size_t at = static_cast<std::size_t>(caret_);
      // A caret after the last character has nothing under it and is drawn as a reversed blank.
      const std::uint8_t ch = at < text_.size() ? static_cast<std::uint8_t>(text_[at]) : ' ';
      box.PutChar(0, caret_ - scroll, ch, MakeAttr(fieldBack, fieldText));
    }
  }
  const std::uint8_t arrowAttr = enabled ? scheme.Attr(kButtonText, kButtonBack)
                                         : MakeAttr(kDisabledText, scheme.Get(kButtonBack));
  painter.PutChar(0, width - 1, kDropArrow, arrowAttr);
}

void ComboBox::DrawOverlay(Painter& painter) const {
  if (!open_) return;
  const ColorScheme& scheme = painter.scheme();
  const std::uint8_t normal = scheme.Attr(kFieldText, kFieldBack);
  const std::uint8_t selected = scheme.Attr(kHighlightText, kHighlightBack);
  const Placement place = OverlayPlacement();
  const int rows = place.rows;
  painter.Box(place.row, 0, rows + 2, width, normal, false);
  const int cols = width - 2;
  for (int r = 0; r < rows; ++r) {
    const int i = model_.top() + r;
    const std::uint8_t attr = i == model_.index() ? selected : normal;
    Painter line = painter.Sub(place.row + 1 + r, 1, 1, cols);
    line.Fill(0, 0, 1, cols, ' ', attr);
    if (i < model_.Count()) line.Put(0, 0, model_.Item(i), attr);
  }
  // The scroll track replaces the right border between the corners. Its range is the highest top
  // row: 20 entries in 8 rows give 12.
  if (OverlayHasIndicator()) {
    scroll_track::Draw(painter, true, place.row + 1, width - 1, rows, model_.top(),
                       model_.Count() - rows, normal, normal);
  }
}

bool ComboBox::HandleKey(const KeyEvent& key) {
  if (!enabled) return false;
  const bool alt = (key.shift & kAltMask) != 0;
  // Tested before the plain arrows, which would otherwise take Alt+Up and Alt+Down as moves of the
  // selection.
  if (key.keyCode == kF4 || (alt && (key.keyCode == key::kDown || key.keyCode == key::kUp))) {
    if (open_) {
      Close();
    } else {
      Open();
    }
    return true;
  }
  // Both keys just close the list. The arrows have already selected through Choose, so Esc doesn't
  // bring back the earlier entry.
  if (open_ && (key.keyCode == key::kReturn || key.keyCode == key::kEscape)) {
    Close();
    return true;
  }
  const int code = key.keyCode;
  // Home and End move through the list only in a DropDownList; in a DropDownCombo they move the
  // caret.
  const bool listKey = code == key::kUp || code == key::kDown || code == key::kPageUp ||
                       code == key::kPageDown ||
                       (style == Style::DropDownList && (code == key::kHome || code == key::kEnd));
  if (listKey) {
    if (model_.Count() > 0) Choose(*model_.NavigationTarget(code, OverlayRows()), false);
    return true;
  }
  if (style == Style::DropDownCombo) return HandleEditKey(key);
  // In a DropDownList a typed character jumps to an entry starting with it and counts as used even
  // when none does. Space is left out and goes back to the caller.
  if (key.ch > ' ' && (key.shift & (kCtrlMask | kAltMask)) == 0) {
    const int i = model_.NextStartingWith(key.ch);
    if (i >= 0) Choose(i, false);
    return true;
  }
  return false;
}

// Edits are made on a copy of the text, because Edited compares it with text_ to decide about
// onChange. Backspace in "abc" with the caret at 2 passes "ac" and caret 1. Keys that can do
// nothing, such as Left at the start, still count as used.
bool ComboBox::HandleEditKey(const KeyEvent& key) {
  const int size = static_cast<int>(text_.size());
  const std::size_t at = static_cast<std::size_t>(caret_);
  switch (key.keyCode) {
    case key::kLeft:
      caret_ = std::max(0, caret_ - 1);
      return true;
    case key::kRight:
      caret_ = std::min(size, caret_ + 1);
      return true;
    case key::kHome:
      caret_ = 0;
      return true;
    case key::kEnd:
      caret_ = size;
      return true;
    case key::kBack:
      if (caret_ > 0) Edited(std::string(text_).erase(at - 1, 1), caret_ - 1);
      return true;
    case key::kDelete:
      if (caret_ < size) Edited(std::string(text_).erase(at, 1), caret_);
      return true;
    default:
      break;
  }
  if (key.ch >= ' ' && (key.shift & (kCtrlMask | kAltMask)) == 0) {
    Edited(std::string(text_).insert(at, 1, static_cast<char>(key.ch)), caret_ + 1);
    return true;
  }
  return false;
}

bool ComboBox::HandleOverlayMouse(const MouseEvent& mouse, int row, int col) {
  const Placement place = OverlayPlacement();
  const int rows = place.rows;
  // Skips the top border: a list below the box has place.row 1, so its first entry is on row 2.
  const int r = row - place.row - 1;  // item row within the list
  if (const int lines = WheelLines(mouse)) {
    model_.SetTop(model_.top() + lines, rows);
    return true;
  }
  const bool onIndicator = OverlayHasIndicator() && col == width - 1 && r >= 0 && r < rows;
  // A drag begun on the thumb goes on when the pointer leaves the track's column, until the button
  // is released.
  if (draggingThumb_ || onIndicator) {
    const int range = model_.Count() - rows;
    if (mouse.kind == MouseEvent::Kind::Drag && draggingThumb_) {
      model_.SetTop(static_cast<int>(scroll_track::PositionAtCell(rows, r, range)), rows);
      return true;
    }
    if (mouse.kind == MouseEvent::Kind::Down || mouse.kind == MouseEvent::Kind::DoubleClick) {
      // The end cells act as arrows and step one line; cells between them and the thumb move a
      // page, and the thumb itself starts a drag. The new top isn't checked here: top 5 less a
      // page of 8 passes -3 to SetTop.
      const int thumb = scroll_track::ThumbCell(rows, model_.top(), range);
      int top = model_.top();
      if (r == 0)
        top -= 1;
      else if (r == rows - 1)
        top += 1;
      else if (r < thumb)
        top -= rows;
      else if (r > thumb)
        top += rows;
      else
        draggingThumb_ = true;
      model_.SetTop(top, rows);
      return true;
    }
  }
  const int i = model_.top() + r;
  const bool onItem = r >= 0 && r < rows && col > 0 && col < width - 1 && i < model_.Count();
  // Presses on the border are swallowed and leave the list open.
  if (!onItem) return true;
  if (mouse.kind == MouseEvent::Kind::Drag) {
    Choose(i, false);
  } else if (mouse.kind == MouseEvent::Kind::Down || mouse.kind == MouseEvent::Kind::DoubleClick) {
    // Closed before Choose runs the onClick procedure, so the procedure finds the list closed and
    // may open it again.
    Close();
    Choose(i, true);
  }
  return true;
}

bool ComboBox::HandleMouse(const MouseEvent& mouse, int row, int col) {
  if (!enabled) return false;
  // Done before any other test, so that a release outside the track ends the drag too.
  if (mouse.kind == MouseEvent::Kind::Up) draggingThumb_ = false;
  // Row 0 is the box itself; the list starts at row 1 or ends at row -1 and so never covers it.
  if (open_ && row != 0) return HandleOverlayMouse(mouse, row, col);
  if (row != 0 || mouse.button != 1) return false;
  // A quick second press arrives as DoubleClick and must count as a press, or it would be lost.
  if (mouse.kind != MouseEvent::Kind::Down && mouse.kind != MouseEvent::Kind::DoubleClick) {
    return false;
  }
  if (style == Style::DropDownList || col == width - 1) {
    if (open_) {
      Close();
    } else {
      Open();
    }
  } else {
    // The column counts from the first character in view: scrolled by 7, a click on column 3 puts
    // the caret at 10, or at the end of a shorter text.
    caret_ = std::min(static_cast<int>(text_.size()), TextScroll() + col);
  }
  return true;
}

}  // namespace korva::tk
