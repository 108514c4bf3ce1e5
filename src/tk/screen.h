// A grid of code-page-437 cells with colour attributes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/screen_control.h"

namespace korva::tk {

// The program's screen: always 80 columns; 25 rows unless the program asks for 43 or 50.
inline constexpr int kScreenCols = kScreenColumns;
inline constexpr int kDefaultRows = 25;

// Attribute byte: foreground in the low nibble, background in the high nibble, PC colours
// 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey, 8..15 bright.
constexpr std::uint8_t MakeAttr(int foreground, int background) {
  return static_cast<std::uint8_t>((foreground & 15) | ((background & 15) << 4));
}

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = MakeAttr(7, 0);
  bool operator==(const Cell&) const = default;
};

// A cell of the screen by its row and column, from the top left corner.
struct CellPos {
  int row = 0;
  int col = 0;
  bool operator==(const CellPos&) const = default;
};

class Screen {
 public:
  explicit Screen(int rows = kDefaultRows, int cols = kScreenCols) { Resize(rows, cols); }

  void Resize(int rows, int cols) {
    rows_ = rows;
    cols_ = cols;
    cells_.assign(static_cast<std::size_t>(rows * cols), Cell{});
  }
  int rows() const { return rows_; }
  int cols() const { return cols_; }
  bool Contains(int row, int col) const {
    return row >= 0 && row < rows_ && col >= 0 && col < cols_;
  }
  Cell& at(int row, int col) { return cells_[static_cast<std::size_t>(row * cols_ + col)]; }
  const Cell& at(int row, int col) const {
    return cells_[static_cast<std::size_t>(row * cols_ + col)];
  }
  void Fill(Cell cell) { cells_.assign(cells_.size(), cell); }
  // Writes a text from (row, col), clipped at the edges.
  void Put(int row, int col, std::string_view text, std::uint8_t attr) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const int c = col + static_cast<int>(i);
      if (Contains(row, c)) at(row, c) = Cell{static_cast<std::uint8_t>(text[i]), attr};
    }
  }
  // One row as code-page-437 text.
  std::string RowText(int row) const {
    std::string text;
    for (int c = 0; c < cols_; ++c) text.push_back(static_cast<char>(at(row, c).ch));
    return text;
  }
  bool operator==(const Screen&) const = default;

  // Where the terminal shows its text cursor: at the caret of the field being typed into;
  // none hides it.
  std::optional<CellPos> cursor;

 private:
  int rows_ = 0;
  int cols_ = 0;
  std::vector<Cell> cells_;
};

}  // namespace korva::tk
