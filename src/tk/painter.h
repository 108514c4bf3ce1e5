// Drawing into a clipped part of the screen, in coordinates relative to an origin.
#pragma once

#include <cstdint>
#include <string_view>

#include "tk/screen.h"

namespace korva::tk {

struct Rect {
  int row = 0;
  int col = 0;
  int rows = 0;
  int cols = 0;
  bool Contains(int r, int c) const {
    return r >= row && r < row + rows && c >= col && c < col + cols;
  }
  Rect Intersect(const Rect& o) const;
  bool Empty() const { return rows <= 0 || cols <= 0; }
  bool operator==(const Rect&) const = default;
};

class ColorScheme;

class Painter {
 public:
  // Draws at (originRow + row, originCol + col), never outside `clip` (screen coordinates).
  Painter(Screen& screen, const ColorScheme& scheme, int originRow, int originCol, Rect clip)
      : screen_(screen),
        scheme_(scheme),
        originRow_(originRow),
        originCol_(originCol),
        clip_(clip) {}

  void Put(int row, int col, std::string_view text, std::uint8_t attr);
  // Inline: the windows are drawn cell by cell on every frame.
  void PutChar(int row, int col, std::uint8_t ch, std::uint8_t attr) {
    const int r = originRow_ + row;
    const int c = originCol_ + col;
    if (clip_.Contains(r, c) && screen_.Contains(r, c)) screen_.at(r, c) = Cell{ch, attr};
  }
  void Fill(int row, int col, int rows, int cols, std::uint8_t ch, std::uint8_t attr);
  // `count` cells from (row, col) on, as far as the clip lets them.
  void PutCells(int row, int col, const Cell* cells, int count);
  // Text with one "&" marking its access letter, which gets `accessAttr`; "&&" is a plain "&".
  void PutCaption(int row, int col, std::string_view caption, std::uint8_t attr,
                  std::uint8_t accessAttr);
  // Single (double = false) or double line box.
  void Box(int row, int col, int rows, int cols, std::uint8_t attr, bool doubleLine);

  // A painter for a part of this one: origin moved by (row, col), clip narrowed to it.
  Painter Sub(int row, int col, int rows, int cols) const;
  // A painter that may draw anywhere on the screen (drop-down lists above other windows).
  Painter Unclipped(int row, int col) const;

  const ColorScheme& scheme() const { return scheme_; }
  int originRow() const { return originRow_; }
  int originCol() const { return originCol_; }

 private:
  Screen& screen_;
  const ColorScheme& scheme_;
  int originRow_;
  int originCol_;
  Rect clip_;
};

}  // namespace korva::tk
