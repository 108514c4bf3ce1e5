// The search order of the item windows and the page their grid shows.
#include "itemgrid/grid_search.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "itemgrid/grid_page.h"

namespace korva {
namespace {

// The items a search looks at, in order, until `hit` matches.
std::vector<int> Visited(int current, int count, std::set<int> hits, std::optional<int>& found) {
  std::vector<int> visited;
  found = SearchFromNext(current, count, [&](int k) {
    visited.push_back(k);
    return hits.count(k) != 0;
  });
  return visited;
}

TEST(GridSearchTest, FromTheNextItemRoundToTheCurrentOneLast) {
  std::optional<int> found;
  EXPECT_EQ(Visited(3, 5, {}, found), (std::vector<int>{4, 5, 1, 2, 3}));
  EXPECT_FALSE(found);
  EXPECT_EQ(Visited(5, 5, {}, found), (std::vector<int>{1, 2, 3, 4, 5}))
      << "from the last item: each once";
  EXPECT_EQ(Visited(3, 5, {2, 5}, found), (std::vector<int>{4, 5}));
  EXPECT_EQ(found, 5);
  EXPECT_EQ(Visited(3, 5, {3}, found), (std::vector<int>{4, 5, 1, 2, 3}));
  EXPECT_EQ(found, 3) << "the current item itself, last";
  EXPECT_TRUE(Visited(0, 0, {}, found).empty());
}

TEST(GridSearchTest, APageShowsTheItemsFromTheFirstRowAndTheBarOnItsRow) {
  const LineOf line = [](int i) { return "line " + std::to_string(i); };
  GridCursor cursor{2, 1};
  GridPage page = BuildGridPage(cursor, 3, 4, 8, line);
  EXPECT_EQ(page.rows, (std::vector<std::string>{"line 2  ", "line 3  ", "        ", "        "}));
  EXPECT_EQ(page.bar, "\x10ine 3  ");
  EXPECT_EQ(page.barRow, 1);

  cursor = GridCursor{1, 3};  // below the last item: an empty row
  page = BuildGridPage(cursor, 3, 4, 8, line);
  EXPECT_EQ(page.bar, ">       ");
  cursor = GridCursor{9, 2};  // beyond the end: the first row comes back
  page = BuildGridPage(cursor, 3, 4, 8, line);
  EXPECT_EQ(cursor.topItem, 1);
  EXPECT_EQ(page.rows[0], "line 1  ");
  EXPECT_EQ(page.bar, "\x10ine 3  ");

  // A grid that shrank under the bar: the bar comes up to its last row, on the same item.
  cursor = GridCursor{2, 6};
  page = BuildGridPage(cursor, 20, 4, 8, line);
  EXPECT_EQ(cursor.topItem, 5);
  EXPECT_EQ(page.barRow, 3);
  EXPECT_EQ(page.bar, "\x10ine 8  ");
}

}  // namespace
}  // namespace korva
