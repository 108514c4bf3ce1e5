// What the frame writer sends, played on a small model of an xterm-like terminal: after every
// frame the terminal must show the screen, whatever moved, and send few bytes doing it.
#include "tk/terminal/frame_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/cp437.h"

namespace korva::tk::terminal {
namespace {

// In these terminfo strings %i makes the parameters count from 1 and %p1%d prints the first one. A
// sequence set here must be one that Terminal below can play: Escape fails the test on a final
// letter it does not know.
TermCaps XtermCaps() {
  TermCaps caps;
  caps.cup = "\x1b[%i%p1%d;%p2%dH";
  caps.cuf = "\x1b[%p1%dC";
  caps.hpa = "\x1b[%i%p1%dG";
  caps.vpa = "\x1b[%i%p1%dd";
  caps.cub1 = "\b";
  caps.cr = "\r";
  caps.ech = "\x1b[%p1%dX";
  caps.bce = true;
  caps.csr = "\x1b[%i%p1%d;%p2%dr";
  caps.ind = "\n";
  caps.ri = "\x1bM";
  caps.sgr0 = "\x1b(B\x1b[m";
  caps.bold = "\x1b[1m";
  caps.rev = "\x1b[7m";
  // Colours 0 to 7 become 30 to 37, and 8 to 15 become 90 to 97: colour 12 gives a 9 and 12 - 8 =
  // 4, so 94, which Sgr turns back into 94 - 90 + 8 = 12. From 16 on the 38;5;n form is sent,
  // which Sgr does not model.
  caps.setaf = "\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m";
  caps.setab = "\x1b[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m";
  caps.clear = "\x1b[H\x1b[2J";
  caps.civis = "\x1b[?25l";
  caps.cnorm = "\x1b[?12l\x1b[?25h";
  return caps;
}

// The subset of an xterm that the capabilities above drive, with its delayed wrap.
class Terminal {
 public:
  struct Glyph {
    char32_t ch = U'?';  // unknown until drawn
    // A cell blanked by scrolling or clearing keeps fg -1, so it does not equal a cell wanted with
    // a foreground from 0 to 15, even when both are spaces.
    int fg = -1, bg = -1;
    bool bold = false, reverse = false;
    bool operator==(const Glyph&) const = default;
  };

  Terminal(int rows, int cols)
      : rows_(rows),
        cols_(cols),
        bottom_(rows - 1),
        cells_(static_cast<std::size_t>(rows * cols)) {}

  // Step returns the index of the next byte to play. No part of a sequence is kept between calls,
  // so `bytes` has to end on a whole one; cursor, pen and region do carry over.
  void Play(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) i = Step(bytes, i);
  }
  const Glyph& at(int row, int col) const {
    return cells_[static_cast<std::size_t>(row * cols_ + col)];
  }
  int row() const { return row_; }
  int col() const { return col_; }
  bool cursorShown() const { return cursorShown_; }
  bool fullRegion() const { return top_ == 0 && bottom_ == rows_ - 1; }

 private:
  Glyph& cell(int row, int col) { return cells_[static_cast<std::size_t>(row * cols_ + col)]; }

  std::size_t Step(const std::string& b, std::size_t i) {
    const auto c = static_cast<unsigned char>(b[i]);
    if (c == 0x1b) return Escape(b, i + 1);
    if (c == '\n') {
      LineFeed();
      return i + 1;
    }
    if (c == '\b') {
      col_ = std::max(0, col_ - 1);
      wrap_ = false;
      return i + 1;
    }
    if (c == '\r') {
      col_ = 0;
      wrap_ = false;
      return i + 1;
    }
    char32_t ch = c;
    std::size_t n = 1;
    if (c >= 0xf0) {
      ch = c & 0x07, n = 4;
    } else if (c >= 0xe0) {
      ch = c & 0x0f, n = 3;
    } else if (c >= 0xc0) {
      ch = c & 0x1f, n = 2;
    }
    for (std::size_t k = 1; k < n; ++k)
      ch = (ch << 6) | (static_cast<unsigned char>(b[i + k]) & 0x3f);
    Print(ch);
    return i + n;
  }

