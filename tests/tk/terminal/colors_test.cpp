// How the PC colours of the cells are shown on terminals with 16, 8 or no colours, and the
// colour pairs set up for them.
#include "tk/terminal/colors.h"

#include <gtest/gtest.h>

#include <vector>

namespace korva::tk::terminal {
namespace {

TEST(TerminalColorTest, PcOrderToTerminalOrder) {
  const std::vector<int> expected = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(TerminalColor(pc), expected[pc]) << "PC colour " << pc;
}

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
  CellStyle expected;
};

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
    EXPECT_EQ(got, c.expected) << "attribute " << c.attr << " mode " << static_cast<int>(c.mode)
                               << ": got " << got.fg << "," << got.bg << " bold " << got.bold
                               << " reverse " << got.reverse;
  }
}

TEST(AttrStylesTest, PairsAreSetUpOnceAndShared) {
  AttrStyles styles(ColorMode::kBasic8, 64);
  EXPECT_EQ(styles.For(0x07), (DrawStyle{1, false, false}));
  EXPECT_EQ(styles.For(0x0F), (DrawStyle{1, true, false}));  // same colours, bold
  EXPECT_EQ(styles.For(0x70), (DrawStyle{2, false, false}));
  EXPECT_EQ(styles.TakeNewPairs(), (std::vector<PairDefinition>{{1, 7, 0}, {2, 0, 7}}));
  EXPECT_EQ(styles.For(0x07), (DrawStyle{1, false, false}));
  EXPECT_TRUE(styles.TakeNewPairs().empty());
}

TEST(AttrStylesTest, FallsBackWhenPairsRunOut) {
  AttrStyles styles(ColorMode::kFull16, 2);  // a single pair besides the terminal's own
  EXPECT_EQ(styles.For(0x17), (DrawStyle{1, false, false}));
  EXPECT_EQ(styles.For(0x1F), (DrawStyle{1, true, false}));  // its 8-colour form fits
  EXPECT_EQ(styles.For(0x70), (DrawStyle{0, false, true}));  // no colours, still visible
  EXPECT_EQ(styles.TakeNewPairs(), (std::vector<PairDefinition>{{1, 7, 4}}));
}

TEST(AttrStylesTest, NoColorNeedsNoPairs) {
  AttrStyles styles(ColorMode::kNone, 256);
  EXPECT_EQ(styles.For(0x70), (DrawStyle{0, false, true}));
  EXPECT_TRUE(styles.TakeNewPairs().empty());
}

}  // namespace
}  // namespace korva::tk::terminal
