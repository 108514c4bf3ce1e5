/*
 * Tracks an open menu as a path of highlighted indices, one per level in `sel_`: the bar first,
 * then each open drop-down or submenu. Keys and mouse events lengthen, shorten or change that
 * path, and drawing and hit testing both derive their rectangles from it, so no geometry is
 * stored. Choosing an entry closes the menu and hands its handler back in the Result instead of
 * running it. Apart from open(), form(), Open, Close and Draw, the methods need an open menu, as
 * they read `form_` and the path.
 */
#include "tk/menu_tracker.h"

#include <algorithm>

#include "tk/application.h"
#include "tk/colors.h"

namespace korva::tk {

// Calls Selected for the level above, which calls back here one level up, until level 0 ends the
// recursion at the bar. Every index in the path must therefore be valid; at() throws when one is
// not.
const std::vector<std::unique_ptr<MenuItem>>& MenuTracker::Entries(std::size_t level) const {
  return level == 0 ? form_->menuBar.items() : Selected(level - 1).children();
}

MenuItem& MenuTracker::Selected(std::size_t level) const {
  return *Entries(level).at(sel_.at(level));
}

MenuTracker::Result MenuTracker::Open(Form& form, std::size_t entry, bool dropDown) {
  form_ = &form;
  // A path of one index also closes whatever was open below the bar.
  sel_ = {entry};
  dropped_ = dropDown;
  MenuItem& item = Selected(0);
  if (!dropDown) return {};
  if (!item.HasChildren()) {
    if (item.Pickable()) return Pick(item);
    Close();
    return {};
  }
  // A disabled top entry, or one with no entry to highlight, does not open: it is only
  // highlighted.
  Descend();
  return {};
}

void MenuTracker::Close() {
  form_ = nullptr;
  dropped_ = false;
  sel_.clear();
}

// Hidden entries take no row: with entry 1 of four hidden, entry 3 is on row 2.
int MenuTracker::RowOf(std::size_t level, std::size_t index) const {
  const auto& entries = Entries(level);
  int row = 0;
  for (std::size_t i = 0; i < index && i < entries.size(); ++i)
    if (entries[i]->visible) ++row;
  return row;
}

std::optional<std::size_t> MenuTracker::IndexAtRow(std::size_t level, int row) const {
  const auto& entries = Entries(level);
  // A hidden entry gets the same row number as the next visible one, so visibility has to be
  // tested as well as the row.
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i]->visible && RowOf(level, i) == row) return i;
  return std::nullopt;
}

// Disabled entries are not skipped, so the highlight can rest on one. The nth try comes back to
// `from`, which is then the answer if nothing else qualifies; nullopt means that no entry does.
std::optional<std::size_t> MenuTracker::Step(std::size_t level, std::size_t from, int delta) const {
  const auto& entries = Entries(level);
  const auto n = static_cast<int>(entries.size());
  int i = static_cast<int>(from);
  for (int tries = 0; tries < n; ++tries) {
    // The second modulo keeps the index from going negative: from 0 by -1 among 5 entries, -1 % 5
    // is -1, and (-1 + 5) % 5 gives 4.
    i = ((i + delta) % n + n) % n;
    const MenuItem& e = *entries[static_cast<std::size_t>(i)];
    if (e.visible && !e.IsSeparator()) return static_cast<std::size_t>(i);
  }
  return std::nullopt;
}

std::optional<std::size_t> MenuTracker::FirstEntry(std::size_t level) const {
  const auto& entries = Entries(level);
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i]->visible && !entries[i]->IsSeparator()) return i;
  return std::nullopt;
}

bool MenuTracker::Descend() {
  const std::size_t level = Levels() - 1;
  const MenuItem& item = Selected(level);
  if (!item.enabled || !item.HasChildren()) return false;
  sel_.push_back(0);
  const auto first = FirstEntry(level + 1);
  // A submenu with only separators or hidden entries has nothing to highlight, so the new level is
  // taken back and the path stays as it was.
  if (!first) {
    sel_.pop_back();
    return false;
  }
  sel_.back() = *first;
  if (level == 0) dropped_ = true;
  return true;
}

// The handler is copied, not moved, so that the entry can be picked again another time. Closing
// first means that the handler, run by the caller, finds no menu open.
MenuTracker::Result MenuTracker::Pick(MenuItem& item) {
  EventHandler handler = item.onClick;
  Close();
  return Result{true, std::move(handler)};
}

MenuTracker::Result MenuTracker::Choose(std::size_t level, std::size_t index) {
  // Cuts off deeper levels, so that Descend, which works on the last level, opens the submenu of
  // this entry.
  sel_.resize(level + 1);
  sel_[level] = index;
  MenuItem& item = Selected(level);
  if (!item.Pickable()) return {};
  if (item.HasChildren()) {
    Descend();
    return {};
  }
  return Pick(item);
}