  void Print(char32_t ch) {
    // A glyph in the last column leaves the cursor on it, and only the next glyph moves to the
    // following line. So the bottom right cell can be drawn without scrolling, as long as the
    // cursor is moved before more is printed.
    if (wrap_) {
      col_ = 0;
      LineFeed();
    }
    Glyph g = pen_;
    g.ch = ch;
    cell(row_, col_) = g;
    if (col_ + 1 < cols_) {
      ++col_;
    } else {
      wrap_ = true;
    }
  }

  void LineFeed() {
    wrap_ = false;
    if (row_ == bottom_) {
      ScrollRegion(+1);
    } else if (row_ < rows_ - 1) {
      ++row_;
    }
  }

  // +1 moves the region's lines up, -1 down; the line coming in is blank.
  void ScrollRegion(int by) {
    Glyph blank;
    blank.ch = U' ';
    blank.bg = pen_.bg;
    if (by > 0) {
      // Rows are copied starting from the edge that is overwritten, so each one is read before it
      // is replaced; the downward case runs the other way for the same reason.
      for (int r = top_; r < bottom_; ++r)
        for (int c = 0; c < cols_; ++c) cell(r, c) = cell(r + 1, c);
      for (int c = 0; c < cols_; ++c) cell(bottom_, c) = blank;
    } else {
      for (int r = bottom_; r > top_; --r)
        for (int c = 0; c < cols_; ++c) cell(r, c) = cell(r - 1, c);
      for (int c = 0; c < cols_; ++c) cell(top_, c) = blank;
    }
  }

  std::size_t Escape(const std::string& b, std::size_t i) {
    if (b[i] == '(') return i + 2;  // character set
    if (b[i] == 'M') {
      wrap_ = false;
      if (row_ == top_) {
        ScrollRegion(-1);
      } else if (row_ > 0) {
        --row_;
      }
      return i + 1;
    }
    EXPECT_EQ(b[i], '[') << "escape not modelled";
    ++i;
    const bool priv = b[i] == '?';
    if (priv) ++i;
    // There is at least one parameter, and each semicolon adds another: "[12;5H" gives 12 and 5,
    // hence row 11, column 4, and a bare "[m" gives the single 0 that resets the pen.
    std::vector<int> params{0};
    bool given = false;
    for (; std::isdigit(static_cast<unsigned char>(b[i])) || b[i] == ';'; ++i) {
      if (b[i] == ';') {
        params.push_back(0);
      } else {
        params.back() = params.back() * 10 + (b[i] - '0');
        given = true;
      }
    }
    const char final = b[i];
    const auto p = [&](std::size_t k, int fallback) {
      return k < params.size() && (given || k > 0) && params[k] > 0 ? params[k] : fallback;
    };
    // Any of these sequences but a colour change ends the delayed wrap, so colours may change at
    // the right edge without losing it.
    wrap_ = wrap_ && final == 'm';
    switch (final) {
      case 'H':
        row_ = p(0, 1) - 1;
        col_ = p(1, 1) - 1;
        break;
      case 'G':
        col_ = p(0, 1) - 1;
        break;
      case 'd':
        row_ = p(0, 1) - 1;
        break;
      case 'X': {
        Glyph blank = pen_;  // the background erased with (a space's other colours unseen)
        blank.ch = U' ';
        for (int c = col_; c < std::min(cols_, col_ + p(0, 1)); ++c) cell(row_, c) = blank;
        break;
      }
      case 'C':
        col_ = std::min(cols_ - 1, col_ + p(0, 1));
        break;
      case 'r':
        top_ = p(0, 1) - 1;
        bottom_ = p(1, rows_) - 1;
        // Setting the region sends the cursor home, so a frame has to place it again afterwards.
        row_ = col_ = 0;
        break;
      case 'J':
        for (Glyph& g : cells_) g = Glyph{U' ', -1, pen_.bg, false, false};
        break;
      case 'h':
      case 'l':
        if (priv && params[0] == 25) cursorShown_ = final == 'h';
        break;
      case 'm':
        for (const int n : params) Sgr(n);
        break;
      default:
        ADD_FAILURE() << "escape not modelled: " << final;
    }
    return i + 1;
  }

  void Sgr(int n) {
    if (n == 0) pen_ = Glyph{};
    if (n == 1) pen_.bold = true;
    if (n == 7) pen_.reverse = true;
    if (n >= 30 && n <= 37) pen_.fg = n - 30;
    if (n >= 40 && n <= 47) pen_.bg = n - 40;
    if (n >= 90 && n <= 97) pen_.fg = n - 90 + 8;
    if (n >= 100 && n <= 107) pen_.bg = n - 100 + 8;
  }

