// A text grid with a print position, which the forms draw their grids on: Cls, then Print
// and PrintLine at (currentY, currentX). Each cell keeps the colours it was printed in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tk/control.h"

namespace korva::tk {

// The grid never acts on keys itself: they are the form's, through onKeyDown, onKeyPress and
// onKeyUp, and printable keys are not taken as access keys while it has the focus. A click
// fires onMouseDown (from the toolkit) and then onClick; a double click fires onDblClick.
// Mouse coordinates are relative to the control: with a border the grid starts at row 1,
// column 1.
class PictureBox : public Control {
 public:
  explicit PictureBox(std::string name, int index = -1);

  bool border = false;  // a single line box round the grid, taking one cell each side
  // The print position: column and row of the grid.
  int currentX = 0;
  int currentY = 0;
  // PC colours 0..15 of the following prints and clears; -1 stands for the scheme's field
  // text and field back, as they are when the grid is drawn.
  int foreColor = -1;
  int backColor = -1;

  // The grid's size: the control's size less the border.
  int Rows() const;
  int Cols() const;
  // Sets the control's size; the cells that still fit keep their contents.
  void Resize(int newWidth, int newHeight);

  // Blanks every cell in the current colours; the print position goes to 0, 0.
  void Cls();
  // Writes from the print position, cut at the grid's edges; currentX moves on by the
  // text's length.
  void Print(std::string_view text);
  // Print, then the position goes to the start of the next row.
  void PrintLine(std::string_view text = {});

  // The character of a cell (a space outside the grid), and a row as text, Cols() wide
  // ("" outside the grid).
  std::uint8_t CharAt(int row, int col) const;
  std::string RowText(int row) const;

  void Draw(Painter& painter) const override;
  bool HandleMouse(const MouseEvent& mouse, int row, int col) override;
  bool TakesText() const override { return true; }

 private:
  struct GridCell {
    std::uint8_t ch = ' ';
    std::int8_t fore = -1;
    std::int8_t back = -1;
  };
  // Brings the cell store to the grid's size, keeping what fits (the form may have changed
  // width and height directly).
  void Fit();
  const GridCell* CellAt(int row, int col) const;

  std::vector<GridCell> cells_;
  int gridRows_ = 0;
  int gridCols_ = 0;
  int revision_ = 0;  // counts the changes of the cells

  // The grid's cells as last drawn, with what they were drawn from: a grid that did not change
  // is copied to the screen, not worked out again cell by cell, on every frame.
  struct Drawn {
    int revision = -1;
    bool enabled = true;
    int fieldText = 0;
    int fieldBack = 0;
    int rows = 0;
    int cols = 0;
    bool operator==(const Drawn&) const = default;
  };
  mutable Drawn drawnFrom_;
  mutable std::vector<Cell> drawn_;
};

}  // namespace korva::tk
