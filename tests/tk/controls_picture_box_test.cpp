/*
 * Checks a PictureBox as a grid of character cells: what Print leaves in it, where the print
 * position goes, and what is drawn from it. Printing starts at currentX and currentY and moves
 * them on, so the order of calls in a test decides where text lands. Contents are read back with
 * RowText and CharAt, or painted on a screen when colours, borders or CP437 characters matter.
 * Other tests cover resizing, and the keys and clicks the control takes or leaves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/cp437.h"
#include "tk/colors.h"
#include "tk/picture_box.h"

namespace korva::tk {
namespace {

using Kind = MouseEvent::Kind;

// The screen is exactly the size of the grid, so two results can be compared whole, size and
// colours included.
Screen Drawn(const PictureBox& grid) {
  Screen screen(grid.height, grid.width);
  ColorScheme scheme;
  Painter painter(screen, scheme, 0, 0, Rect{0, 0, grid.height, grid.width});
  grid.Draw(painter);
  return screen;
}

// The grid drawn again after each kind of change shows it: the same picture box, drawn
// before and after, as frames draw it.
TEST(PictureBoxTest, EveryChangeShowsOnTheNextDraw) {
  // Each change is made to a grid that has been drawn and to an equal one that has not. If drawing
  // kept anything stale from the earlier frame, the two would differ.
  struct Case {
    const char* what;
    std::function<void(PictureBox&)> change;
  };
  const std::vector<Case> cases = {
      {"a print", [](PictureBox& g) { g.Print("new"); }},
      {"a line printed", [](PictureBox& g) { g.PrintLine("line"); }},
      {"cleared", [](PictureBox& g) { g.Cls(); }},
      {"disabled", [](PictureBox& g) { g.enabled = false; }},
      {"another colour printed",
       [](PictureBox& g) {
         g.foreColor = 12;
         g.Print("old");
       }},
      {"resized", [](PictureBox& g) { g.Move(0, 0, 10, 2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PictureBox grid("Picture1");
    grid.Move(0, 0, 10, 4);
    grid.Print("old");
    // Back at the start, so the colour case prints "old" over "old" and only the colour can differ
    // between the two draws.
    grid.currentX = 0;
    const Screen before = Drawn(grid);
    PictureBox fresh("Picture1");
    fresh.Move(0, 0, 10, 4);
    fresh.Print("old");
    fresh.currentX = 0;
    c.change(grid);
    c.change(fresh);
    const Screen after = Drawn(grid);
    EXPECT_EQ(after, Drawn(fresh)) << "drawn as a grid never drawn before";
    // Guards the comparison above, which would also hold if the change showed nothing at all.
    EXPECT_NE(after, before);
  }
}

TEST(PictureBoxTest, PrintWritesAtThePositionCutAtTheEdges) {
  struct Case {
    int x, y;
    const char* text;
    const char* row;  // the row printed on
    int xAfter;
  };
  const Case cases[] = {
      {0, 0, "Hello", "Hello     ", 5},
      {3, 1, "abc", "   abc    ", 6},
      {8, 0, "Hello", "        He", 13},
      {-2, 2, "Hello", "llo       ", 3},
      {10, 0, "x", "          ", 11},
      {0, 3, "last", "last      ", 4},
      {0, 4, "below", "", 5},
      {0, -1, "above", "", 5},
  };
  // The position moves on by the full length of the text, whatever was cut: "Hello" at 8 shows two
  // letters and ends at 13, and at -2 it loses two and ends at 3. A row outside the grid prints
  // nothing, yet currentX still moves.
  for (const Case& c : cases) {
    PictureBox grid("Picture1");
    grid.Move(0, 0, 10, 4);
    grid.Cls();
    grid.currentX = c.x;
    grid.currentY = c.y;
    grid.Print(c.text);
    EXPECT_EQ(grid.currentX, c.xAfter) << c.text << " at " << c.y << "," << c.x;
    EXPECT_EQ(grid.currentY, c.y);
    for (int r = 0; r < 4; ++r) {
      EXPECT_EQ(grid.RowText(r), r == c.y ? c.row : "          ") << c.text << " row " << r;
    }
  }
}

TEST(PictureBoxTest, PrintLineMovesToTheNextRowAndClsStartsAgain) {
  PictureBox grid("Picture1");
  grid.Move(0, 0, 8, 3);
  grid.PrintLine(" Job");
  grid.Print("a");
  grid.Print("b");
  // Ends the row that the two Prints shared, since Print stays on its row.
  grid.PrintLine();
  grid.PrintLine("x");
  // The three rows are used up, so the text is dropped, but currentY still moves on to 4.
  grid.PrintLine("lost");
  EXPECT_EQ(grid.currentY, 4);
  EXPECT_EQ(grid.RowText(0), " Job    ");
  EXPECT_EQ(grid.RowText(1), "ab      ");
  EXPECT_EQ(grid.RowText(2), "x       ");
  EXPECT_EQ(grid.CharAt(0, 1), 'J');
  // Reading outside the grid gives a space.
  EXPECT_EQ(grid.CharAt(9, 9), ' ');
  grid.currentX = 5;
  grid.Cls();
  EXPECT_EQ(grid.currentX, 0);
  EXPECT_EQ(grid.currentY, 0);
  EXPECT_EQ(grid.RowText(0), "        ");
}

TEST(PictureBoxTest, CellsKeepTheColoursTheyWerePrintedIn) {
  PictureBox grid("Picture1");
  grid.Move(0, 0, 6, 2);
  grid.Cls();
  grid.Print("ab");
  grid.foreColor = 14;
  grid.backColor = 4;
  // Two literals, because in one the c would be read as a further hex digit of the escape. Code 16
  // is the right-pointing triangle in CP437.
  grid.Print(
      "\x10"
      "c");
  // -1 stands for the scheme's own field colours, so the d matches the first two letters.
  grid.foreColor = -1;
  grid.backColor = -1;
  grid.Print("d");
  const Screen screen = Drawn(grid);
  EXPECT_EQ(Cp437ToUtf8(screen.RowText(0)), "ab►cd ");
  ColorScheme scheme;
  const std::uint8_t field = scheme.Attr(kFieldText, kFieldBack);
  const std::vector<std::uint8_t> expected = {field,           field, MakeAttr(14, 4),
                                              MakeAttr(14, 4), field, field};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(screen.at(0, c).attr, expected[c]) << c;

  grid.backColor = 1;  // a clear takes the current colours
  grid.Cls();
  // A cell that was never printed on, to show that the clear itself coloured it: the text colour
  // from the scheme, the background from backColor.
  EXPECT_EQ(Drawn(grid).at(1, 5).attr, MakeAttr(scheme.Get(kFieldText), 1));
}

TEST(PictureBoxTest, ResizingKeepsWhatFits) {
  PictureBox grid("Picture1");
  grid.Move(0, 0, 6, 3);
  grid.PrintLine("abcdef");
  grid.PrintLine("ghijkl");
  grid.PrintLine("mnopqr");
  // Width first, then height: four columns and two rows remain, and the third row reads as empty.
  grid.Resize(4, 2);
  EXPECT_EQ(grid.RowText(0), "abcd");
  EXPECT_EQ(grid.RowText(1), "ghij");
  EXPECT_EQ(grid.RowText(2), "");
  grid.Resize(6, 3);  // what was cut off is gone
  EXPECT_EQ(grid.RowText(0), "abcd  ");
  EXPECT_EQ(grid.RowText(2), "      ");
  // Unlike Resize, setting the width alone cuts nothing off at once. Reading and drawing show
  // three cells, but the d is still there when the width becomes 5.
  grid.width = 3;  // set directly by a form's resize
  EXPECT_EQ(grid.RowText(0), "abc");
  EXPECT_EQ(Cp437ToUtf8(Drawn(grid).RowText(0)), "abc");
  grid.width = 5;
  grid.currentX = 0;
  grid.currentY = 1;
  // Fills all five columns, so printing has to follow the width that was set directly, and row 0
  // must keep its text.
  grid.Print("12345");
  EXPECT_EQ(grid.RowText(0), "abcd ");
  EXPECT_EQ(grid.RowText(1), "12345");
}

TEST(PictureBoxTest, ABorderTakesACellEachSide) {
  PictureBox grid("Picture1");
  grid.Move(0, 0, 6, 4);
  grid.border = true;
  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.Cols(), 4);
  // The position counts from inside the border, so four cells are left for the text and the 5 is
  // cut off.
  grid.PrintLine("12345");
  grid.PrintLine("ab");
  const Screen screen = Drawn(grid);
  std::vector<std::string> rows;
  for (int r = 0; r < 4; ++r) rows.push_back(Cp437ToUtf8(screen.RowText(r)));
  EXPECT_EQ(rows, (std::vector<std::string>{"┌────┐", "│1234│", "│ab  │", "└────┘"}));
}

TEST(PictureBoxTest, KeysAreLeftToTheFormAndClicksFireClick) {
  PictureBox grid("Picture1");
  grid.Move(0, 0, 10, 4);
  grid.PrintLine("unchanged");
  // The braces make the letter an int like the key codes, since the list needs a single type.
  for (int code : {key::kDown, key::kReturn, key::kHome, int{'A'}, key::kTab}) {
    EXPECT_FALSE(grid.HandleKey(KeyEvent{code, 0, 0})) << code;
    EXPECT_FALSE(grid.WantsKey(code)) << code;
  }
  // The box reports that it takes text and can have the focus, although it handled none of the
  // keys above.
  EXPECT_TRUE(grid.TakesText());
  EXPECT_TRUE(grid.CanFocus());
  EXPECT_EQ(grid.RowText(0), "unchanged ");
  int clicks = 0;
  grid.onClick = [&] { ++clicks; };
  EXPECT_TRUE(grid.HandleMouse(MouseEvent{Kind::Down, 2, 3, 1, 0}, 2, 3));
  // The second press of a double click is accepted but fires no further Click, so the count stays
  // at 1.
  EXPECT_TRUE(grid.HandleMouse(MouseEvent{Kind::DoubleClick, 2, 3, 1, 0}, 2, 3));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace korva::tk