  int rows_, cols_;
  int top_ = 0, bottom_;
  int row_ = 0, col_ = 0;
  bool wrap_ = false;
  bool cursorShown_ = true;
  Glyph pen_;
  std::vector<Glyph> cells_;
};

// The terminal shows `screen`: every glyph in its colours, the cursor at the caret or hidden.
void ExpectShows(const Terminal& term, const Screen& screen) {
  int wrong = 0;
  for (int r = 0; r < screen.rows(); ++r) {
    for (int c = 0; c < screen.cols(); ++c) {
      const Cell cell = screen.at(r, c);
      const CellStyle style = StyleFor(cell.attr, ColorMode::kFull16);
      const Terminal::Glyph want{Cp437ToUnicode(cell.ch), style.fg, style.bg, false, false};
      // Every mismatch is counted, but only the first three are reported cell by cell.
      if (term.at(r, c) != want && ++wrong <= 3) ADD_FAILURE() << "cell " << r << "," << c;
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(term.cursorShown(), screen.cursor.has_value());
  if (screen.cursor) {
    EXPECT_EQ(term.row(), screen.cursor->row);
    EXPECT_EQ(term.col(), screen.cursor->col);
  }
  EXPECT_TRUE(term.fullRegion());
}

constexpr std::uint8_t kText = MakeAttr(14, 1);
constexpr std::uint8_t kBar = MakeAttr(0, 3);
constexpr std::uint8_t kFrame = MakeAttr(15, 1);

// An estimate window over the whole screen: a frame, lines `first`.. of a long list, the bar
// on `bar`, and a scroll bar with its thumb at `thumb`.
Screen ListWindow(int first, int bar, int thumb, int rows = 50) {
  Screen screen(rows, kScreenCols);
  screen.Fill(Cell{0xb0, MakeAttr(7, 1)});
  screen.Put(0, 0, std::string(80, '\xcd'), kFrame);
  screen.Put(rows - 1, 0, std::string(80, '\xcd'), kFrame);
  for (int r = 1; r < rows - 1; ++r) {
    // Row 1 shows line `first`, so with 50 rows and first = 100 the 48 inner rows show 100 to 147.
    // Raising `first` by one moves every text up a row, while the frame, bar and thumb stay where
    // they are and have to be put right after a scroll.
    const int line = first + r - 1;
    std::string text = "  " + std::to_string(line) + " Excavate trench for footings " +
                       std::to_string(line * 37 % 1000) + ".00";
    text.resize(78, ' ');
    screen.Put(r, 0, "\xba", kFrame);
    screen.Put(r, 1, text, r == bar ? kBar : kText);
    screen.Put(r, 79, r == thumb ? "\xdb" : "\xb1", kFrame);
  }
  return screen;
}

// Writer and terminal live together across frames, since a frame builds on what the ones before
// have drawn. The row count given to Show must match the one the terminal was built with; both
// default to 50.
struct Session {
  FrameWriter writer{XtermCaps(), ColorMode::kFull16, 1 << 15};
  Terminal term;
  explicit Session(int terminalRows = 50) : term(terminalRows, kScreenCols) {}
  std::string Show(const Screen& screen, int terminalRows = 50) {
    const std::string bytes = writer.Frame(screen, terminalRows);
    term.Play(bytes);
    return bytes;
  }
};

TEST(FrameWriterTest, MovedLinesAreScrolledByTheTerminal) {
  struct Case {
    const char* what;
    Screen before, after;
    std::size_t atMost;  // bytes
  };
  const std::vector<Case> cases = {
      {"Down at the bottom: one line up", ListWindow(100, 48, 10), ListWindow(101, 48, 10), 200},
      {"Up at the top: one line down", ListWindow(100, 1, 10), ListWindow(99, 1, 10), 200},
      {"three lines, the thumb moving", ListWindow(100, 20, 10), ListWindow(103, 20, 11), 400},
      {"a page: nothing to scroll", ListWindow(100, 20, 10), ListWindow(148, 20, 12), 6000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session run;
    run.Show(c.before);
    ExpectShows(run.term, c.before);
    const std::string bytes = run.Show(c.after);
    ExpectShows(run.term, c.after);
    EXPECT_LE(bytes.size(), c.atMost);
  }
}

// The terminal taller than the screen: the scrolling region is given back whole.
TEST(FrameWriterTest, ScrollingOnATallerTerminal) {
  Session run(30);
  run.Show(ListWindow(1, 23, 3, 25), 30);
  const std::string bytes = run.Show(ListWindow(2, 23, 3, 25), 30);
  // The region given back is rows 1 to 30, the terminal's, and not the 25 of the screen.
  EXPECT_NE(bytes.find("\x1b[1;30r"), std::string::npos);
  ExpectShows(run.term, ListWindow(2, 23, 3, 25));
}

TEST(FrameWriterTest, ATypedCharacterSendsTheCellAndNoReset) {
  Screen field = ListWindow(1, 48, 5);
  field.Put(10, 20, std::string(30, ' '), MakeAttr(15, 0));
  field.Put(10, 20, "Conc", MakeAttr(15, 0));
  field.cursor = CellPos{10, 24};
  Session run;
  run.Show(field);
  ExpectShows(run.term, field);

  Screen typed = field;
  typed.Put(10, 24, "r", MakeAttr(15, 0));
  typed.cursor = CellPos{10, 25};
  const std::string bytes = run.Show(typed);
  ExpectShows(run.term, typed);
  // The caret already stands on the cell to be drawn and ends up right after it, so the colours
  // and one glyph are enough, with no cursor move.
  EXPECT_LE(bytes.size(), 20u);
  EXPECT_EQ(bytes.find("\x1b[m"), std::string::npos);

  // Nothing changed: nothing is sent.
  EXPECT_EQ(run.Show(typed), "");
}

TEST(FrameWriterTest, AnInvalidatedTerminalIsRepaintedWhole) {
  Session run;
  const Screen screen = ListWindow(7, 9, 11);
  run.Show(screen);
  run.writer.Invalidate();
  Session other;  // a terminal scribbled over by someone else: nothing known
  other.term.Play("\x1b[5;5Hgarbage\x1b[?25h");
  // The bytes go to the other terminal, whose text and cursor position the writer has never seen,
  // so the frame can pass only by relying on nothing sent before. The screen has no caret, so the
  // visible cursor must be hidden again.
  const std::string bytes = run.writer.Frame(screen, 50);
  other.term.Play(bytes);
  ExpectShows(other.term, screen);
}

// Screens changed at random — blocks of lines moved either way, cells changed, the caret
// moved, the bar recoloured — are shown exactly, frame after frame.
TEST(FrameWriterTest, RandomChangesAreShownExactly) {
  std::uint32_t seed = 12345;
  const auto next = [&seed](int below) {
    // A fixed seed and unsigned wrap-around give the same numbers on each run. The low 8 bits are
    // dropped because they repeat after short cycles; `below` must be above 0.
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(below));
  };
  Session run;
  Screen screen = ListWindow(1, 10, 3);
  run.Show(screen);
  for (int frame = 0; frame < 300; ++frame) {
    SCOPED_TRACE(frame);
    Screen after = screen;
    const int kind = next(4);
    if (kind == 0) {
      const int top = next(50), bottom = std::min(49, top + next(50));
      const int by = next(7) - 3;
      // Each row takes the one `by` rows further down, read from `screen`: with top 10, bottom 20
      // and by 2, row 10 gets row 12, while rows 19 and 20, with nothing to take inside the block,
      // go blank. A `by` of 0 changes nothing.
      for (int r = by > 0 ? top : bottom; r >= top && r <= bottom; r += by > 0 ? 1 : -1) {
        const int from = r + by;
        for (int c = 0; c < 80; ++c)
          after.at(r, c) = from >= top && from <= bottom ? screen.at(from, c) : Cell{};
      }
    }
    // Kind 1 changes up to 199 cells; the other kinds still get up to 3, so moved blocks can carry
    // small differences too.
    for (int n = next(kind == 1 ? 200 : 4); n > 0; --n) {
      after.at(next(50), next(80)) =
          Cell{static_cast<std::uint8_t>(next(256)), static_cast<std::uint8_t>(next(256))};
    }
    if (kind == 2)
      after.Put(next(50), 0, std::string(80, 'x'), static_cast<std::uint8_t>(next(256)));
    after.cursor = next(3) == 0 ? std::nullopt : std::optional(CellPos{next(50), next(80)});
    run.Show(after);
    ExpectShows(run.term, after);
    screen = after;
  }
}

}  // namespace
}  // namespace korva::tk::terminal
