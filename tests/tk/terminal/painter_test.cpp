// What the painter sends and what a terminal too small for the program shows.
#include "tk/terminal/painter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korva::tk::terminal {
namespace {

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
  EXPECT_EQ(ChangedCells(Screen(3, 2), after).size(), 6u);
}

// The rows of `screen` that hold text, without the spaces around it.
std::vector<std::string> TextLines(const Screen& screen) {
  std::vector<std::string> lines;
  for (int row = 0; row < screen.rows(); ++row) {
    const std::string text = screen.RowText(row);
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    lines.push_back(text.substr(first, text.find_last_not_of(' ') - first + 1));
  }
  return lines;
}

TEST(SmallTerminalNoticeTest, SaysWhatIsNeededCentred) {
  const Screen notice = SmallTerminalNotice(20, 70, 25, 80);
  ASSERT_EQ(notice.rows(), 20);
  ASSERT_EQ(notice.cols(), 70);
  EXPECT_EQ(TextLines(notice),
            (std::vector<std::string>{"KORVA needs a terminal of at least 80 x 25 characters.",
                                      "This one has 70 x 20.", "Please enlarge the window."}));
  const std::string first = notice.RowText(8);
  EXPECT_EQ(first.find('K'), 8u);  // (70 - 54) / 2
}

TEST(SmallTerminalNoticeTest, NarrowTerminal) {
  EXPECT_EQ(TextLines(SmallTerminalNotice(24, 40, 50, 80)),
            (std::vector<std::string>{"KORVA needs a terminal of", "at least 80 x 50 characters.",
                                      "This one has 40 x 24.", "Please enlarge the window."}));
  const Screen tiny = SmallTerminalNotice(0, 0, 25, 80);
  EXPECT_EQ(tiny.rows(), 1);
  EXPECT_EQ(tiny.cols(), 1);
}

}  // namespace
}  // namespace korva::tk::terminal
