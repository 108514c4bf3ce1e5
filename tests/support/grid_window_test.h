// What the tests of the item windows (the estimate's and the materials database's) stand in
// besides WindowTest: an empty estimate table of 1000 lines and "Windows automatically
// re-sized" on; and the grid read back by its rows, its bar and the items they show.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "estimate/estimate_doc.h"
#include "itemgrid/ui/grid_window.h"
#include "support/window_test.h"
#include "tk/tk_harness.h"

namespace korva::testing {

class GridWindowTest : public WindowTest {
 protected:
  GridWindowTest() {
    SizeEstimateTable(ws.estimate, 1001);
    ResetToEmptyEstimate(ws.estimate);
    ws.settings.windowsResized = 1;
  }

  // A key on the grid as the toolkit hands it over, KeyDown then KeyUp, with no queue between.
  static void SendKeyToGrid(GridWindow& window, int keyCode) {
    int key = keyCode;
    window.Picture1_KeyDown(key, 0);
    window.Picture1_KeyUp(key, 0);
  }
  // The grid row the bar stands on.
  static int BarRowOf(const GridWindow& window) {
    return window.ScrollBar.top - window.Picture1.top;
  }
  // The number of the "Item NNN" that starts at column `at` of a row, 0 for none.
  static int ItemNumberAt(const std::string& text, std::size_t at) {
    return text.size() > at + 8 && text.compare(at, 5, "Item ") == 0
               ? std::stoi(text.substr(at + 5, 3))
               : 0;
  }
  // A key on the grid and where it leaves the grid: the item on the first row, the bar's row
  // and the vertical scroll bar's value.
  struct GridStep {
    const char* name;
    int key;
    int top;
    int bar;
    int scroll;
  };
  // Takes the steps in turn; the items are read by their "Item NNN" at column `itemAt`.
  static void CheckGridSteps(GridWindow& window, std::size_t itemAt,
                             std::span<const GridStep> steps) {
    for (const GridStep& s : steps) {
      SCOPED_TRACE(s.name);
      SendKeyToGrid(window, s.key);
      EXPECT_EQ(ItemNumberAt(window.Picture1.RowText(0), itemAt), s.top);
      EXPECT_EQ(BarRowOf(window), s.bar);
      EXPECT_EQ(ItemNumberAt(window.ScrollBar.caption, itemAt), s.top + s.bar);
      EXPECT_EQ(window.VScroll1.value(), s.scroll);
    }
  }
  // On a list of 100 items or more shown from the first: a click on row 4 puts the bar on
  // item 5, and the scroll bar at 50 brings item 50 to the first row, the bar keeping its row.
  static void CheckClickThenScroll(GridWindow& window, std::size_t itemAt) {
    window.Picture1_MouseDown(1, 0, 4, 10);
    EXPECT_EQ(BarRowOf(window), 4);
    EXPECT_EQ(ItemNumberAt(window.ScrollBar.caption, itemAt), 5);
    window.VScroll1.SetValue(50);
    EXPECT_EQ(ItemNumberAt(window.Picture1.RowText(0), itemAt), 50);
    EXPECT_EQ(ItemNumberAt(window.ScrollBar.caption, itemAt), 54);
  }
  // Answers the next box with `keys` once it is up, keeping what it showed.
  void Answer(std::string& seen, const std::string& keys) {
    user.WhenIdle([this, &seen, keys](tk::testing::ScriptedUser& u) {
      seen = Screen();
      u.QueueText(keys);
    });
  }
};

}  // namespace korva::testing
