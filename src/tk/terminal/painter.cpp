#include "tk/terminal/painter.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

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

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // nothing more can be done for a terminal that takes no output
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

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

void TerminalPainter::Draw(const Screen& screen, int terminalRows) {
  WriteAll(outputFd_, writer_.Frame(screen, terminalRows));
  last_ = screen;
  terminalRows_ = terminalRows;
}

void TerminalPainter::Redraw() {
  if (!last_) return;
  const Screen shown = *last_;
  Draw(shown, terminalRows_);
}

}  // namespace korva::tk::terminal
