/*
 * Draws text, fills, captions and boxes on a shared Screen, in coordinates relative to the
 * painter's origin. Text goes through PutChar, which tests each cell against clip and screen,
 * while Fill and PutCells cut the whole area first and then write without further tests. Sub and
 * Unclipped give painters on the same screen with another origin and clip.
 */
#include "tk/painter.h"

#include <algorithm>

#include "tk/colors.h"

namespace korva::tk {

// Rectangles that do not meet give a size of zero, never a negative one. Columns 5 to 14 with
// columns 10 to 29 give column 10 and min(15, 30) - 10 = 5 columns.
Rect Rect::Intersect(const Rect& o) const {
  const int top = std::max(row, o.row);
  const int lft = std::max(col, o.col);
  const int bottom = std::min(row + rows, o.row + o.rows);
  const int right = std::min(col + cols, o.col + o.cols);
  return Rect{top, lft, std::max(0, bottom - top), std::max(0, right - lft)};
}

void Painter::Put(int row, int col, std::string_view text, std::uint8_t attr) {
  for (std::size_t i = 0; i < text.size(); ++i)
    PutChar(row, col + static_cast<int>(i), static_cast<std::uint8_t>(text[i]), attr);
}

void Painter::Fill(int row, int col, int rows, int cols, std::uint8_t ch, std::uint8_t attr) {
  const Rect area = Rect{originRow_ + row, originCol_ + col, rows, cols}.Intersect(clip_).Intersect(
      Rect{0, 0, screen_.rows(), screen_.cols()});
  if (area.Empty()) return;
  for (int r = area.row; r < area.row + area.rows; ++r)
    std::fill_n(&screen_.at(r, area.col), area.cols, Cell{ch, attr});
}

void Painter::PutCells(int row, int col, const Cell* cells, int count) {
  const int r = originRow_ + row;
  const int c = originCol_ + col;
  const Rect area =
      Rect{r, c, 1, count}.Intersect(clip_).Intersect(Rect{0, 0, screen_.rows(), screen_.cols()});
  if (area.Empty()) return;
  // Where the left edge is cut, the source skips as many cells: a run placed at screen column -2
  // is copied from cells + 2.
  std::copy_n(cells + (area.col - c), area.cols, &screen_.at(r, area.col));
}

void Painter::PutCaption(int row, int col, std::string_view caption, std::uint8_t attr,
                         std::uint8_t accessAttr) {
  bool accessDone = false;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    std::uint8_t a = attr;
    // A mark takes no column, as col moves on only with a drawn character. A lone "&" at the very
    // end is drawn as it is.
    if (caption[i] == '&' && i + 1 < caption.size()) {
      ++i;
      if (caption[i] != '&' && !accessDone) {
        a = accessAttr;
        accessDone = true;
      }
    }
    PutChar(row, col++, static_cast<std::uint8_t>(caption[i]), a);
  }
}

void Painter::Box(int row, int col, int rows, int cols, std::uint8_t attr, bool doubleLine) {
  if (rows < 2 || cols < 2) return;
  const std::uint8_t h = doubleLine ? 0xCD : 0xC4;
  const std::uint8_t v = doubleLine ? 0xBA : 0xB3;
  const int bottom = row + rows - 1;
  const int right = col + cols - 1;
  for (int c = col + 1; c < right; ++c) {
    PutChar(row, c, h, attr);
    PutChar(bottom, c, h, attr);
  }
  for (int r = row + 1; r < bottom; ++r) {
    PutChar(r, col, v, attr);
    PutChar(r, right, v, attr);
  }
  PutChar(row, col, doubleLine ? 0xC9 : 0xDA, attr);
  PutChar(row, right, doubleLine ? 0xBB : 0xBF, attr);
  PutChar(bottom, col, doubleLine ? 0xC8 : 0xC0, attr);
  PutChar(bottom, right, doubleLine ? 0xBC : 0xD9, attr);
}

Painter Painter::Sub(int row, int col, int rows, int cols) const {
  const Rect area{originRow_ + row, originCol_ + col, rows, cols};
  // Cutting with the present clip keeps a nested painter inside its parent, even when the part
  // asked for is larger.
  return Painter(screen_, scheme_, area.row, area.col, clip_.Intersect(area));
}

Painter Painter::Unclipped(int row, int col) const {
  return Painter(screen_, scheme_, originRow_ + row, originCol_ + col,
                 Rect{0, 0, screen_.rows(), screen_.cols()});
}

}  // namespace korva::tk
