// How the grid windows (the estimate's, the materials database's and the time schedule's)
// move through their grid of lines: which item the first row shows, which row the bar is on,
// and the first column shown. The windows share these rules and differ only where GridRules
// says.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korva {

// The key codes of the keys that move through a grid (the toolkit's key-down codes).
enum GridKey : int {
  kGridPageUp = 33,
  kGridPageDown = 34,
  kGridEnd = 35,
  kGridHome = 36,
  kGridLeft = 37,
  kGridUp = 38,
  kGridRight = 39,
  kGridDown = 40,
  kGridHelp = 112,  // F1
};

struct GridCursor {
  int topItem = 0;  // the item on the grid's first row
  int barRow = 0;   // the bar's row, 0 the first
  int hOffset = 1;  // the first column shown, from 1
};

inline constexpr int kFirstColumn = 1;
inline constexpr int kLastFirstColumn = 100;  // the horizontal scroll bar's maximum
// Every grid line is followed by this many spaces before its visible part is cut out, so
// that a short line is blanked to the right.
inline constexpr int kPaddingWidth = 181;
// The bar's marks in its first visible column: on an item, and on an empty row.
inline constexpr char kBarMark = '\x10';
inline constexpr char kEmptyBarMark = '>';

struct GridRules {
  // End puts the last item on the first row (the estimate) or a grid height above it (the
  // materials database, the schedule); the normalising after it gives both the same last page.
  bool endFromLastItem = true;
  // The scroll bar follows the first row for any item from 1 to the count (the estimate, the
  // schedule), or only strictly between 0 and the count (the materials database).
  bool scrollValueAtLastItem = true;
  // The bar is normalised and the grid redrawn after the keys the window acts on (the
  // estimate, the schedule), or after every key but the sideways ones and help, known or not
  // (the materials database).
  bool normaliseAfterEveryKey = false;
  // A click on the grid and the horizontal scroll bar act only in the views that show lines
  // (the estimate), or in every view (the materials database, the schedule).
  bool clicksAndSidewaysInEveryView = false;
};
inline constexpr GridRules kEstimateGrid{true, true, false, false};
inline constexpr GridRules kMaterialsGrid{false, false, true, true};
inline constexpr GridRules kScheduleGrid{false, true, false, true};

// What a grid window shows in the grid's place.
enum class GridShows {
  kDetails,  // a page of details (the job's, the database's): the keys do nothing there
  kLines,    // lines that scroll without a bar (the estimate's summary)
  kItems,    // the lines with the bar over them
  kList,     // a list in the grid's place (the estimate's section lists)
};
// Whether a click on the grid puts the bar on the row clicked.
bool ClickMovesBar(GridShows shows, const GridRules& rules);
// Whether the grid and its headings follow the horizontal scroll bar.
bool FollowsSideways(GridShows shows, const GridRules& rules);

// Home, End, Up, Down, PgUp and PgDn (toolkit key codes) move the cursor as the keys say,
// before NormaliseBar; false for any other key.
bool MoveCursor(GridCursor& cursor, int keyCode, int itemCount, int gridRows,
                const GridRules& rules);
// Whether NormaliseBar and a redraw follow a key; `editsOrMoves` tells whether it is one of
// the window's keys that edit the items or move the bar (not help, sideways or a window).
bool NormalisesAfter(int keyCode, bool editsOrMoves, const GridRules& rules);
// A bar moved off the grid scrolls it by one line instead.
void NormaliseBar(GridCursor& cursor, int gridRows);
// A bar below the last row of a grid that has shrunk comes up to that row, the grid scrolling
// so that it stays on the same item.
void KeepBarOnGrid(GridCursor& cursor, int gridRows);
// Brings the first row back among the items: the bar's line no further than the last item
// where that can be, the first row between 1 and the count.
void ClampTopItem(GridCursor& cursor, int itemCount);
// The item the bar stands on, clamped to 1..count (0 when there are no items).
int CurrentItem(const GridCursor& cursor, int itemCount);
// Right and Left: the first column shown moves by one within 1..100; false at the edge.
bool ScrollRight(GridCursor& cursor);
bool ScrollLeft(GridCursor& cursor);
// The value the vertical scroll bar takes for the first row, if it follows it now.
std::optional<int> ScrollValue(const GridCursor& cursor, int itemCount, const GridRules& rules);

// What a row shows of `line`: its characters from column `hOffset` on, `width` of them, the
// padding filling what the line lacks.
std::string VisiblePart(std::string_view line, int hOffset, int width);
// The bar's text: the line it stands on (nullopt on an empty row) with its first visible
// character replaced by the bar's mark.
std::string BarText(std::optional<std::string_view> line, int hOffset, int width);

}  // namespace korva
