// Turns each new screen into the bytes that bring the terminal from what it shows to that
// screen. It keeps its own copy of the terminal's contents and compares every frame once,
// against that copy; curses is used only for what it knows of the terminal (its control
// strings and modes), never to compare the screen again.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tk/screen.h"
#include "tk/terminal/colors.h"

namespace korva::tk::terminal {

// The terminal's control strings as terminfo gives them, parameterised ones unexpanded; an
// empty one is a capability the terminal lacks.
struct TermCaps {
  std::string cup;   // cursor to row, column
  std::string cuf;   // cursor right by n
  std::string hpa;   // cursor to column
  std::string vpa;   // cursor to row
  std::string cub1;  // cursor left by one
  std::string cr;    // cursor to the first column
  std::string ech;   // blank n cells from the cursor, which stays
  std::string csr;   // scrolling region from row to row
  std::string ind;   // scroll the region up a line (at its bottom row)
  std::string ri;    // scroll the region down a line (at its top row)
  std::string sgr0;  // attributes off
  std::string bold;
  std::string rev;
  std::string setaf;             // foreground colour n
  std::string setab;             // background colour n
  std::string clear;             // blank the screen
  std::string civis;             // cursor hidden
  std::string cnorm;             // cursor shown
  bool lastCellScrolls = false;  // automatic margins without the delayed wrap
  bool bce = false;              // blanked cells take the background colour set

  // The strings of the terminal curses has set up.
  static TermCaps FromTerminfo();
};

class FrameWriter {
 public:
  FrameWriter(TermCaps caps, ColorMode mode, int pairLimit);

  // The bytes for `screen`: the cells that differ from what the terminal shows, the lines
  // that moved scrolled by the terminal where that sends less, and the text cursor shown at
  // the screen's caret or hidden. The attributes of the last cell stay set: the next frame
  // sets its own, and the terminal is reset when it is handed back.
  // `terminalRows` is the height of the terminal, which may be taller than the screen.
  std::string Frame(const Screen& screen, int terminalRows);
  // The terminal's contents are unknown: the next frame blanks it and sends every cell.
  void Invalidate();

 private:
  // A cell's look on the terminal: colours (-1 the terminal's own) and flags.
  struct Look {
    int fg = -1;
    int bg = -1;
    bool bold = false;
    bool reverse = false;
    bool operator==(const Look&) const = default;
  };

  const Look& LookOf(std::uint8_t attr);
  void Start(const Screen& screen);
  void Scroll(const Screen& screen, int terminalRows);
  void EmitScroll(int top, int bottom, int shift, int terminalRows);
  void DrawRow(const Screen& screen, int row);
  void MoveTo(int row, int col, const Screen& screen);
  std::string_view ShortestMove(int row, int col) const;
  int BlankRun(const Screen& screen, int row, int col) const;
  void SetLook(const Look& look);
  void PutGlyph(int row, int col, const Cell& cell);
  void ShowCursor(bool shown);
  bool RowKnownEqual(const Screen& screen, int row) const;
  // The cells of the screen's `row` unlike those shown on `shownRow`.
  int Differing(const Screen& screen, int row, int shownRow) const;
  Cell& Shown(int row, int col) { return shown_[static_cast<std::size_t>(row * cols_ + col)]; }
  const Cell& Shown(int row, int col) const {
    return shown_[static_cast<std::size_t>(row * cols_ + col)];
  }

  TermCaps caps_;
  AttrStyles styles_;
  std::vector<std::pair<int, int>> pairColors_;  // by colour pair: foreground, background
  std::array<std::optional<Look>, 256> looks_{};
  std::array<std::string, 256> glyphs_;  // UTF-8 of each code-page-437 character
  std::array<std::string, 16> setaf_;
  std::array<std::string, 16> setab_;
  // The strings of the moves and blanks, expanded as first needed: terminfo's expansion is
  // slow beside the rest of a frame.
  const std::string& Cup(int row, int col) const;
  static const std::string& Memo(std::vector<std::string>& memo, const std::string& cap, int n);
  mutable std::vector<std::string> cup_, hpa_, vpa_, cuf_, ech_;
  bool sgrJoins_ = false;  // the colours' strings are ECMA-48 SGR sequences, which join into one

  // What the terminal shows, as far as it is known.
  int rows_ = 0;
  int cols_ = 0;
  std::vector<Cell> shown_;
  std::vector<bool> rowKnown_;
  std::optional<Look> look_;   // attributes now set
  std::optional<CellPos> at_;  // where the terminal's cursor stands
  std::optional<bool> cursorShown_;
  bool valid_ = false;

  std::string out_;
};

}  // namespace korva::tk::terminal
