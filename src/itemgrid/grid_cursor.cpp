/*
 * Does the arithmetic of a grid's cursor and cuts lines to the visible columns, without touching a
 * control. Items count from 1 and bar rows from 0, so the bar stands on item topItem + barRow.
 * MoveCursor may leave the cursor out of range; NormaliseBar, KeepBarOnGrid and ClampTopItem bring
 * it back before a page is drawn.
 */
#include "itemgrid/grid_cursor.h"

#include <algorithm>

namespace korva {

namespace {

std::string Padded(std::string_view line) {
  std::string padded(line);
  padded.append(kPaddingWidth, ' ');
  return padded;
}

}  // namespace

bool MoveCursor(GridCursor& cursor, int keyCode, int itemCount, int gridRows,
                const GridRules& rules) {
  switch (keyCode) {
    case kGridHome:
      cursor.topItem = 1;
      cursor.barRow = 0;
      return true;
    case kGridEnd:
      // With 50 items and 10 rows this gives 50 or 40, with the bar on row 10. NormaliseBar makes
      // that 51 or 41 with the bar on row 9, and ClampTopItem then brings both to 41, so item 50
      // is on the last row.
      cursor.topItem = rules.endFromLastItem ? itemCount : itemCount - gridRows;
      cursor.barRow = gridRows;
      return true;
    case kGridUp:
      --cursor.barRow;
      return true;
    case kGridDown:
      ++cursor.barRow;
      return true;
    case kGridPageUp:
      cursor.topItem -= gridRows;
      return true;
    case kGridPageDown:
      cursor.topItem += gridRows;
      return true;
    default:
      return false;
  }
}

bool NormalisesAfter(int keyCode, bool editsOrMoves, const GridRules& rules) {
  if (!rules.normaliseAfterEveryKey) return editsOrMoves;
  return keyCode != kGridLeft && keyCode != kGridRight && keyCode != kGridHelp;
}

bool ClickMovesBar(GridShows shows, const GridRules& rules) {
  return rules.clicksAndSidewaysInEveryView ||
         (shows != GridShows::kDetails && shows != GridShows::kLines);
}

bool FollowsSideways(GridShows shows, const GridRules& rules) {
  return rules.clicksAndSidewaysInEveryView || shows == GridShows::kLines ||
         shows == GridShows::kItems;
}

// Scrolls by one line however far the bar is off, which suits the single steps of Up and Down.
void NormaliseBar(GridCursor& cursor, int gridRows) {
  if (cursor.barRow >= gridRows) {
    ++cursor.topItem;
    cursor.barRow = gridRows - 1;
  } else if (cursor.barRow < 0) {
    --cursor.topItem;
    cursor.barRow = 0;
  }
}

void KeepBarOnGrid(GridCursor& cursor, int gridRows) {
  if (gridRows < 1 || cursor.barRow < gridRows) return;
  // If 10 rows shrink to 6 with topItem 5 and barRow 8, the result is 8 and 5: still item 13.
  cursor.topItem += cursor.barRow - (gridRows - 1);
  cursor.barRow = gridRows - 1;
}

void ClampTopItem(GridCursor& cursor, int itemCount) {
  // This can go below 1 when the items do not fill the grid, so the lower limit is applied after
  // it: 3 items with the bar on row 5 give -2, then 1.
  if (cursor.barRow + cursor.topItem > itemCount) cursor.topItem = itemCount - cursor.barRow;
  if (cursor.topItem > itemCount) {
    cursor.topItem = itemCount;
  } else if (cursor.topItem < 1) {
    cursor.topItem = 1;
  }
}

int CurrentItem(const GridCursor& cursor, int itemCount) {
  int item = cursor.topItem + cursor.barRow;
  if (item <= 0) item = 1;
  // Comes after the lower limit so that an empty grid gives 0 and not 1.
  if (item > itemCount) item = itemCount;
  return item;
}

bool ScrollRight(GridCursor& cursor) {
  if (cursor.hOffset >= kLastFirstColumn) return false;
  ++cursor.hOffset;
  return true;
}

bool ScrollLeft(GridCursor& cursor) {
  if (cursor.hOffset < kFirstColumn + 1) return false;
  --cursor.hOffset;
  return true;
}

std::optional<int> ScrollValue(const GridCursor& cursor, int itemCount, const GridRules& rules) {
  const bool follows = rules.scrollValueAtLastItem
                           ? cursor.topItem >= 1 && cursor.topItem <= itemCount
                           : cursor.topItem > 0 && cursor.topItem < itemCount;
  return follows ? std::optional<int>(cursor.topItem) : std::nullopt;
}

std::string VisiblePart(std::string_view line, int hOffset, int width) {
  const std::string padded = Padded(line);
  // Columns count from 1 and string positions from 0; the lower limit keeps the subtraction from
  // wrapping round as an unsigned value.
  const auto from = static_cast<std::size_t>(std::max(hOffset, kFirstColumn) - 1);
  std::string part = from < padded.size() ? padded.substr(from) : std::string();
  part.resize(static_cast<std::size_t>(std::max(width, 0)), ' ');
  return part;
}

std::string BarText(std::optional<std::string_view> line, int hOffset, int width) {
  std::string text = VisiblePart(line.value_or(std::string_view()), hOffset, width);
  // A width of 0 leaves no character to replace.
  if (!text.empty()) text[0] = line ? kBarMark : kEmptyBarMark;
  return text;
}

}  // namespace korva