MenuTracker::Result MenuTracker::MoveAlongBar(int delta) {
  // Read before the path is cut to one level. Crossing a top entry without children leaves one
  // level but keeps `dropped_` set, so the next entry that has children opens again.
  const bool dropped = Levels() > 1 || dropped_;
  const auto next = Step(0, sel_[0], delta);
  if (!next) return {};
  sel_ = {*next};
  if (dropped) Descend();
  return {};
}

// The deepest open level is searched first. Its letters work with or without Alt; from inside a
// drop-down, the bar's letters need Alt. With just the bar highlighted, the letter alone will do.
MenuTracker::Result MenuTracker::Letter(char letter, bool alt) {
  const std::size_t level = Levels() - 1;
  if (level > 0) {
    const auto& entries = Entries(level);
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (entries[i]->Pickable() && entries[i]->AccessKey() == letter) return Choose(level, i);
    if (!alt) return {};
  }
  const auto& bar = Entries(0);
  for (std::size_t i = 0; i < bar.size(); ++i) {
    if (bar[i]->Pickable() && bar[i]->AccessKey() == letter) {
      sel_ = {i};
      return Choose(0, i);
    }
  }
  return {};
}

MenuTracker::Result MenuTracker::HandleKey(const KeyEvent& key) {
  const std::size_t level = Levels() - 1;
  switch (key.keyCode) {
    case key::kEscape:
      if (level == 0) {
        Close();
      } else {
        sel_.pop_back();
        // Back on the bar with nothing dropped, so Left and Right now move the highlight without
        // opening anything.
        if (level == 1) dropped_ = false;
      }
      return {};
    case key::kF10:
      Close();
      return {};
    case key::kLeft:
      // Left closes a submenu, but from a first drop-down it goes to the neighbouring top entry.
      if (level >= 2) {
        sel_.pop_back();
        return {};
      }
      return MoveAlongBar(-1);
    case key::kRight:
      // Right opens a submenu if the highlighted entry has one; otherwise it moves along the bar.
      if (level >= 1 && Descend()) return {};
      return MoveAlongBar(+1);
    case key::kDown:
    case key::kUp: {
      if (level == 0) {
        if (key.keyCode == key::kDown) Descend();
        return {};
      }
      const auto next = Step(level, sel_[level], key.keyCode == key::kDown ? 1 : -1);
      if (next) sel_[level] = *next;
      return {};
    }
    case key::kReturn:
      return Choose(level, sel_[level]);
    default:
      if (IsAccessKey(key.keyCode) && (key.shift & kCtrlMask) == 0)
        return Letter(static_cast<char>(key.keyCode), (key.shift & kAltMask) != 0);
      return {};
  }
}

MenuTracker::Result MenuTracker::HandleMouse(const MouseEvent& mouse) {
  using Kind = MouseEvent::Kind;
  if (mouse.kind == Kind::WheelUp || mouse.kind == Kind::WheelDown) return {};
  const bool press = mouse.kind == Kind::Down || mouse.kind == Kind::DoubleClick;
  // Deepest first, because submenus are drawn over their parents. An open menu has at least one
  // level, so the unsigned subtraction cannot wrap, and the loop stops before the bar.
  for (std::size_t level = Levels() - 1; level >= 1; --level) {
    const Rect r = DropRect(level);
    if (!r.Contains(mouse.row, mouse.col)) continue;
    // Less one for the top frame row. The frame rows themselves come out as -1 and as the number
    // of visible entries, which match no entry.
    const auto index = IndexAtRow(level, mouse.row - r.row - 1);
    if (!index || Entries(level)[*index]->IsSeparator()) return {};
    if (mouse.kind == Kind::Up) {
      MenuItem& item = *Entries(level)[*index];
      // A release picks only the entry already highlighted at the deepest level. A press on an
      // entry without children just highlights it, and the release that follows picks it.
      if (*index == sel_[level] && Levels() == level + 1 && item.Pickable() && !item.HasChildren())
        return Pick(item);
      return {};
    }
    sel_.resize(level + 1);
    sel_[level] = *index;
    if (press) Descend();
    return {};
  }
  const Rect bar = form_->MenuBarRect();
  if (bar.Contains(mouse.row, mouse.col)) {
    for (const auto& slot : form_->menuBar.Layout()) {
      if (mouse.col < bar.col + slot.col || mouse.col >= bar.col + slot.col + slot.width) continue;
      // Pressing the top entry whose drop-down is open closes the menu again.
      if (press && slot.item == sel_[0] && Levels() > 1) {
        Close();
        return {};
      }
      if (press) return Open(*form_, slot.item, true);
      if (mouse.kind == Kind::Drag && slot.item != sel_[0]) {
        sel_ = {slot.item};
        Descend();
      }
      return {};
    }
  }
  // Only a press outside closes the menu; a drag or a release there leaves it open.
  if (press) Close();
  return {};
}

