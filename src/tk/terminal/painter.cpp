#include "tk/terminal/painter.h"

#include <curses.h>

#include <algorithm>
#include <string>
#include <vector>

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

namespace {

// A paragraph of the notice: each phrase stays on one line where the width allows.
using Paragraph = std::vector<std::string>;

struct Wrapped {
  std::vector<std::string> lines;
  bool cut = false;  // a word was wider than the line
};

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

// Packs `pieces` onto lines of at most `width` after `line`, the one being filled, one space
// between them; a piece too wide for a line of its own is broken into its words when
// `split`, else cut.
void Pack(const std::vector<std::string>& pieces, std::size_t width, Wrapped& out,
          std::string& line, bool split) {
  for (const std::string& piece : pieces) {
    if (!line.empty() && line.size() + 1 + piece.size() <= width) {
      line += " " + piece;
      continue;
    }
    if (piece.size() <= width) {
      if (!line.empty()) out.lines.push_back(line);
      line = piece;
      continue;
    }
    if (split) {
      Pack(Words(piece), width, out, line, false);
      continue;
    }
    if (!line.empty()) out.lines.push_back(line);
    out.lines.push_back(piece.substr(0, width));
    line.clear();
    out.cut = true;
  }
}

Wrapped Wrap(const std::vector<Paragraph>& paragraphs, std::size_t width) {
  Wrapped out;
  for (const Paragraph& paragraph : paragraphs) {
    std::string line;
    Pack(paragraph, width, out, line, true);
    if (!line.empty() || paragraph.empty()) out.lines.push_back(line);
  }
  return out;
}

std::string Size(int cols, int rows) {
  return std::to_string(cols) + " x " + std::to_string(rows);
}

}  // namespace

Screen SmallTerminalNotice(int rows, int cols, int needRows, int needCols) {
  Screen notice(std::max(rows, 1), std::max(cols, 1));
  const std::string need = Size(needCols, needRows);
  const std::string have = Size(cols, rows);
  // From the full notice down to the bare size needed, the first that fits whole is shown;
  // where none does, nothing (a word cut short would say something else).
  const std::vector<std::vector<Paragraph>> forms = {
      {{"KORVA needs a terminal of", "at least " + need + " characters."},
       {"This one has " + have + "."},
       {},
       {"Please enlarge the window."}},
      {{"KORVA needs a terminal of", "at least " + need + " characters."},
       {"This one has " + have + "."},
       {"Please enlarge the window."}},
      {{"KORVA needs", need + "."}, {"This one is", have + "."}, {"Please enlarge it."}},
      {{"KORVA needs", need + "."}},
      {{need}},
      {{std::to_string(needCols) + "x" + std::to_string(needRows)}},
  };
  const auto width = static_cast<std::size_t>(notice.cols());
  for (const auto& form : forms) {
    const Wrapped text = Wrap(form, width);
    const int count = static_cast<int>(text.lines.size());
    if (text.cut || count > notice.rows()) continue;
    const int top = (notice.rows() - count) / 2;
    for (int i = 0; i < count; ++i) {
      const std::string& line = text.lines[static_cast<std::size_t>(i)];
      const int col = (notice.cols() - static_cast<int>(line.size())) / 2;
      notice.Put(top + i, col, line, MakeAttr(7, 0));
    }
    break;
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
  // A cursor that goes away is hidden before the cells go out; one that comes is shown once
  // they are out and it stands in its place.
  if (!screen.cursor) ShowCursor(false);
  for (const CellPos& pos : ChangedCells(last_, screen)) {
    DrawCell(pos.row, pos.col, screen.at(pos.row, pos.col));
  }
  // Unless told to leave it, curses moves the terminal's cursor to the window's own at the end
  // of the refresh; drawing the cells has moved that, so it is set last.
  leaveok(stdscr, screen.cursor ? FALSE : TRUE);
  if (screen.cursor) move(screen.cursor->row, screen.cursor->col);
  refresh();
  if (screen.cursor) ShowCursor(true);
  last_ = screen;
  repaint_ = false;
}

void TerminalPainter::ShowCursor(bool shown) {
  if (cursorShown_ == shown) return;
  curs_set(shown ? 1 : 0);
  cursorShown_ = shown;
}

void TerminalPainter::Redraw() {
  if (!last_) return;
  const Screen shown = *last_;
  Draw(shown);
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
