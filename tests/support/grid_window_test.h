// What the tests of the item windows (the estimate's and the materials database's) stand in
// besides WindowTest: an empty estimate table of 1000 lines and "Windows automatically
// re-sized" on; and the grid read back by its rows, its bar and the items they show.
#pragma once

#include <cstddef>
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
  // Answers the next box with `keys` once it is up, keeping what it showed.
  void Answer(std::string& seen, const std::string& keys) {
    user.WhenIdle([this, &seen, keys](tk::testing::ScriptedUser& u) {
      seen = Screen();
      u.QueueText(keys);
    });
  }
};

}  // namespace korva::testing
