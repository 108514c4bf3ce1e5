/*
 * Carries the results of the cursor arithmetic over to the toolkit's controls, and keeps no state
 * of its own. A page built beforehand is printed into the grid with the bar label laid over it,
 * and the scroll bars are set from the cursor or moved by keys. Button rows are measured and
 * placed with the same width rule, so the two agree.
 */
#include "itemgrid/ui/grid_controls.h"

#include <algorithm>

#include "tk/caption.h"
#include "tk/keys.h"

namespace korva {

namespace {

int ButtonWidth(const tk::CommandButton& button) {
  return static_cast<int>(tk::CaptionText(button.caption).size()) + 2;
}

}  // namespace

int GridRowsIn(const tk::Form& form, int gridTop) {
  const int height = form.height();
  const int rows = height > kRowsBesideGrid ? height - kRowsBesideGrid : height;
  // The inner max keeps the upper limit from falling below the lower one, which std::clamp
  // requires.
  return std::clamp(rows, 1, std::max(1, form.ClientHeight() - gridTop));
}

void DrawGridPage(tk::PictureBox& grid, tk::Label& bar, const GridPage& page) {
  grid.Cls();
  for (const std::string& row : page.rows) grid.PrintLine(row);
  bar.caption = page.bar;
  // A bar below a grid that has shrunk stands on its last row.
  bar.Move(grid.left, grid.top + std::clamp(page.barRow, 0, std::max(grid.height - 1, 0)),
           grid.width, 1);
  grid.currentX = 0;
  // GridWindow's double click takes the bar's row from here, so it must not stay below the last
  // printed row.
  grid.currentY = page.barRow;
}

void SetScrollMax(tk::VScrollBar& scroll, int max) {
  if (scroll.max() != max) scroll.SetMax(max);
}

void FollowFirstRow(tk::VScrollBar& scroll, const GridCursor& cursor, int itemCount,
                    const GridRules& rules) {
  // The maximum goes first so that the new value lies within the range.
  SetScrollMax(scroll, itemCount);
  if (const auto value = ScrollValue(cursor, itemCount, rules)) scroll.SetValue(*value);
}

bool ScrollSideways(tk::HScrollBar& scroll, int keyCode) {
  if (keyCode == tk::key::kRight) {
    if (scroll.value() < scroll.max()) scroll.SetValue(scroll.value() + 1);
    return true;
  }
  if (keyCode == tk::key::kLeft) {
    if (scroll.value() >= scroll.min() + 1) scroll.SetValue(scroll.value() - 1);
    return true;
  }
  return false;
}

int ButtonRowWidth(std::span<tk::CommandButton* const> buttons) {
  // Starts at -1 because each button adds a gap and the last needs none: widths 4 and 6 give -1 +
  // 5 + 7 = 11.
  int width = -1;
  for (const tk::CommandButton* button : buttons) width += ButtonWidth(*button) + 1;
  return std::max(width, 0);
}

int LayOutButtonRows(std::span<tk::CommandButton* const> buttons, int row, int width) {
  int rows = 1;
  int col = 0;
  for (tk::CommandButton* button : buttons) {
    // A button wider than the whole row stays at column 0 instead of leaving an empty row before
    // it.
    if (col + ButtonWidth(*button) > width && col > 0) {
      ++rows;
      col = 0;
    }
    button->Move(col, row + rows - 1, ButtonWidth(*button), 1);
    col += ButtonWidth(*button) + 1;
  }
  return rows;
}

void PlaceIfNormal(tk::Form& form, tk::Rect place) {
  if (form.windowState() != tk::WindowState::Normal) return;
  form.Move(place.col, place.row, place.cols, place.rows);
}

}  // namespace korva
