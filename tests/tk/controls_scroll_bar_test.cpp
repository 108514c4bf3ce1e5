#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cp437.h"
#include "tk/colors.h"
#include "tk/scroll_bar.h"

namespace korva::tk {
namespace {

using Kind = MouseEvent::Kind;

// The bar drawn into a screen of its own size, as UTF-8 text: one string per cell along it.
std::string DrawnBar(const ScrollBar& bar, Screen* out = nullptr) {
  Screen screen(bar.height, bar.width);
  ColorScheme scheme;
  Painter painter(screen, scheme, 0, 0, Rect{0, 0, bar.height, bar.width});
  bar.Draw(painter);
  std::string cells;
  for (int r = 0; r < screen.rows(); ++r) cells += screen.RowText(r);
  if (out != nullptr) *out = screen;
  return Cp437ToUtf8(cells);
}

struct Counted {
  explicit Counted(ScrollBar& bar) {
    bar.onChange = [this, &bar] { values.push_back(bar.value()); };
  }
  std::vector<int> values;  // the value at each onChange
};

TEST(ScrollBarTest, ValueIsClampedIntoTheRangeEitherWayRound) {
  struct Case {
    int min, max, set, expected;
  };
  const Case cases[] = {
      {1, 100, 50, 50}, {1, 100, 0, 1},           {1, 100, 101, 100}, {1, 100, -5, 1},
      {10, 0, 5, 5},    {10, 0, 11, 10},          {10, 0, -1, 0},     {7, 7, 100, 7},
      {-5, 5, -9, -5},  {0, 32767, 40000, 32767},
  };
  for (const Case& c : cases) {
    VScrollBar bar("VScroll1");
    bar.SetRange(c.min, c.max);
    bar.SetValue(c.set);
    EXPECT_EQ(bar.value(), c.expected) << "range " << c.min << ".." << c.max << " set " << c.set;
  }
}

TEST(ScrollBarTest, OnChangeFiresForEveryChangeButNotForTheSameValue) {
  VScrollBar bar("VScroll1");
  bar.SetRange(1, 100);  // value 0 is pulled up to 1
  Counted changes(bar);
  bar.SetValue(40);
  bar.SetValue(40);
  bar.SetValue(500);
  bar.SetMax(20);  // 100 is out of the new range
  bar.SetMax(30);  // 20 still fits
  EXPECT_EQ(changes.values, (std::vector<int>{40, 100, 20}));
}

TEST(ScrollBarTest, KeysMoveBySmallAndLargeChangesTowardsMax) {
  struct Case {
    int min, max, start, keyCode, expected;
  };
  const Case cases[] = {
      {0, 100, 50, key::kUp, 49},
      {0, 100, 50, key::kDown, 51},
      {0, 100, 50, key::kLeft, 49},
      {0, 100, 50, key::kRight, 51},
      {0, 100, 50, key::kPageUp, 40},
      {0, 100, 50, key::kPageDown, 60},
      {0, 100, 50, key::kHome, 0},
      {0, 100, 50, key::kEnd, 100},
      {0, 100, 95, key::kPageDown, 100},
      {0, 100, 3, key::kPageUp, 0},
      // max below min: the far end is max, so Down lowers the value.
      {100, 0, 50, key::kDown, 49},
      {100, 0, 50, key::kPageUp, 60},
      {100, 0, 50, key::kEnd, 0},
      {100, 0, 98, key::kPageUp, 100},
  };
  for (const Case& c : cases) {
    HScrollBar bar("HScroll1");
    bar.SetRange(c.min, c.max);
    bar.SetValue(c.start);
    bar.largeChange = 10;
    EXPECT_TRUE(bar.HandleKey(KeyEvent{c.keyCode, 0, 0})) << c.keyCode;
    EXPECT_EQ(bar.value(), c.expected)
        << "range " << c.min << ".." << c.max << " from " << c.start << " key " << c.keyCode;
  }
  HScrollBar bar("HScroll1");
  EXPECT_FALSE(bar.HandleKey(KeyEvent{key::kReturn, 0, 13}));
  bar.enabled = false;
  EXPECT_FALSE(bar.HandleKey(KeyEvent{key::kDown, 0, 0}));
  EXPECT_EQ(bar.value(), 0);
}

TEST(ScrollBarTest, DrawsArrowsTrackAndThumbAtTheValue) {
  VScrollBar v("VScroll1");
  v.height = 5;
  v.SetRange(0, 4);
  EXPECT_EQ(DrawnBar(v), "▲■▒▒▼");
  v.SetValue(2);
  EXPECT_EQ(DrawnBar(v), "▲▒■▒▼");
  v.SetValue(4);
  EXPECT_EQ(DrawnBar(v), "▲▒▒■▼");

  HScrollBar h("HScroll1");
  h.width = 7;
  h.SetRange(1, 100);
  h.SetValue(100);
  EXPECT_EQ(DrawnBar(h), "◄▒▒▒▒■►");
  h.SetRange(5, 5);  // an empty range keeps the thumb at the start
  EXPECT_EQ(DrawnBar(h), "◄■▒▒▒▒►");
  h.width = 2;  // no room for a track
  EXPECT_EQ(DrawnBar(h), "◄►");

  ColorScheme scheme;
  Screen screen;
  h.width = 7;
  DrawnBar(h, &screen);
  EXPECT_EQ(screen.at(0, 1).attr, scheme.Attr(kWindowText, kWindowBack));
  h.enabled = false;
  DrawnBar(h, &screen);
  for (int c = 0; c < 7; ++c) EXPECT_EQ(screen.at(0, c).attr & 15, kDisabledText) << c;
}

TEST(ScrollBarTest, ClicksOnArrowsAndTrackStepAndPage) {
  // Track cells 1..10 for values 1..100; the thumb of value 50 is on cell 5.
  VScrollBar bar("VScroll1");
  bar.height = 12;
  bar.SetRange(1, 100);
  bar.SetValue(50);
  bar.largeChange = 10;
  Counted changes(bar);
  auto click = [&](int row) { bar.HandleMouse(MouseEvent{Kind::Down, row, 0, 1, 0}, row, 0); };
  click(0);
  click(11);
  click(11);
  click(9);  // below the thumb
  click(2);  // above it
  EXPECT_EQ(changes.values, (std::vector<int>{49, 50, 51, 61, 51}));
}

// A wheel step over the bar moves it as three clicks on its arrow would; a hidden or disabled
// bar takes no clicks.
TEST(ScrollBarTest, AWheelStepIsThreeClicksOnTheArrow) {
  struct Case {
    const char* what;
    int min, max, start, smallChange;
    Kind wheel;
    int expected;
  };
  const Case cases[] = {
      {"down", 1, 100, 50, 1, Kind::WheelDown, 53},
      {"up", 1, 100, 50, 1, Kind::WheelUp, 47},
      {"down near the end", 1, 100, 99, 1, Kind::WheelDown, 100},
      {"up near the start", 1, 100, 2, 1, Kind::WheelUp, 1},
      {"a small change of 2", 1, 100, 50, 2, Kind::WheelDown, 56},
      {"max below min: down lowers", 100, 0, 50, 1, Kind::WheelDown, 47},
  };
  for (const Case& c : cases) {
    VScrollBar bar("VScroll1");
    bar.height = 12;
    bar.SetRange(c.min, c.max);
    bar.SetValue(c.start);
    bar.smallChange = c.smallChange;
    Counted changes(bar);
    EXPECT_TRUE(bar.HandleMouse(MouseEvent{c.wheel, 5, 0, 0, 0}, 5, 0)) << c.what;
    EXPECT_EQ(bar.value(), c.expected) << c.what;
    EXPECT_EQ(changes.values, (std::vector<int>{c.expected})) << c.what;
  }
  VScrollBar bar("VScroll1");
  bar.SetRange(1, 100);
  bar.ClickArrows(3);
  EXPECT_EQ(bar.value(), 4);
  bar.visible = false;
  bar.ClickArrows(3);
  bar.visible = true;
  bar.enabled = false;
  bar.ClickArrows(-3);
  EXPECT_EQ(bar.value(), 4);
}

TEST(ScrollBarTest, DraggingTheThumbFollowsTheMouseAndStopsAtTheEnds) {
  VScrollBar bar("VScroll1");
  bar.height = 12;
  bar.SetRange(1, 100);
  Counted changes(bar);
  auto send = [&](Kind kind, int row) { bar.HandleMouse(MouseEvent{kind, row, 0, 1, 0}, row, 0); };
  send(Kind::Drag, 6);  // no drag without a press on the thumb
  EXPECT_TRUE(changes.values.empty());
  send(Kind::Down, 1);  // the thumb of value 1
  send(Kind::Drag, 10);
  send(Kind::Drag, 40);  // past the end (the mouse left the bar)
  send(Kind::Drag, 1);
  send(Kind::Drag, -3);
  send(Kind::Up, -3);
  send(Kind::Drag, 6);
  EXPECT_EQ(changes.values, (std::vector<int>{100, 1}));
  EXPECT_EQ(bar.value(), 1);

  // Halfway along the track of an inverted range.
  bar.SetRange(100, 0);
  bar.SetValue(100);
  send(Kind::Down, 1);
  send(Kind::Drag, 5);
  EXPECT_EQ(bar.value(), 100 - 44);
}

TEST(ScrollTrackTest, ThumbCellAndPositionAreInverses) {
  for (int length : {3, 4, 12, 25}) {
    for (long long range : {0LL, 1LL, 5LL, 99LL, 32767LL}) {
      for (int cell = 1; cell <= length - 2; ++cell) {
        const long long pos = scroll_track::PositionAtCell(length, cell, range);
        EXPECT_GE(pos, 0);
        EXPECT_LE(pos, range);
        if (range >= length - 3) {
          EXPECT_EQ(scroll_track::ThumbCell(length, pos, range), cell)
              << "length " << length << " range " << range << " cell " << cell;
        }
      }
    }
  }
  EXPECT_EQ(scroll_track::ThumbCell(2, 0, 10), -1);
}

}  // namespace
}  // namespace korva::tk