Rect MenuTracker::DropRect(std::size_t level) const {
  const auto& entries = Entries(level);
  int longest = 0;
  int rows = 0;
  for (const auto& e : entries) {
    if (!e->visible) continue;
    ++rows;
    longest = std::max(longest, static_cast<int>(e->Text().size()));
  }
  // Room for the frame, the check mark and the submenu arrow: a longest caption of 8 gives 14
  // columns, with text in 2 to 9, the arrow in 11 and the frame in 0 and 13.
  const int cols = std::min(kScreenCols, longest + 6);
  int row = 0;
  int col = 0;
  if (level == 1) {
    const Rect bar = form_->MenuBarRect();
    row = bar.row + 1;
    col = bar.col;
    for (const auto& slot : form_->menuBar.Layout())
      if (slot.item == sel_[0]) col += slot.col;
  } else {
    const Rect parent = DropRect(level - 1);
    row = parent.row + RowOf(level - 1, sel_[level - 1]);  // first entry beside its parent
    col = parent.col + parent.cols;
    // No room to the right of the parent, so it opens to the left; the clamp below then keeps it
    // on the screen.
    if (col + cols > kScreenCols) col = parent.col - cols;
  }
  col = std::clamp(col, 0, kScreenCols - cols);
  const int screenRows = form_->app().TextRows();
  // Moves up until the bottom frame fits: 6 entries at row 20 of a 25-row screen start at 25 - 6 -
  // 2 = 17.
  if (row + rows + 2 > screenRows) row = std::max(0, screenRows - rows - 2);
  return Rect{row, col, rows + 2, cols};
}

void MenuTracker::Draw(Screen& screen, const ColorScheme& scheme) const {
  if (!open()) return;
  const Rect bar = form_->MenuBarRect();
  for (const auto& slot : form_->menuBar.Layout()) {
    if (slot.item != sel_[0] || bar.rows == 0) continue;
    const MenuItem& item = Selected(0);
    Painter p(screen, scheme, bar.row, bar.col, bar);
    const std::uint8_t text = item.enabled ? scheme.Attr(kMenuSelectedText, kMenuSelectedBack)
                                           : MakeAttr(kDisabledText, scheme.Get(kMenuSelectedBack));
    p.Fill(0, slot.col, 1, slot.width, ' ', text);
    p.PutCaption(0, slot.col + 1, item.caption, text,
                 item.enabled ? scheme.Attr(kMenuAccessText, kMenuSelectedBack) : text);
  }
  // Outer levels first, so that each submenu lies over its parent.
  for (std::size_t level = 1; level < Levels(); ++level) DrawDrop(screen, scheme, level);
}

void MenuTracker::DrawDrop(Screen& screen, const ColorScheme& scheme, std::size_t level) const {
  const Rect r = DropRect(level);
  Painter p(screen, scheme, r.row, r.col, Rect{0, 0, screen.rows(), screen.cols()});
  const std::uint8_t plain = scheme.Attr(kMenuText, kMenuBack);
  p.Fill(0, 0, r.rows, r.cols, ' ', plain);
  p.Box(0, 0, r.rows, r.cols, plain, false);
  const auto& entries = Entries(level);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const MenuItem& e = *entries[i];
    if (!e.visible) continue;
    const int row = 1 + RowOf(level, i);
    if (e.IsSeparator()) {
      p.Fill(row, 1, 1, r.cols - 2, 0xC4, plain);
      // The two end characters replace the frame's sides, so the box has to be drawn before the
      // entries.
      p.PutChar(row, 0, 0xC3, plain);
      p.PutChar(row, r.cols - 1, 0xB4, plain);
      continue;
    }
    const bool lit = i == sel_[level];
    const int back = lit ? kMenuSelectedBack : kMenuBack;
    // The disabled test comes first because a disabled entry can be highlighted too: it keeps the
    // disabled text colour on the selected background.
    const std::uint8_t text = !e.enabled ? MakeAttr(kDisabledText, scheme.Get(back))
                              : lit      ? scheme.Attr(kMenuSelectedText, back)
                                         : plain;
    p.Fill(row, 1, 1, r.cols - 2, ' ', text);
    if (e.checked) p.PutChar(row, 1, 0xFB, text);
    p.PutCaption(row, 2, e.caption, text, e.enabled ? scheme.Attr(kMenuAccessText, back) : text);
    if (e.HasChildren()) p.PutChar(row, r.cols - 3, 0x10, text);
  }
}

}  // namespace korva::tk
