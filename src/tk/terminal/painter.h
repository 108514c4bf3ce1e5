// Brings the curses screen up to date with a Screen of code-page-437 cells, sending only
// the cells that changed since the last one drawn.
#pragma once

#include <optional>
#include <vector>

#include "tk/screen.h"
#include "tk/terminal/colors.h"

namespace korva::tk::terminal {

// The cells of `after` that differ from `before`; all of them when there is no `before` or
// its size differs.
std::vector<CellPos> ChangedCells(const std::optional<Screen>& before, const Screen& after);

// What a terminal of `rows` by `cols` shows instead of a program that needs `needRows` by
// `needCols`: the needed and the present size, centred, wrapped between words and said more
// briefly as far as the terminal is small; at the least, the size needed.
Screen SmallTerminalNotice(int rows, int cols, int needRows, int needCols);

class TerminalPainter {
 public:
  TerminalPainter(ColorMode mode, int pairLimit) : styles_(mode, pairLimit) {}

  // Draws what changed, puts the text cursor where the screen has it (shown there, or
  // hidden) and refreshes the terminal once.
  void Draw(const Screen& screen);
  // The terminal's contents are unknown (resized, or handed to another program): the next
  // Draw repaints every cell and sets the cursor shown or hidden again.
  void Invalidate() {
    repaint_ = true;
    cursorShown_.reset();
  }
  // Draws the last screen again, as far as it is due (every cell after Invalidate).
  void Redraw();

 private:
  void DrawCell(int row, int col, const Cell& cell);
  void ShowCursor(bool shown);

  AttrStyles styles_;
  std::optional<Screen> last_;
  bool repaint_ = true;
  std::optional<bool> cursorShown_;  // as last set; unknown until then
};

}  // namespace korva::tk::terminal
