/*
 * Turns the cursor and the items into the text of one screenful, correcting the caller's own
 * cursor on the way.
 */
#include "itemgrid/grid_page.h"

#include <algorithm>

namespace korva {

GridPage BuildGridPage(GridCursor& cursor, int itemCount, int gridRows, int gridCols,
                       const LineOf& lineOf) {
  KeepBarOnGrid(cursor, gridRows);
  ClampTopItem(cursor, itemCount);
  GridPage page;
  // With 12 items, topItem 8 and 10 rows this is 12: five rows are filled and the resize below
  // adds five blank ones.
  const int last = std::min(itemCount, cursor.topItem + gridRows - 1);
  for (int i = cursor.topItem; i <= last; ++i)
    page.rows.push_back(VisiblePart(lineOf(i), cursor.hOffset, gridCols));
  page.rows.resize(static_cast<std::size_t>(std::max(gridRows, 0)),
                   std::string(static_cast<std::size_t>(std::max(gridCols, 0)), ' '));
  const int barItem = cursor.topItem + cursor.barRow;
  page.bar = barItem >= 1 && barItem <= itemCount
                 ? BarText(lineOf(barItem), cursor.hOffset, gridCols)
                 : BarText(std::nullopt, cursor.hOffset, gridCols);
  page.barRow = cursor.barRow;
  return page;
}

}  // namespace korva
