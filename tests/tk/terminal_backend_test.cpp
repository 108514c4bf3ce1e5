// The parts of the terminal backend that need no terminal: colour mapping, colour pairs,
// the changed cells and the notice on a small terminal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tk/terminal_colors.h"
#include "tk/terminal_painter.h"

namespace korva::tk::terminal {
namespace {

TEST(TerminalColorTest, PcOrderToTerminalOrder) {
  // The two orders swap red and blue, which are bits 0 and 2 of the number, while bit 3 for bright
  // stays: 3 (011) becomes 6 (110) and 9 becomes 12.
  const std::vector<int> expected = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(TerminalColor(pc), expected[pc]) << "PC colour " << pc;
}

// 16 colours are enough for the full mode and 8 give the basic one. The first argument overrides
// the rest: with it set, even 256 colours end in kNone.
TEST(TerminalColorTest, ChoosesMode) {
  EXPECT_EQ(ChooseColorMode(false, true, 256), ColorMode::kFull16);
  EXPECT_EQ(ChooseColorMode(false, true, 16), ColorMode::kFull16);
  EXPECT_EQ(ChooseColorMode(false, true, 8), ColorMode::kBasic8);
  EXPECT_EQ(ChooseColorMode(false, false, 0), ColorMode::kNone);
  EXPECT_EQ(ChooseColorMode(true, true, 256), ColorMode::kNone);
}

struct StyleCase {
  int attr;
  ColorMode mode;
  // Foreground, background, bold and reverse, in that order. The colours are in terminal order,
  // and -1 stands where the mode sets none.
  CellStyle expected;
};

// The high digit of an attribute is the background and the low digit the text. 0xE4 is text 4 on
// 14, which maps to 1 on 11; with 8 colours the background drops its bright bit, 14 to 6, and maps
// to 3. Without colour, bright text turns bold, and only the light backgrounds 7 and 15 turn into
// reverse.
TEST(TerminalColorTest, StyleOfAttribute) {
  const std::vector<StyleCase> cases = {
      {0x1F, ColorMode::kFull16, {15, 4, false, false}},  // bright white on blue
      {0xE4, ColorMode::kFull16, {1, 11, false, false}},  // red on yellow
      {0x1F, ColorMode::kBasic8, {7, 4, true, false}},    // bright text: bold
      {0xE4, ColorMode::kBasic8, {1, 3, false, false}},   // bright background: its base
      {0x07, ColorMode::kNone, {-1, -1, false, false}},
      {0x0F, ColorMode::kNone, {-1, -1, true, false}},
      {0x70, ColorMode::kNone, {-1, -1, false, true}},  // menu bar, dialog
      {0x7F, ColorMode::kNone, {-1, -1, true, true}},
      {0x20, ColorMode::kNone, {-1, -1, false, false}},  // a dark highlight on a light bar
      {0x2F, ColorMode::kNone, {-1, -1, true, false}},
      {0x17, ColorMode::kNone, {-1, -1, false, false}},
      {0xF4, ColorMode::kNone, {-1, -1, false, true}},
  };
  for (const StyleCase& c : cases) {
    const CellStyle got = StyleFor(static_cast<std::uint8_t>(c.attr), c.mode);
    // The attribute is an int and prints in decimal, so 0x1F shows up as 31.
    EXPECT_EQ(got, c.expected) << "attribute " << c.attr << " mode " << static_cast<int>(c.mode)
                               << ": got " << got.fg << "," << got.bg << " bold " << got.bold
                               << " reverse " << got.reverse;
  }
}

// Pairs are numbered from 1 in the order the colours are first asked for. 0x0F becomes bold 7 on 0
// in this mode and so shares pair 1 with 0x07.
TEST(AttrStylesTest, PairsAreSetUpOnceAndShared) {
  AttrStyles styles(ColorMode::kBasic8, 64);
  EXPECT_EQ(styles.For(0x07), (DrawStyle{1, false, false}));
  EXPECT_EQ(styles.For(0x0F), (DrawStyle{1, true, false}));  // same colours, bold
  EXPECT_EQ(styles.For(0x70), (DrawStyle{2, false, false}));
  // Taking the new pairs also clears the list, so a pair is handed out for set-up once; the later
  // request for 0x07 finds pair 1 and adds nothing.
  EXPECT_EQ(styles.TakeNewPairs(), (std::vector<PairDefinition>{{1, 7, 0}, {2, 0, 7}}));
  EXPECT_EQ(styles.For(0x07), (DrawStyle{1, false, false}));
  EXPECT_TRUE(styles.TakeNewPairs().empty());
}

// The order of requests matters. 0x17 takes the only free pair, 7 on 4. 0x1F wants 15 on 4, finds
// no room and falls back to bold 7 on 4, which is that same pair. 0x70 has no match even with 8
// colours and ends on pair 0 with reverse.
TEST(AttrStylesTest, FallsBackWhenPairsRunOut) {
  AttrStyles styles(ColorMode::kFull16, 2);  // a single pair besides the terminal's own
  EXPECT_EQ(styles.For(0x17), (DrawStyle{1, false, false}));
  EXPECT_EQ(styles.For(0x1F), (DrawStyle{1, true, false}));  // its 8-colour form fits
  EXPECT_EQ(styles.For(0x70), (DrawStyle{0, false, true}));  // no colours, still visible
  EXPECT_EQ(styles.TakeNewPairs(), (std::vector<PairDefinition>{{1, 7, 4}}));
}

// Plenty of pairs are on offer here, so it is the mode and not a shortage that keeps the style on
// pair 0.
TEST(AttrStylesTest, NoColorNeedsNoPairs) {
  AttrStyles styles(ColorMode::kNone, 256);
  EXPECT_EQ(styles.For(0x70), (DrawStyle{0, false, true}));
  EXPECT_TRUE(styles.TakeNewPairs().empty());
}

TEST(ChangedCellsTest, OnlyWhatDiffers) {
  Screen before(3, 4);
  Screen after = before;
  after.at(0, 1).ch = 'x';
  after.at(2, 3).attr = MakeAttr(15, 1);
  // One cell differs in its character and the other in its attribute; both are listed, the upper
  // row first.
  EXPECT_EQ(ChangedCells(before, after), (std::vector<CellPos>{{0, 1}, {2, 3}}));
  EXPECT_TRUE(ChangedCells(after, after).empty());
}

// With no earlier screen, or one of another shape, the result lists the six cells of the new
// screen although nothing was written to them.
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
    // The row is known to hold a non-space here, so the second search succeeds too. For "  ab "
    // the ends are 2 and 3, which gives a length of 2.
    lines.push_back(text.substr(first, text.find_last_not_of(' ') - first + 1));
  }
  return lines;
}

TEST(SmallTerminalNoticeTest, SaysWhatIsNeededCentred) {
  const Screen notice = SmallTerminalNotice(20, 70, 25, 80);
  // Stops the test on a wrong size, before row 8 is read below.
  ASSERT_EQ(notice.rows(), 20);
  ASSERT_EQ(notice.cols(), 70);
  EXPECT_EQ(TextLines(notice),
            (std::vector<std::string>{"KORVA needs a terminal of at least 80 x 25 characters.",
                                      "This one has 70 x 20.", "Please enlarge the window."}));
  // Four rows centred in twenty begin at row 8; the fourth is the blank line that TextLines drops.
  const std::string first = notice.RowText(8);
  EXPECT_EQ(first.find('K'), 8u);  // (70 - 54) / 2
}

// Covers a terminal too narrow for the first sentence, which then takes two lines, and one without
// any cells, for which the notice still has a single cell.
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
