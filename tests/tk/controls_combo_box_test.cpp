/*
 * Drives a ComboBox by handing it key and mouse events directly, with no form or event loop
 * between, and checks its selection, its text and what it draws. A fixture holds the box and turns
 * its Click and Change callbacks into one ordered list of strings, so a test can compare which
 * events fired, in what order and with what value. The open list is seen in two ways: through
 * OverlayBounds, and through rows painted on a scratch screen. Events pile up across a test, so
 * some tests clear them after their setup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cp437.h"
#include "tk/colors.h"
#include "tk/combo_box.h"
#include "tk/keys.h"

namespace korva::tk {
namespace {

using Kind = MouseEvent::Kind;
using Style = ComboBox::Style;
// Relies on the function keys having consecutive codes, F4 being three after F1.
constexpr int kF4 = key::kF1 + 3;

// A combo box at the top left of a 25 by 30 screen, with its events recorded in order.
struct ComboFixture {
  // The handlers are set after the items are added, so nothing fired while filling the box would
  // be recorded. They capture this, so a copied or moved fixture would leave them pointing at the
  // old one.
  explicit ComboFixture(Style style, int count) : combo("Combo1", style) {
    combo.Move(0, 0, 12, 1);
    for (int i = 0; i < count; ++i) combo.AddItem("Entry " + std::to_string(i));
    combo.onClick = [this] { events.push_back("Click " + std::to_string(combo.listIndex())); };
    combo.onChange = [this] { events.push_back("Change " + combo.text()); };
  }
  bool HandKeyToControl(int keyCode, int shift = 0, int ch = 0) {
    return combo.HandleKey(KeyEvent{keyCode, shift, ch});
  }
  // The cast keeps a character above 127 from becoming a negative code where char is signed.
  void Type(const std::string& text) {
    for (char c : text) combo.HandleKey(KeyForChar(static_cast<std::uint8_t>(c)));
  }
  // The same row and column go in twice, in the event and as the control's own position; they
  // agree because the box sits at 0,0.
  bool Mouse(Kind kind, int row, int col) {
    return combo.HandleMouse(MouseEvent{kind, row, col, 1, 0}, row, col);
  }
  // The box and its open list, drawn the way the toolkit draws them, as UTF-8 rows.
  std::vector<std::string> Rows(int rows) const {
    Screen screen(25, 30);
    ColorScheme scheme;
    Painter painter(screen, scheme, 0, 0, Rect{0, 0, 25, 30});
    combo.Draw(painter);
    // The box is one row high and its list hangs below it, so the list is painted through a
    // painter that is not clipped to the box.
    Painter overlay = painter.Unclipped(0, 0);
    combo.DrawOverlay(overlay);
    std::vector<std::string> out;
    // Cut to 12 cells before the conversion: in CP437 a byte is a cell, while in UTF-8 the frame
    // characters take several bytes.
    for (int r = 0; r < rows; ++r) out.push_back(Cp437ToUtf8(screen.RowText(r).substr(0, 12)));
    return out;
  }

  ComboBox combo;
  std::vector<std::string> events;
};

TEST(ComboBoxTest, KeysOpenAndCloseTheList) {
  struct Case {
    int keyCode, shift;
  };
  // Each of the three openers is tried with each of the five closers, on a new combo each time, so
  // a key need not be closed by the one that opened it.
  const Case openers[] = {{kF4, 0}, {key::kDown, kAltMask}, {key::kUp, kAltMask}};
  const Case closers[] = {
      {kF4, 0}, {key::kDown, kAltMask}, {key::kUp, kAltMask}, {key::kReturn, 0}, {key::kEscape, 0}};
  for (const Case& open : openers) {
    for (const Case& close : closers) {
      ComboFixture f(Style::DropDownList, 3);
      EXPECT_FALSE(f.combo.WantsKey(key::kReturn));
      EXPECT_FALSE(f.combo.OverlayBounds().has_value());
      EXPECT_TRUE(f.HandKeyToControl(open.keyCode, open.shift));
      ASSERT_TRUE(f.combo.IsOpen()) << open.keyCode;
      EXPECT_TRUE(f.combo.WantsKey(key::kReturn));
      EXPECT_TRUE(f.combo.WantsKey(key::kEscape));
      EXPECT_FALSE(f.combo.WantsKey(key::kTab));
      // Directly under the box: three entries and two border rows make a height of 5, at the box's
      // width of 12.
      EXPECT_EQ(f.combo.OverlayBounds(), (Rect{1, 0, 5, 12}));
      EXPECT_TRUE(f.HandKeyToControl(close.keyCode, close.shift));
      EXPECT_FALSE(f.combo.IsOpen()) << open.keyCode << " then " << close.keyCode;
      // Opening and closing without moving the selection fires nothing.
      EXPECT_TRUE(f.events.empty());
    }
  }
  ComboFixture f(Style::DropDownList, 3);
  EXPECT_FALSE(f.HandKeyToControl(key::kReturn, 0, 13));  // closed: Enter is the form's
  f.HandKeyToControl(kF4);
  // Losing the focus must close the list, or it would stay over the form while another control
  // takes the keys.
  f.combo.OnLostFocus();
  EXPECT_FALSE(f.combo.IsOpen());
}

TEST(ComboBoxTest, UpAndDownChangeTheSelectionOpenOrClosedFiringClick) {
  // Nothing is selected at first, so the first Down gives entry 0 and the second entry 1. With the
  // list open, Down gives 2 and the next stays there; after Return, Up gives 1 and Home 0. The
  // second Home changes nothing, which leaves five Clicks.
  ComboFixture f(Style::DropDownList, 3);
  f.HandKeyToControl(key::kDown);
  f.HandKeyToControl(key::kDown);
  f.HandKeyToControl(kF4);
  f.HandKeyToControl(key::kDown);
  f.HandKeyToControl(key::kDown);  // at the end: no change
  f.HandKeyToControl(key::kReturn);
  f.HandKeyToControl(key::kUp);
  f.HandKeyToControl(key::kHome);
  f.HandKeyToControl(key::kHome);
  EXPECT_EQ(f.events,
            (std::vector<std::string>{"Click 0", "Click 1", "Click 2", "Click 1", "Click 0"}));
  EXPECT_EQ(f.combo.text(), "Entry 0");
  f.Type("e");  // jumps to the next entry starting with E
  EXPECT_EQ(f.combo.listIndex(), 1);
}

TEST(ComboBoxTest, SelectionFromTheProgramFiresClickAsTheClassicToolkitDoes) {
  ComboFixture f(Style::DropDownList, 4);
  // The repeated index fires nothing. Text that matches no entry is also silent and leaves entry 3
  // selected: the later -1 still counts as a change and fires its Click.
  f.combo.SetListIndex(2);
  f.combo.SetListIndex(2);
  f.combo.SetText("Entry 3");
  f.combo.SetText("No such entry");
  f.combo.SetListIndex(-1);
  EXPECT_EQ(f.events, (std::vector<std::string>{"Click 2", "Click 3", "Click -1"}));
  EXPECT_EQ(f.combo.text(), "");
  f.combo.SetListIndex(1);
  f.combo.RemoveItem(1);
  EXPECT_EQ(f.combo.listIndex(), -1);
  EXPECT_EQ(f.combo.text(), "");
}

TEST(ComboBoxTest, ALongListScrollsInAnOverlayOfEightRows) {
  // The setup dialog's wallpaper list: 256 entries.
  ComboFixture f(Style::DropDownList, 256);
  // Entry 176 is brought in as the last of the eight visible rows, so the list starts at 176 - 7 =
  // 169. Eight rows and two borders give the overlay's height of 10, and the scroll indicator
  // takes the place of the right border.
  f.combo.SetListIndex(176);
  f.HandKeyToControl(kF4);
  EXPECT_EQ(f.combo.OverlayBounds(), (Rect{1, 0, 10, 12}));
  EXPECT_EQ(f.Rows(11), (std::vector<std::string>{
                            "Entry 176  ▼",
                            "┌──────────┐",
                            "│Entry 169 ▲",
                            "│Entry 170 ▒",
                            "│Entry 171 ▒",
                            "│Entry 172 ▒",
                            "│Entry 173 ■",
                            "│Entry 174 ▒",
                            "│Entry 175 ▒",
                            "│Entry 176 ▼",
                            "└──────────┘",
                        }));
  // The last entry is 255, so the top one is 256 - 8 = 248. A wheel step then moves three entries
  // and the arrow one. Row 2 of the screen is the first entry, below the box and the top border.
  f.HandKeyToControl(key::kEnd);
  EXPECT_EQ(f.Rows(3)[2], "│Entry 248 ▲");
  f.Mouse(Kind::WheelUp, 5, 4);
  EXPECT_EQ(f.Rows(3)[2], "│Entry 245 ▲");
  f.Mouse(Kind::Down, 2, 11);  // the up arrow of the indicator
  EXPECT_EQ(f.Rows(3)[2], "│Entry 244 ▲");
  f.events.clear();
  // Row 4 is two below the first entry, so with 244 at the top this picks 246.
  f.Mouse(Kind::Down, 4, 3);  // an entry: chosen, and the list closes
  EXPECT_FALSE(f.combo.IsOpen());
  EXPECT_EQ(f.combo.listIndex(), 246);
  EXPECT_EQ(f.events, (std::vector<std::string>{"Click 246"}));
}

TEST(ComboBoxTest, RemovingEntriesAtTheEndScrollsTheOpenListBack) {
  ComboFixture f(Style::DropDownList, 10);
  // Entry 9 on the last of eight rows puts entry 2 at the top. With two entries gone the top has
  // to fall back to 0, or blank rows would show, and the plain border returns because nothing is
  // left to scroll.
  f.combo.SetListIndex(9);
  f.HandKeyToControl(kF4);
  ASSERT_EQ(f.Rows(3)[2], "│Entry 2   ▲");
  f.combo.RemoveItem(9);
  f.combo.RemoveItem(8);
  EXPECT_EQ(f.Rows(3)[2], "│Entry 0   │");  // eight entries fill the eight rows
}

TEST(ComboBoxTest, MouseOpensTheListAndPicksAnEntryEvenTheSelectedOne) {
  ComboFixture f(Style::DropDownList, 3);
  f.combo.SetListIndex(1);
  f.events.clear();
  f.Mouse(Kind::Down, 0, 3);  // a drop-down list opens on any part of its box
  EXPECT_TRUE(f.combo.IsOpen());
  f.Mouse(Kind::Down, 0, 3);
  EXPECT_FALSE(f.combo.IsOpen());
  f.Mouse(Kind::Down, 0, 11);
  f.Mouse(Kind::Down, 4, 0);  // the border: nothing
  EXPECT_TRUE(f.combo.IsOpen());
  // Row 3 is entry 1, which is already selected. A mouse pick fires Click all the same, unlike a
  // key that leaves the selection where it is.
  f.Mouse(Kind::Down, 3, 5);
  EXPECT_FALSE(f.combo.IsOpen());
  EXPECT_EQ(f.events, (std::vector<std::string>{"Click 1"}));

  ComboFixture edit(Style::DropDownCombo, 3);
  edit.Mouse(Kind::Down, 0, 3);  // the text of an editable combo: no list
  EXPECT_FALSE(edit.combo.IsOpen());
  edit.Mouse(Kind::Down, 0, 11);  // its arrow
  EXPECT_TRUE(edit.combo.IsOpen());
}

TEST(ComboBoxTest, AnEditableComboTakesTypingAndFollowsTheListWithItsText) {
  ComboFixture f(Style::DropDownCombo, 3);
  // The two Lefts put the caret between the dot and the e, so X goes in there and Backspace takes
  // it out again. Moving the caret fires nothing; each edit fires one Change with the whole text.
  f.Type("*.es");
  f.HandKeyToControl(key::kLeft);
  f.HandKeyToControl(key::kLeft);
  f.Type("X");
  f.HandKeyToControl(key::kBack);
  f.HandKeyToControl(key::kEnd);
  f.Type("t");
  f.HandKeyToControl(key::kHome);
  f.HandKeyToControl(key::kDelete);
  EXPECT_EQ(f.combo.text(), ".est");
  EXPECT_EQ(f.events, (std::vector<std::string>{"Change *", "Change *.", "Change *.e",
                                                "Change *.es", "Change *.Xes", "Change *.es",
                                                "Change *.est", "Change .est"}));
  f.events.clear();
  f.combo.SetText("Entry 2");  // the text of an entry selects it, without a Click
  EXPECT_EQ(f.combo.listIndex(), 2);
  // Moving through the list replaces the text but reports only Click. Backspace then leaves "Entry
  // ", which matches no entry, so the selection is dropped.
  f.HandKeyToControl(key::kUp);
  EXPECT_EQ(f.combo.text(), "Entry 1");
  f.HandKeyToControl(key::kBack);
  EXPECT_EQ(f.combo.listIndex(), -1);
  EXPECT_EQ(f.events, (std::vector<std::string>{"Change Entry 2", "Click 1", "Change Entry "}));
}

TEST(ComboBoxTest, DrawsTheTextCutToTheBoxBesideTheArrow) {
  ComboFixture f(Style::DropDownCombo, 2);
  // Eleven cells remain for text once the arrow has the twelfth. The start of the text is shown,
  // and the row below stays blank while the list is closed.
  f.combo.SetText("A text longer than the box");
  EXPECT_EQ(f.Rows(2), (std::vector<std::string>{"A text long▼", "            "}));
  Screen screen(1, 12);
  ColorScheme scheme;
  Painter painter(screen, scheme, 0, 0, Rect{0, 0, 1, 12});
  f.combo.Draw(painter);
  EXPECT_EQ(screen.at(0, 0).attr, scheme.Attr(kFieldText, kFieldBack));
  EXPECT_EQ(screen.at(0, 11).attr, scheme.Attr(kButtonText, kButtonBack));
  f.combo.enabled = false;
  f.combo.Draw(painter);
  // The low four bits of an attribute are the text colour; the background is not checked here.
  EXPECT_EQ(screen.at(0, 0).attr & 15, kDisabledText);
  EXPECT_FALSE(f.HandKeyToControl(kF4));
  EXPECT_FALSE(f.combo.IsOpen());
}

}  // namespace
}  // namespace korva::tk
