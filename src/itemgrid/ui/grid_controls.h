// What the grid windows (the estimate's, the materials database's and the time schedule's) do
// alike with their controls: the grid's size in the window, the page drawn into the grid with the
// bar over it, the scroll bars following the keys, the row of buttons, and the window placed by
// Maximise and Minimise.
#pragma once

#include <span>

#include "itemgrid/grid_cursor.h"
#include "itemgrid/grid_page.h"
#include "tk/command_button.h"
#include "tk/form.h"
#include "tk/label.h"
#include "tk/picture_box.h"
#include "tk/scroll_bar.h"

namespace korva {

// The rows of an item window that are not grid: frame, menu bar, headings, the horizontal
// scroll bar, the buttons and a spacing row.
inline constexpr int kRowsBesideGrid = 8;

// The grid's rows in `form`: all but kRowsBesideGrid of a window higher than that, else the
// window's height; never more than the client area holds below row `gridTop`, at least one.
int GridRowsIn(const tk::Form& form, int gridTop);

// The page's rows printed into the grid from its top; the bar laid over the page's bar row
// (within the grid) with the bar's text; the print position left on that row.
void DrawGridPage(tk::PictureBox& grid, tk::Label& bar, const GridPage& page);

// The vertical scroll bar's maximum set to `max` when it differs (a lower maximum pulls the
// value in and fires its change).
void SetScrollMax(tk::VScrollBar& scroll, int max);
// After a key on the grid: the scroll bar reaches every item and follows the first row when
// the rules let it.
void FollowFirstRow(tk::VScrollBar& scroll, const GridCursor& cursor, int itemCount,
                    const GridRules& rules);
// Right and Left: the horizontal scroll bar one column on within its range (its change event
// redraws). False for any other key.
bool ScrollSideways(tk::HScrollBar& scroll, int keyCode);

// The columns the buttons take side by side, as narrow as their captions allow, one apart.
int ButtonRowWidth(std::span<tk::CommandButton* const> buttons);
// The buttons so placed from `row` on; one that would reach past `width` begins the next row.
// Returns the rows taken.
int LayOutButtonRows(std::span<tk::CommandButton* const> buttons, int row, int width);

// Maximise and Minimise: a window in its normal state takes the place given; a minimised or
// maximised one stays as it is.
void PlaceIfNormal(tk::Form& form, tk::Rect place);

}  // namespace korva
