/*
 * Keeps a grid of coloured characters that Cls and Print change and Draw copies to the screen. The
 * control's width and height can be changed directly, so the writing methods call Fit first, and
 * the reading ones check against both the stored and the present size. Each change of the cells
 * raises revision_, which tells Draw that its prepared copy in drawn_ is out of date.
 */
#include "tk/picture_box.h"

#include <algorithm>
#include <vector>

#include "tk/colors.h"

namespace korva::tk {

namespace {
std::int8_t Colour(int pc) {
  // Any negative colour becomes -1, the mark for the scheme's colour; others keep their low four
  // bits, so 17 is stored as 1.
  return static_cast<std::int8_t>(pc < 0 ? -1 : pc & 15);
}
}  // namespace

PictureBox::PictureBox(std::string name, int index) : Control(std::move(name), index) {
  width = 20;
  height = 5;
}

int PictureBox::Rows() const {
  // Never negative: a bordered control of height 1 has 0 rows, not -1, which matters where the
  // size is turned into an unsigned count.
  return std::max(0, height - (border ? 2 : 0));
}
int PictureBox::Cols() const {
  return std::max(0, width - (border ? 2 : 0));
}

void PictureBox::Resize(int newWidth, int newHeight) {
  width = newWidth;
  height = newHeight;
  Fit();
}

void PictureBox::Fit() {
  const int rows = Rows();
  const int cols = Cols();
  if (rows == gridRows_ && cols == gridCols_) return;
  std::vector<GridCell> cells(static_cast<std::size_t>(rows * cols));
  for (int r = 0; r < std::min(rows, gridRows_); ++r) {
    for (int c = 0; c < std::min(cols, gridCols_); ++c) {
      // Old and new rows differ in length, so each side is indexed with its own width: going from
      // 20 to 30 columns, the cell at row 1, column 0 moves from index 20 to index 30.
      cells[static_cast<std::size_t>(r * cols + c)] =
          cells_[static_cast<std::size_t>(r * gridCols_ + c)];
    }
  }
  cells_ = std::move(cells);
  ++revision_;
  // The stored size changes only after the copy, which still needs the old one to find its cells.
  gridRows_ = rows;
  gridCols_ = cols;
}

const PictureBox::GridCell* PictureBox::CellAt(int row, int col) const {
  if (row < 0 || col < 0 || row >= gridRows_ || col >= gridCols_) return nullptr;
  if (row >= Rows() || col >= Cols()) return nullptr;  // the control shrank since
  return &cells_[static_cast<std::size_t>(row * gridCols_ + col)];
}

void PictureBox::Cls() {
  Fit();
  std::fill(cells_.begin(), cells_.end(), GridCell{' ', Colour(foreColor), Colour(backColor)});
  ++revision_;
  currentX = 0;
  currentY = 0;
}

void PictureBox::Print(std::string_view text) {
  Fit();
  if (currentY >= 0 && currentY < gridRows_) {
    ++revision_;
    const std::int8_t fore = Colour(foreColor);
    const std::int8_t back = Colour(backColor);
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Computed in long long so that a large currentX cannot overflow. Text starting left of the
      // grid loses its first characters: "abc" printed at -2 leaves only "c", in column 0.
      const long long col = static_cast<long long>(currentX) + static_cast<long long>(i);
      if (col < 0) continue;
      if (col >= gridCols_) break;
      cells_[static_cast<std::size_t>(currentY * gridCols_ + col)] =
          GridCell{static_cast<std::uint8_t>(text[i]), fore, back};
    }
  }
  // The position moves by the full length even when the text was cut or its row lies outside the
  // grid.
  currentX += static_cast<int>(text.size());
}

void PictureBox::PrintLine(std::string_view text) {
  Print(text);
  currentX = 0;
  ++currentY;
}

std::uint8_t PictureBox::CharAt(int row, int col) const {
  const GridCell* cell = CellAt(row, col);
  return cell != nullptr ? cell->ch : ' ';
}

std::string PictureBox::RowText(int row) const {
  std::string text;
  if (row < 0 || row >= Rows()) return text;
  for (int c = 0; c < Cols(); ++c) text.push_back(static_cast<char>(CharAt(row, c)));
  return text;
}

void PictureBox::Draw(Painter& painter) const {
  const ColorScheme& scheme = painter.scheme();
  const int fieldText = scheme.Get(kFieldText);
  const int fieldBack = scheme.Get(kFieldBack);
  const int inset = border ? 1 : 0;
  if (border) painter.Box(0, 0, height, width, MakeAttr(fieldText, fieldBack), false);
  Painter grid = painter.Sub(inset, inset, Rows(), Cols());
  const int rows = Rows();
  const int cols = Cols();
  // Holds everything the prepared cells depend on. Anything new that affects their look must be
  // added to Drawn, or Draw would go on showing the old picture. The default revision of -1 makes
  // the first Draw prepare them.
  const Drawn from{revision_, enabled, fieldText, fieldBack, rows, cols};
  if (!(from == drawnFrom_)) {
    drawn_.resize(static_cast<std::size_t>(rows * cols));
    const GridCell blank;
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) {
        // Cells the grid has not been fitted to yet show blank.
        const bool held = r < gridRows_ && c < gridCols_;
        const GridCell& shown = held ? cells_[static_cast<std::size_t>(r * gridCols_ + c)] : blank;
        // The scheme's colours are put in here and not when printing, so text printed with -1
        // follows a later change of scheme.
        const int fore = shown.fore < 0 ? fieldText : shown.fore;
        const int back = shown.back < 0 ? fieldBack : shown.back;
        drawn_[static_cast<std::size_t>(r * cols + c)] =
            Cell{shown.ch, MakeAttr(enabled ? fore : kDisabledText, back)};
      }
    }
    drawnFrom_ = from;
  }
  for (int r = 0; r < rows; ++r) grid.PutCells(r, 0, drawn_.data() + r * cols, cols);
}

bool PictureBox::HandleMouse(const MouseEvent& mouse, int /*row*/, int /*col*/) {
  if (!enabled) return false;
  // The second press of a double click gives DblClick (fired by the toolkit), not Click.
  if (mouse.kind == MouseEvent::Kind::Down) FireClick();
  return mouse.kind == MouseEvent::Kind::Down || mouse.kind == MouseEvent::Kind::DoubleClick;
}

}  // namespace korva::tk
