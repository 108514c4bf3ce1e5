/*
 * Checks a ListBox through direct key and mouse events: how the selection, the first visible item
 * and the Click events move together or apart. The fixture fills a small list and notes the
 * selected index at each Click, so the tests can tell a real change from a repeated one. Selecting
 * by key or by program scrolls the item into view, while the wheel and the scroll indicator move
 * the view and leave the selection alone. Drawing is checked on a screen the size of the list,
 * both as text and as colour attributes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cp437.h"
#include "tk/colors.h"
#include "tk/keys.h"
#include "tk/list_box.h"

namespace korva::tk {
namespace {

using Kind = MouseEvent::Kind;

// A list of `count` items "Item 0" ... with its Click events counted.
struct ListFixture {
  // Items go in before the Click handler is set, so filling the list records nothing. The handler
  // captures this, so the fixture must stay where it was built.
  explicit ListFixture(int count, int rows = 4) : list("List1") {
    list.Move(0, 0, 10, rows);
    for (int i = 0; i < count; ++i) list.AddItem("Item " + std::to_string(i));
    list.onClick = [this] { clicks.push_back(list.listIndex()); };
  }
  bool HandKeyToControl(int keyCode, int ch = 0) {
    return list.HandleKey(KeyEvent{keyCode, 0, ch});
  }
  bool Mouse(Kind kind, int row, int col = 0) {
    return list.HandleMouse(MouseEvent{kind, row, col, 1, 0}, row, col);
  }
  // Returns the rows as UTF-8 text; a caller that also needs the colours passes `out` and gets a
  // copy of the painted screen.
  std::vector<std::string> Rows(Screen* out = nullptr) const {
    Screen screen(list.height, list.width);
    ColorScheme scheme;
    Painter painter(screen, scheme, 0, 0, Rect{0, 0, list.height, list.width});
    list.Draw(painter);
    std::vector<std::string> rows;
    for (int r = 0; r < screen.rows(); ++r) rows.push_back(Cp437ToUtf8(screen.RowText(r)));
    if (out != nullptr) *out = screen;
    return rows;
  }

  ListBox list;
  std::vector<int> clicks;  // listIndex at each onClick
};

TEST(ListBoxTest, NavigationKeysMoveTheSelectionAndScrollItIntoView) {
  struct Case {
    int start, keyCode, index, top;
    bool click;
  };
  // Ten items, four rows: a page moves three.
  const Case cases[] = {
      {-1, key::kDown, 0, 0, true},    {-1, key::kUp, 0, 0, true},
      {0, key::kUp, 0, 0, false},      {0, key::kDown, 1, 0, true},
      {3, key::kDown, 4, 1, true},     {9, key::kDown, 9, 6, false},
      {0, key::kEnd, 9, 6, true},      {9, key::kHome, 0, 0, true},
      {0, key::kPageDown, 3, 0, true}, {3, key::kPageDown, 6, 3, true},
      {8, key::kPageDown, 9, 6, true}, {5, key::kPageUp, 2, 2, true},
      {1, key::kPageUp, 0, 0, true},   {-1, key::kPageDown, 0, 0, true},
  };
  for (const Case& c : cases) {
    ListFixture f(10);
    // Setting the start also scrolls. From item 8 the top is 5; Page Down would reach 11, is held
    // at the last item, 9, and the top becomes 6. From item 5 the top is 2; Page Up goes to item
    // 2, which is already visible, so the top stays.
    f.list.SetListIndex(c.start);
    // The setup fires its own Click when it selects an item, which must not be counted with the
    // key's.
    f.clicks.clear();
    // The key counts as handled even at the ends of the list, where nothing moves.
    EXPECT_TRUE(f.HandKeyToControl(c.keyCode));
    EXPECT_EQ(f.list.listIndex(), c.index) << "from " << c.start << " key " << c.keyCode;
    EXPECT_EQ(f.list.topIndex(), c.top) << "from " << c.start << " key " << c.keyCode;
    EXPECT_EQ(f.clicks.size(), c.click ? 1u : 0u) << "from " << c.start << " key " << c.keyCode;
  }
}

TEST(ListBoxTest, EnterEscAndTabAreLeftToTheForm) {
  ListFixture f(3);
  for (int code : {key::kReturn, key::kEscape, key::kTab}) {
    // Each key comes with its control character, 9 for Tab and the key code itself for the others,
    // so this also shows that those characters are not taken for a letter search.
    EXPECT_FALSE(f.HandKeyToControl(code, code == key::kTab ? 9 : code)) << code;
    EXPECT_FALSE(f.list.WantsKey(code)) << code;
  }
  ListFixture empty(0);
  // An empty list still takes the key, but there is nothing to select and no Click.
  EXPECT_TRUE(empty.HandKeyToControl(key::kDown));
  EXPECT_EQ(empty.list.listIndex(), -1);
  EXPECT_TRUE(empty.clicks.empty());
}

TEST(ListBoxTest, TypingALetterJumpsToTheNextItemStartingWithIt) {
  ListBox list("File1");
  for (const char* item : {"Apple", "banana", "Avocado", "  Cherry", "Date"}) list.AddItem(item);
  struct Step {
    int ch, expected;
  };
  // The search starts after the selected item and wraps round: the a's give 0, 2 and then 0 again.
  // Case and leading spaces do not count, so c finds "  Cherry". With no match, as for z, the
  // selection stays; the second d comes back round to the only match.
  const Step steps[] = {{'a', 0}, {'a', 2}, {'A', 0}, {'c', 3},
                        {'B', 1}, {'z', 1}, {'d', 4}, {'d', 4}};
  for (const Step& s : steps) {
    EXPECT_TRUE(list.HandleKey(KeyForChar(static_cast<std::uint8_t>(s.ch))));
    EXPECT_EQ(list.listIndex(), s.expected) << static_cast<char>(s.ch);
  }
  EXPECT_TRUE(list.TakesText());
}

TEST(ListBoxTest, AddingAndRemovingItemsKeepsTheSelectionOnItsItem) {
  ListFixture f(4);
  f.list.SetListIndex(2);
  // The number attached to an item has to travel with it when an insertion above shifts the
  // indexes.
  f.list.SetItemData(2, 77);
  f.list.AddItem("First", 0);
  EXPECT_EQ(f.list.listIndex(), 3);
  EXPECT_EQ(f.list.Text(), "Item 2");
  EXPECT_EQ(f.list.ItemData(3), 77);
  // Removing above the selection lowers its index from 3 to 2, removing below it leaves it at 2,
  // and removing the selected item leaves none selected.
  f.list.RemoveItem(0);
  EXPECT_EQ(f.list.listIndex(), 2);
  f.list.RemoveItem(3);
  EXPECT_EQ(f.list.listIndex(), 2);
  f.list.RemoveItem(2);
  EXPECT_EQ(f.list.listIndex(), -1);
  EXPECT_EQ(f.list.ListCount(), 2);
  // Reading outside the list gives an empty string or 0 instead of failing.
  EXPECT_EQ(f.list.List(5), "");
  EXPECT_EQ(f.list.List(-1), "");
  EXPECT_EQ(f.list.ItemData(9), 0);
  f.list.Clear();
  EXPECT_EQ(f.list.ListCount(), 0);
  EXPECT_EQ(f.list.Text(), "");
  // Removing and clearing are not selection changes by the user.
  EXPECT_EQ(f.clicks, (std::vector<int>{2}));
}

TEST(ListBoxTest, RemovingItemsAtTheEndScrollsBackToFillTheRows) {
  ListFixture f(6);
  // Item 5 on the last of four rows puts the top at 2. Four items are left after the removals,
  // just enough to fill the rows, so the top returns to 0.
  f.list.SetListIndex(5);
  ASSERT_EQ(f.list.topIndex(), 2);
  f.list.RemoveItem(5);
  f.list.RemoveItem(4);
  EXPECT_EQ(f.list.topIndex(), 0);
  EXPECT_EQ(f.Rows(),
            (std::vector<std::string>{"Item 0    ", "Item 1    ", "Item 2    ", "Item 3    "}));
}

TEST(ListBoxTest, SettingListIndexFiresClickOnlyWhenItChanges) {
  ListFixture f(10);
  f.list.SetListIndex(7);
  f.list.SetListIndex(7);
  f.list.SetListIndex(42);  // clamped to the last item
  f.list.SetListIndex(-5);  // none
  EXPECT_EQ(f.clicks, (std::vector<int>{7, 9, -1}));
  // Item 9 had scrolled the top to 6, and dropping the selection does not scroll back. It is also
  // the highest top allowed, 10 items less 4 rows, so asking for 100 gives 6 again.
  EXPECT_EQ(f.list.topIndex(), 6);
  f.list.SetTopIndex(100);
  EXPECT_EQ(f.list.topIndex(), 6);
}

TEST(ListBoxTest, ClicksSelectAndFireClickEvenOnTheSelectedItem) {
  ListFixture f(10);
  f.list.SetTopIndex(3);
  // With item 3 at the top, row 2 is item 5. Both presses fire Click, though the second selects
  // nothing new.
  EXPECT_TRUE(f.Mouse(Kind::Down, 2));
  EXPECT_TRUE(f.Mouse(Kind::Down, 2));
  EXPECT_TRUE(f.Mouse(Kind::DoubleClick, 2));  // the toolkit fires DblClick itself
  EXPECT_EQ(f.list.listIndex(), 5);
  EXPECT_EQ(f.clicks, (std::vector<int>{5, 5}));
  // A wheel step moves three rows: 3 to 6, then back to 3 and 0. Item 5 stays selected even when
  // it is out of view.
  f.Mouse(Kind::WheelDown, 0);
  EXPECT_EQ(f.list.topIndex(), 6);
  f.Mouse(Kind::WheelUp, 0);
  f.Mouse(Kind::WheelUp, 0);
  EXPECT_EQ(f.list.topIndex(), 0);
  EXPECT_EQ(f.list.listIndex(), 5);

  ListFixture few(2);
  // Rows 2 and 3 hold no item, so the press is refused and not moved to the last item.
  EXPECT_FALSE(few.Mouse(Kind::Down, 3));  // below the last item
  EXPECT_EQ(few.list.listIndex(), -1);
  EXPECT_TRUE(few.clicks.empty());
}

TEST(ListBoxTest, TheScrollIndicatorScrollsWithoutChangingTheSelection) {
  ListFixture f(10);
  f.list.SetListIndex(1);
  f.clicks.clear();
  // Column 9 is the indicator: arrows on rows 0 and 3, and a track of two rows between them.
  f.Mouse(Kind::Down, 3, 9);  // the down arrow
  f.Mouse(Kind::Down, 3, 9);
  EXPECT_EQ(f.list.topIndex(), 2);
  f.Mouse(Kind::Down, 0, 9);  // the up arrow
  EXPECT_EQ(f.list.topIndex(), 1);
  // From top 1 this moves to 5, the full four rows, whereas Page Down moves the selection by
  // three.
  f.Mouse(Kind::Down, 2, 9);  // the track below the thumb: a page on
  EXPECT_EQ(f.list.topIndex(), 5);
  // The thumb is on row 2 now, so this press takes hold of it instead of paging. Dragging it to
  // row 1, the start of the track, brings the top to 0.
  f.Mouse(Kind::Down, 2, 9);  // now the thumb: drag it to the top
  f.Mouse(Kind::Drag, 1, 9);
  f.Mouse(Kind::Up, 1, 9);
  EXPECT_EQ(f.list.topIndex(), 0);
  EXPECT_EQ(f.list.listIndex(), 1);
  EXPECT_TRUE(f.clicks.empty());
}

TEST(ListBoxTest, DrawsItemsSelectionAndTheIndicatorWhenTheyOverflow) {
  ListFixture f(6);
  f.list.SetList(0, "A long first item");
  f.list.SetListIndex(1);
  Screen screen;
  // Six items overflow four rows, so the last column goes to the indicator and the text is cut to
  // nine cells.
  EXPECT_EQ(f.Rows(&screen), (std::vector<std::string>{
                                 "A long fi▲",
                                 "Item 1   ■",
                                 "Item 2   ▒",
                                 "Item 3   ▼",
                             }));
  ColorScheme scheme;
  const std::uint8_t field = scheme.Attr(kFieldText, kFieldBack);
  // Without the focus, the selected row is drawn in the field's two colours swapped. The bar
  // covers the nine text cells and stops before the indicator.
  const std::uint8_t unfocusedBar = scheme.Attr(kFieldBack, kFieldText);
  EXPECT_EQ(screen.at(0, 0).attr, field);
  for (int c = 0; c < 9; ++c) EXPECT_EQ(screen.at(1, c).attr, unfocusedBar) << c;
  EXPECT_EQ(screen.at(1, 9).attr, field);

  // When all the items fit there is no indicator, and the text area is the full ten cells wide.
  ListFixture fits(2);
  EXPECT_EQ(fits.Rows(), (std::vector<std::string>{
                             "Item 0    ",
                             "Item 1    ",
                             "          ",
                             "          ",
                         }));
  fits.list.enabled = false;
  fits.Rows(&screen);
  EXPECT_EQ(screen.at(0, 0).attr, MakeAttr(kDisabledText, scheme.Get(kFieldBack)));
  EXPECT_FALSE(fits.HandKeyToControl(key::kDown));
}

}  // namespace
}  // namespace korva::tk
