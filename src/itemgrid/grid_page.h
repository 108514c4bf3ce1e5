// The page an item window's grid shows: its rows cut to the visible columns, and the bar.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "itemgrid/grid_cursor.h"

namespace korva {

struct GridPage {
  std::vector<std::string> rows;  // gridRows of them, blank below the last item
  std::string bar;                // the bar's text, cut to the visible columns
  int barRow = 0;
};

// The text of item i (1..count) before it is cut to the visible columns.
using LineOf = std::function<std::string(int)>;

// The bar is kept on the grid and the first row brought back among the items first
// (KeepBarOnGrid, ClampTopItem).
GridPage BuildGridPage(GridCursor& cursor, int itemCount, int gridRows, int gridCols,
                       const LineOf& lineOf);

}  // namespace korva
