#include "itemgrid/grid_cursor.h"

#include <gtest/gtest.h>

#include <string>

namespace korva {
namespace {

constexpr int kHome = kGridHome, kEnd = kGridEnd, kUp = kGridUp, kDown = kGridDown,
              kPageUp = kGridPageUp, kPageDown = kGridPageDown;

// A key as the windows take it: the move, the bar normalised, the first row clamped.
GridCursor AfterKey(GridCursor cursor, int keyCode, int count, int rows, const GridRules& rules) {
  // The cursor came in by value, so the case's start is still intact when the second set of rules
  // runs.
  EXPECT_TRUE(MoveCursor(cursor, keyCode, count, rows, rules));
  NormaliseBar(cursor, rows);
  ClampTopItem(cursor, count);
  return cursor;
}

TEST(GridCursorTest, KeysMoveTheBarAndScrollAtTheEdges) {
  struct Case {
    const char* name;
    GridCursor from;
    int key;
    int count;
    int top;  // afterwards
    int bar;
  };
  // All cases use 20 rows. End on 1000 items gives first row 981, as 981 + 19 = 1000. PgDn from
  // {990, 3} would reach item 1013, so the bar keeps row 3 and the first row becomes 1000 - 3 =
  // 997.
  const Case cases[] = {
      {"Home", {500, 7}, kHome, 1000, 1, 0},
      {"End: the last page, the bar on the last row, on the last item",
       {1, 0},
       kEnd,
       1000,
       981,
       19},
      {"End with fewer items than rows: from item 1, the bar below them", {1, 0}, kEnd, 10, 1, 19},
      {"Down on a middle row", {1, 5}, kDown, 1000, 1, 6},
      {"Down on the last row scrolls by one", {1, 19}, kDown, 1000, 2, 19},
      {"Up on the first row scrolls by one", {10, 0}, kUp, 1000, 9, 0},
      {"Up on the first row of the first page stays", {1, 0}, kUp, 1000, 1, 0},
      {"PgDn", {1, 3}, kPageDown, 1000, 21, 3},
      {"PgDn past the end: the bar on the last item", {990, 3}, kPageDown, 1000, 997, 3},
      {"PgUp before the start", {5, 3}, kPageUp, 1000, 1, 3},
      {"Down past the last of few items: an empty row", {1, 2}, kDown, 3, 1, 3},
      {"no items", {0, 0}, kDown, 0, 1, 1},
  };
  for (const Case& c : cases) {
    for (const GridRules rules : {kEstimateGrid, kMaterialsGrid}) {
      SCOPED_TRACE(std::string(c.name) + (rules.endFromLastItem ? " (estimate)" : " (materials)"));
      const GridCursor after = AfterKey(c.from, c.key, c.count, 20, rules);
      EXPECT_EQ(after.topItem, c.top);
      EXPECT_EQ(after.barRow, c.bar);
    }
  }
  GridCursor cursor{1, 0};
  EXPECT_FALSE(MoveCursor(cursor, 'X', 10, 20, kEstimateGrid));
  EXPECT_EQ(cursor.topItem, 1);
}

// The sum is held to 1..count: {8, 5} gives 13, cut to 10, and {-3, 0} is raised to 1. Without
// items the answer is 0, no item's number.
TEST(GridCursorTest, TheCurrentItemIsTheBarsClampedToTheItems) {
  struct Case {
    GridCursor cursor;
    int count;
    int item;
  } cases[] = {{{1, 4}, 10, 5},  {{8, 5}, 10, 10}, {{0, 0}, 10, 1},
               {{-3, 0}, 10, 1}, {{1, 0}, 0, 0},   {{1, 2}, 3, 3}};
  for (const Case& c : cases)
    EXPECT_EQ(CurrentItem(c.cursor, c.count), c.item) << c.cursor.topItem << "+" << c.cursor.barRow;
}

// Both calls return whether they moved. The step back from kLastFirstColumn to 99 fixes that limit
// at 100.
TEST(GridCursorTest, HorizontalScrollingStopsAtItsEnds) {
  GridCursor cursor;
  EXPECT_FALSE(ScrollLeft(cursor));
  EXPECT_EQ(cursor.hOffset, 1);
  EXPECT_TRUE(ScrollRight(cursor));
  EXPECT_EQ(cursor.hOffset, 2);
  cursor.hOffset = kLastFirstColumn;
  EXPECT_FALSE(ScrollRight(cursor));
  EXPECT_TRUE(ScrollLeft(cursor));
  EXPECT_EQ(cursor.hOffset, 99);
}

// The two item windows differ in when the scroll bar follows the first row; the schedule
// follows it as the estimate does.
TEST(GridCursorTest, TheScrollBarFollowsTheFirstRowAsEachWindowHasIt) {
  struct Case {
    int top;
    std::optional<int> estimate;
    std::optional<int> materials;
  } cases[] = {{0, {}, {}}, {1, 1, 1}, {9, 9, 9}, {10, 10, {}}, {11, {}, {}}};
  for (const Case& c : cases) {
    const GridCursor cursor{c.top, 0};
    EXPECT_EQ(ScrollValue(cursor, 10, kEstimateGrid), c.estimate) << c.top;
    EXPECT_EQ(ScrollValue(cursor, 10, kMaterialsGrid), c.materials) << c.top;
    EXPECT_EQ(ScrollValue(cursor, 10, kScheduleGrid), c.estimate) << c.top;
  }
}

// The estimate and the schedule normalise after the keys they act on; the materials window
// after every key but the sideways ones and help, even one it does not know.
TEST(GridCursorTest, WhichKeysNormaliseTheBarInEachWindow) {
  struct Case {
    int key;
    bool editsOrMoves;
    bool estimate;
    bool materials;
  } cases[] = {{kGridDown, true, true, true},    {'X', false, false, true},
               {kGridLeft, false, false, false}, {kGridRight, false, false, false},
               {kGridHelp, false, false, false}, {'T', false, false, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(NormalisesAfter(c.key, c.editsOrMoves, kEstimateGrid), c.estimate) << c.key;
    EXPECT_EQ(NormalisesAfter(c.key, c.editsOrMoves, kMaterialsGrid), c.materials) << c.key;
    EXPECT_EQ(NormalisesAfter(c.key, c.editsOrMoves, kScheduleGrid), c.estimate) << c.key;
  }
}

// The estimate takes a click only where the bar is or a list stands in the grid's place, and
// follows its horizontal scroll bar only where lines are shown; the materials window and the
// schedule take both in every view.
TEST(GridCursorTest, WhereAClickAndTheSidewaysScrollActInEachWindow) {
  struct Case {
    GridShows shows;
    bool estimateClick;
    bool estimateSideways;
  } cases[] = {{GridShows::kDetails, false, false},
               {GridShows::kLines, false, true},
               {GridShows::kItems, true, true},
               {GridShows::kList, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shows));
    EXPECT_EQ(ClickMovesBar(c.shows, kEstimateGrid), c.estimateClick);
    EXPECT_EQ(FollowsSideways(c.shows, kEstimateGrid), c.estimateSideways);
    for (const GridRules rules : {kMaterialsGrid, kScheduleGrid}) {
      EXPECT_TRUE(ClickMovesBar(c.shows, rules));
      EXPECT_TRUE(FollowsSideways(c.shows, rules));
    }
  }
}

TEST(GridCursorTest, RowsAndTheBarShowTheVisibleColumns) {
  EXPECT_EQ(VisiblePart("abcdef", 1, 4), "abcd");
  EXPECT_EQ(VisiblePart("abcdef", 3, 6), "cdef  ");  // a short line is blanked to the right
  EXPECT_EQ(VisiblePart("abc", 100, 3), "   ");
  EXPECT_EQ(VisiblePart(std::string(300, 'x'), 100, 2), "xx");
  // The marker replaces the first visible column: from column 2 the text would be bcde, so the bar
  // shows the marker and cde. The literal is split because c, d and e are hex digits and would
  // join the \x10 escape.
  EXPECT_EQ(BarText(std::string_view("abcdef"), 2, 4),
            "\x10"
            "cde");
  // An empty row gets '>', while an item scrolled out of sight keeps the \x10 marker.
  EXPECT_EQ(BarText(std::nullopt, 1, 4), ">   ");
  EXPECT_EQ(BarText(std::string_view("ab"), 5, 3), "\x10  ");
}

}  // namespace
}  // namespace korva
