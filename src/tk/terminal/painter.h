// Brings the terminal up to date with a Screen of code-page-437 cells, sending only what
// changed since the last one drawn.
#pragma once

#include <optional>
#include <vector>

#include "tk/screen.h"
#include "tk/terminal/colors.h"
#include "tk/terminal/frame_writer.h"

namespace korva::tk::terminal {

// The cells of `after` that differ from `before`; all of them when there is no `before` or
// its size differs.
std::vector<CellPos> ChangedCells(const std::optional<Screen>& before, const Screen& after);

// What a terminal of `rows` by `cols` shows instead of a program that needs `needRows` by
// `needCols`: the needed and the present size, centred, wrapped between words and said more
// briefly as far as the terminal is small; at the least, the size needed.
Screen SmallTerminalNotice(int rows, int cols, int needRows, int needCols);

// The toolkit's own comparison decides what goes to the terminal (see FrameWriter) and
// writes it in one go; handing curses the changed runs instead would have it compare every
// frame a second time and end each with an attribute reset.
class TerminalPainter {
 public:
  TerminalPainter(ColorMode mode, int pairLimit, int outputFd)
      : writer_(TermCaps::FromTerminfo(), mode, pairLimit), outputFd_(outputFd) {}

  // Draws what changed, puts the text cursor where the screen has it (shown there, or
  // hidden), all in one write. `terminalRows` is the terminal's height.
  void Draw(const Screen& screen, int terminalRows);
  // The terminal's contents are unknown (resized, or handed to another program): the next
  // Draw repaints every cell and sets the cursor shown or hidden again.
  void Invalidate() { writer_.Invalidate(); }
  // Draws the last screen again, as far as it is due (every cell after Invalidate).
  void Redraw();

 private:
  FrameWriter writer_;
  int outputFd_;
  std::optional<Screen> last_;
  int terminalRows_ = 0;
};

}  // namespace korva::tk::terminal
