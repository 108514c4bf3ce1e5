#include "tk/terminal/painter.h"

#include <curses.h>

#include <algorithm>
#include <string>

#include "core/cp437.h"

namespace korva::tk::terminal {

std::vector<CellPos> ChangedCells(const std::optional<Screen>& before, const Screen& after) {
  const bool all = !before || before->rows() != after.rows() || before->cols() != after.cols();
  std::vector<CellPos> cells;
  for (int row = 0; row < after.rows(); ++row) {
    for (int col = 0; col < after.cols(); ++col) {
      if (all || before->at(row, col) != after.at(row, col)) cells.push_back({row, col});
    }
  }
  return cells;
}

Screen SmallTerminalNotice(int rows, int cols, int needRows, int needCols) {
  Screen notice(std::max(rows, 1), std::max(cols, 1));
  const std::string need =
      "at least " + std::to_string(needCols) + " x " + std::to_string(needRows) + " characters.";
  const std::string head = "KORVA needs a terminal of";
  std::vector<std::string> lines;
  if (cols > static_cast<int>(head.size() + need.size())) {
    lines.push_back(head + " " + need);
  } else {
    lines.push_back(head);
    lines.push_back(need);
  }
  lines.push_back("This one has " + std::to_string(cols) + " x " + std::to_string(rows) + ".");
  lines.push_back("");
  lines.push_back("Please enlarge the window.");
  const int top = std::max(0, (notice.rows() - static_cast<int>(lines.size())) / 2);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int col = std::max(0, (notice.cols() - static_cast<int>(lines[i].size())) / 2);
    notice.Put(top + static_cast<int>(i), col, lines[i], MakeAttr(7, 0));
  }
  return notice;
}

void TerminalPainter::Draw(const Screen& screen) {
  const bool full =
      repaint_ || !last_ || last_->rows() != screen.rows() || last_->cols() != screen.cols();
  if (full) {
    // Forget what curses believes is on the terminal too, and blank what the screen
    // does not cover.
    if (repaint_) clearok(curscr, TRUE);
    erase();
    last_.reset();
  }
  for (const CellPos& pos : ChangedCells(last_, screen)) {
    DrawCell(pos.row, pos.col, screen.at(pos.row, pos.col));
  }
  refresh();
  last_ = screen;
  repaint_ = false;
}

void TerminalPainter::DrawCell(int row, int col, const Cell& cell) {
  const DrawStyle style = styles_.For(cell.attr);
  for (const PairDefinition& p : styles_.TakeNewPairs()) {
    init_pair(static_cast<short>(p.pair), static_cast<short>(p.fg), static_cast<short>(p.bg));
  }
  attr_t attrs = A_NORMAL;
  if (style.bold) attrs |= A_BOLD;
  if (style.reverse) attrs |= A_REVERSE;
  const wchar_t text[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), L'\0'};
  cchar_t glyph;
  setcchar(&glyph, text, attrs, static_cast<short>(style.pair), nullptr);
  // The last cell of the terminal cannot move the cursor on and reports an error though
  // it is drawn.
  mvadd_wch(row, col, &glyph);
}

}  // namespace korva::tk::terminal
