// What the painter sends and what a terminal too small for the program shows.
#include "tk/terminal/painter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korva::tk::terminal {
namespace {

// A difference in either the character or the attribute is enough to list a cell, and the
// positions are expected row by row.
TEST(ChangedCellsTest, OnlyWhatDiffers) {
  Screen before(3, 4);
  Screen after = before;
  after.at(0, 1).ch = 'x';
  after.at(2, 3).attr = MakeAttr(15, 1);
  EXPECT_EQ(ChangedCells(before, after), (std::vector<CellPos>{{0, 1}, {2, 3}}));
  EXPECT_TRUE(ChangedCells(after, after).empty());
}

TEST(ChangedCellsTest, EverythingWithoutAComparableScreen) {
  const Screen after(2, 3);
  EXPECT_EQ(ChangedCells(std::nullopt, after).size(), 6u);
  // 3 x 2 and 2 x 3 both hold six cells, so this shows that the shape is compared and not the
  // number of cells.
  EXPECT_EQ(ChangedCells(Screen(3, 2), after).size(), 6u);
}

// The rows of `screen` that hold text, without the spaces around it.
std::vector<std::string> TextLines(const Screen& screen) {
  std::vector<std::string> lines;
  for (int row = 0; row < screen.rows(); ++row) {
    const std::string text = screen.RowText(row);
    const auto first = text.find_first_not_of(' ');
    // Blank rows are left out, so tests using this helper do not see the vertical spacing.
    if (first == std::string::npos) continue;
    lines.push_back(text.substr(first, text.find_last_not_of(' ') - first + 1));
  }
  return lines;
}

// The arguments are rows before columns, first the actual size and then the needed one, while the
// text names the width first.
TEST(SmallTerminalNoticeTest, SaysWhatIsNeededCentred) {
  const Screen notice = SmallTerminalNotice(20, 70, 25, 80);
  ASSERT_EQ(notice.rows(), 20);
  ASSERT_EQ(notice.cols(), 70);
  EXPECT_EQ(TextLines(notice),
            (std::vector<std::string>{"KORVA needs a terminal of at least 80 x 25 characters.",
                                      "This one has 70 x 20.", "Please enlarge the window."}));
  // The notice takes four rows with its blank line, so it starts at row (20 - 4) / 2 = 8.
  const std::string first = notice.RowText(8);
  EXPECT_EQ(first.find('K'), 8u);  // (70 - 54) / 2
}

// The 54-character sentence breaks before "at least", although those words would still fit into 40
// columns. A size of 0 x 0 gives a screen of one cell, not an empty one.
TEST(SmallTerminalNoticeTest, NarrowTerminal) {
  EXPECT_EQ(TextLines(SmallTerminalNotice(24, 40, 50, 80)),
            (std::vector<std::string>{"KORVA needs a terminal of", "at least 80 x 50 characters.",
                                      "This one has 40 x 24.", "Please enlarge the window."}));
  const Screen tiny = SmallTerminalNotice(0, 0, 25, 80);
  EXPECT_EQ(tiny.rows(), 1);
  EXPECT_EQ(tiny.cols(), 1);
}

// As the terminal shrinks the notice wraps between words, then says less, then only the size
// needed, and at last nothing: never a word cut short.
TEST(SmallTerminalNoticeTest, SaysLessAsTheTerminalShrinks) {
  struct Case {
    int rows, cols;
    std::vector<std::string> lines;
  };
  // The full text needs six rows at 20 columns, so five rows bring the shorter wording. "80 x 25"
  // takes 7 columns and "80x25" takes 5; with 4 columns the size still fits when wrapped over two
  // rows, but not in a single one.
  const std::vector<Case> cases = {
      {7,
       20,
       {"KORVA needs a", "terminal of at least", "80 x 25 characters.", "This one has 20 x 7.",
        "Please enlarge the", "window."}},
      {6,
       20,
       {"KORVA needs a", "terminal of at least", "80 x 25 characters.", "This one has 20 x 6.",
        "Please enlarge the", "window."}},
      {5, 20, {"KORVA needs 80 x 25.", "This one is 20 x 5.", "Please enlarge it."}},
      {2, 12, {"KORVA needs", "80 x 25."}},
      {1, 7, {"80 x 25"}},
      {1, 5, {"80x25"}},
      {3, 4, {"80 x", "25"}},
      {1, 4, {}},
  };
  for (const Case& c : cases) {
    // Columns first, to match the way the notice states sizes.
    SCOPED_TRACE(std::to_string(c.cols) + " x " + std::to_string(c.rows));
    const Screen notice = SmallTerminalNotice(c.rows, c.cols, 25, 80);
    EXPECT_EQ(TextLines(notice), c.lines);
  }
}

// Compares whole rows, padding included. Three lines in five rows leave one blank above and below.
// "This one is 20 x 5." has 19 characters, and its one spare space goes to the right.
TEST(SmallTerminalNoticeTest, TwentyByFiveExactly) {
  const Screen notice = SmallTerminalNotice(5, 20, 25, 80);
  std::vector<std::string> rows;
  for (int row = 0; row < notice.rows(); ++row) rows.push_back(notice.RowText(row));
  EXPECT_EQ(rows, (std::vector<std::string>{"                    ", "KORVA needs 80 x 25.",
                                            "This one is 20 x 5. ", " Please enlarge it. ",
                                            "                    "}));
  // The full notice keeps its blank line where there is room for it.
  EXPECT_EQ(SmallTerminalNotice(7, 20, 25, 80).RowText(4), std::string(20, ' '));
}

}  // namespace
}  // namespace korva::tk::terminal
