// The list, choice, grid and scroll controls driven through a real form and the headless
// backend: keys and clicks as the toolkit routes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tk/application.h"
#include "tk/check_box.h"
#include "tk/combo_box.h"
#include "tk/command_button.h"
#include "tk/form.h"
#include "tk/headless_backend.h"
#include "tk/list_box.h"
#include "tk/option_button.h"
#include "tk/picture_box.h"
#include "tk/scroll_bar.h"

namespace korva::tk {
namespace {

using Kind = MouseEvent::Kind;
// Counts on the function key codes being consecutive, so F4 lies three past F1.
constexpr int kF4 = key::kF1 + 3;

// A framed form without a menu bar: its client area starts one cell in from its corner.
class TestForm : public Form {
 public:
  TestForm(Application& app, int left, int top, int width, int height) : Form(app, "frmTest") {
    caption = "Test";
    // Move takes left before top, while the Rects in these tests list row before column.
    Move(left, top, width, height);
  }
};

// Holds what one test shares: the headless backend, the application running on it and the log of
// events. `backend` must stay declared before `app`, since members are constructed in that order
// and `app` is built from it.
struct FormFixture : ::testing::Test {
  HeadlessBackend backend;
  Application app{backend};
  std::vector<std::string> events;

  // Records "<what>" in `events` when `control` fires onClick.
  void Record(Control& control, const std::string& what) {
    // The handler keeps its own copy of `what` but points back at the fixture, so the control must
    // not fire once the fixture is gone. The forms are locals of the test body, which ends first.
    // Assigning here replaces an earlier onClick.
    control.onClick = [this, what] { events.push_back(what); };
  }
  // Clicks a cell of `control` (relative to it) on `form`.
  void Click(const Form& form, const Control& control, int row, int col) {
    // ClientRect gives screen coordinates, so adding the control's offset and then `row` and `col`
    // yields the cell to hit. That cell may lie outside the control, as when a test clicks an open
    // drop-down list. The click is only queued and takes effect at the next RunUntilIdle.
    const Rect client = form.ClientRect();
    backend.QueueClick(client.row + control.top + row, client.col + control.left + col);
  }
  // Focus is set once the form is shown, and the loop is then drained so that a test's own input
  // starts from a settled form.
  void Show(Form& form, Control& focus) {
    form.Show();
    focus.SetFocus();
    app.RunUntilIdle();
  }
};

using ControlsOnAFormTest = FormFixture;

// A set of options is one Tab stop, at its chosen option; with none chosen each is a stop.
TEST_F(ControlsOnAFormTest, TabStopsOnceInASetOfOptionsAtTheChosenOne) {
  TestForm form(app, 0, 0, 60, 12);
  auto& before = form.Add<CheckBox>("Check1");
  std::vector<OptionButton*> options;
  for (int i = 0; i < 3; ++i) {
    // The three share one name and differ by index; with `group` left alone they form one set.
    options.push_back(&form.Add<OptionButton>("Option1", i));
    options.back()->Move(2 + 8 * i, 2, 6, 1);
  }
  auto& after = form.Add<CommandButton>("Command1");
  after.Move(2, 4, 8, 1);
  Show(form, before);

  // Runs the loop after each Tab, because ActiveControl shows the move only once the key has been
  // processed.
  auto tabs = [&](int n) {
    std::vector<const Control*> visited;
    for (int i = 0; i < n; ++i) {
      backend.QueueKey(key::kTab);
      app.RunUntilIdle();
      visited.push_back(form.ActiveControl());
    }
    return visited;
  };
  EXPECT_EQ(tabs(4), (std::vector<const Control*>{options[0], options[1], options[2], &after}));
  options[1]->SetValue(true);
  // Focus is still on `after` from the first walk, so the first of these Tabs wraps round to the
  // check box. The next passes over options[0], and the third passes over options[2].
  EXPECT_EQ(tabs(3), (std::vector<const Control*>{&before, options[1], &after}));
}

TEST_F(ControlsOnAFormTest, OptionsOfOneGroupAreExclusiveAndArrowsMoveAmongThem) {
  TestForm form(app, 0, 0, 60, 12);
  std::vector<OptionButton*> lines;  // group 0, the screen-lines choice
  for (const char* text : {"2&5", "4&3", "5&0"}) {
    auto& o = form.Add<OptionButton>("Option1", static_cast<int>(lines.size()));
    o.caption = text;
    // The size before push_back places the options side by side, at columns 2, 10 and 18.
    o.Move(2 + 8 * static_cast<int>(lines.size()), 1, 7, 1);
    Record(o, text);
    lines.push_back(&o);
  }
  auto& other = form.Add<OptionButton>("Option2");
  other.group = 1;
  other.Move(2, 3, 10, 1);
  other.caption = "&Other";
  other.SetValue(true);
  lines[0]->SetValue(true);
  // Drops whatever choosing lines[0] logged, so that the log starts with the click below.
  events.clear();
  Show(form, *lines[0]);

  Click(form, *lines[2], 0, 1);
  app.RunUntilIdle();
  EXPECT_EQ(form.ActiveControl(), lines[2]);
  backend.QueueKey(key::kDown);   // wraps round to the first
  backend.QueueKey(key::kRight);  // and on to the second
  backend.QueueKey(key::kUp);
  backend.QueueKey(key::kUp);
  backend.QueueKey(key::kSpace);       // already chosen: no Click
  backend.QueueKey('3', kAltMask, 0);  // the access key of "4&3"
  app.RunUntilIdle();
  EXPECT_EQ(events, (std::vector<std::string>{"5&0", "2&5", "4&3", "2&5", "5&0", "4&3"}));
  EXPECT_EQ(form.ActiveControl(), lines[1]);
  EXPECT_FALSE(lines[0]->value());
  EXPECT_TRUE(lines[1]->value());
  EXPECT_FALSE(lines[2]->value());
  EXPECT_TRUE(other.value());  // another group is left alone
  // Group gives the options of the same group in the order they were added, with `other` left out.
  EXPECT_EQ(lines[1]->Group(), lines);

  // A disabled option is passed over by the arrows.
  lines[2]->enabled = false;
  // Down from lines[1] would land on lines[2]; as that one is disabled, the move carries on round
  // to lines[0].
  backend.QueueKey(key::kDown);
  app.RunUntilIdle();
  EXPECT_EQ(form.ActiveControl(), lines[0]);
}

TEST_F(ControlsOnAFormTest, CheckBoxesToggleBySpaceClickAndAltAccessKeyButLeaveEnter) {
  TestForm form(app, 0, 0, 60, 12);
  auto& date = form.Add<CheckBox>("Check1", 4);
  date.caption = "Print &Date";
  date.Move(2, 1, 16, 1);
  auto& name = form.Add<CheckBox>("Check1", 5);
  name.Move(2, 2, 3, 1);
  auto& ok = form.Add<CommandButton>("Command1", 0);
  ok.caption = "&Ok";
  ok.isDefault = true;
  ok.Move(2, 5, 8, 1);
  Record(date, "date");
  Record(name, "name");
  Record(ok, "ok");
  Show(form, name);

  backend.QueueKey(key::kSpace, 0, ' ');
  backend.QueueKey('D', kAltMask, 0);
  // The check box has no use for Enter, so the key reaches the form, which presses its default
  // button.
  backend.QueueKey(key::kReturn, 0, 13);
  Click(form, name, 0, 1);
  app.RunUntilIdle();
  EXPECT_EQ(events, (std::vector<std::string>{"name", "date", "ok", "name"}));
  // `date` was toggled once, by Alt+D. `name` was toggled twice, by Space and by the click, and so
  // is back at 0.
  EXPECT_EQ(date.value(), 1);
  EXPECT_EQ(name.value(), 0);
  EXPECT_EQ(form.ActiveControl(), &name);
}

TEST_F(ControlsOnAFormTest, AListTakesArrowsLettersAndClicksAndLeavesEnterToTheForm) {
  TestForm form(app, 0, 0, 40, 12);
  auto& list = form.Add<ListBox>("File1");
  list.Move(1, 1, 12, 4);
  for (const char* name : {"A.EST", "B.EST", "BIG.EST", "C.EST", "D.EST", "E.EST"})
    list.AddItem(name);
  auto& ok = form.Add<CommandButton>("Command1", 0);
  ok.caption = "&Ok";
  ok.isDefault = true;
  ok.Move(20, 1, 8, 1);
  list.onClick = [&] { events.push_back("Click " + list.Text()); };
  list.onDblClick = [&] { events.push_back("DblClick " + list.Text()); };
  // Logs Enter alone, to show that the list's own KeyDown comes before the Click of the default
  // button.
  list.onKeyDown = [&](int& keyCode, int) {
    if (keyCode == key::kReturn) events.push_back("KeyDown Enter");
  };
  Record(ok, "ok");
  Show(form, list);

  // Nothing is selected yet, so Down picks item 0 and not item 1.
  backend.QueueKey(key::kDown);
  backend.QueueText("bb");  // letters jump, never press "&Ok" or the other access keys
  backend.QueueKey(key::kEnd);
  backend.QueueKey(key::kReturn, 0, 13);
  app.RunUntilIdle();
  // End selected item 5, which the four rows can show only with item 5 - 3 = 2 at the top.
  EXPECT_EQ(list.topIndex(), 2);
  const Rect client = form.ClientRect();
  EXPECT_EQ(app.screen().at(client.row + 1 + 3, client.col + 1).attr,
            app.scheme().Attr(kHighlightText, kHighlightBack));  // the focused list's bar
  // With item 2 at the top, row 1 holds item 3, "C.EST", and the double click on row 2 hits item
  // 4, "D.EST".
  Click(form, list, 1, 2);
  backend.QueueDoubleClick(client.row + 1 + 2, client.col + 1 + 2);
  app.RunUntilIdle();
  EXPECT_EQ(events, (std::vector<std::string>{"Click A.EST", "Click B.EST", "Click BIG.EST",
                                              "Click E.EST", "KeyDown Enter", "ok", "Click C.EST",
                                              "Click D.EST", "DblClick D.EST"}));
}

TEST_F(ControlsOnAFormTest, AComboListDropsOverTheFormAndIsPickedByKeysAndMouse) {
  // A short dialog: the open list hangs below its bottom edge.
  TestForm form(app, 10, 2, 40, 5);
  auto& combo = form.Add<ComboBox>("Combo3", ComboBox::Style::DropDownList);
  combo.Move(2, 1, 14, 1);
  for (int i = 0; i < 256; ++i) combo.AddItem("Character" + std::to_string(i));
  auto& cancel = form.Add<CommandButton>("Command1", 1);
  cancel.caption = "&Cancel";
  cancel.isCancel = true;
  cancel.Move(20, 1, 10, 1);
  combo.onClick = [&] { events.push_back("Click " + std::to_string(combo.listIndex())); };
  Record(cancel, "cancel");
  combo.SetListIndex(176);
  // Selecting entry 176 in code can fire onClick as well, so the log is emptied before the keys
  // are sent.
  events.clear();
  Show(form, combo);

  // F4 opens the list. Down then moves the selection inside it and fires Click at once, while the
  // list is still open.
  backend.QueueKey(kF4);
  backend.QueueKey(key::kDown);
  app.RunUntilIdle();
  const Rect client = form.ClientRect();
  // The area covers the box and the ten rows of the list below it: two borders and eight entries.
  // The form is only five rows high, so most of the list lies past its bottom edge.
  const std::string shown = ScreenText(app.screen(), Rect{client.row + 1, client.col + 2, 11, 14});
  EXPECT_EQ(shown,
            "Character177 \xE2\x96\xBC\n"
            "┌────────────┐\n"
            "│Character170▲\n"
            "│Character171▒\n"
            "│Character172▒\n"
            "│Character173▒\n"
            "│Character174■\n"
            "│Character175▒\n"
            "│Character176▒\n"
            "│Character177▼\n"
            "└────────────┘");
  const std::uint8_t highlight = app.scheme().Attr(kHighlightText, kHighlightBack);
  EXPECT_EQ(app.screen().at(client.row + 1, client.col + 2).attr, highlight);   // focused box
  // The box is on client row 1 and the list's border on row 2, so the eight entries fill rows 3 to
  // 10 and entry 177 is on the last of them.
  EXPECT_EQ(app.screen().at(client.row + 10, client.col + 3).attr, highlight);  // its entry
  backend.QueueKey(key::kEscape, 0, 27);  // closes the list, does not cancel the form
  app.RunUntilIdle();
  EXPECT_FALSE(combo.IsOpen());
  backend.QueueKey(key::kDown, kAltMask);
  app.RunUntilIdle();
  // Counted from the box, row 1 is the border and row 2 shows entry 170, so row 4 is entry 172.
  // The pick also closes the list.
  Click(form, combo, 4, 3);  // the third entry shown
  app.RunUntilIdle();
  EXPECT_FALSE(combo.IsOpen());
  // With the list closed, the same key now gets through to the cancel button.
  backend.QueueKey(key::kEscape, 0, 27);
  app.RunUntilIdle();
  EXPECT_EQ(events, (std::vector<std::string>{"Click 177", "Click 172", "cancel"}));
}

TEST_F(ControlsOnAFormTest, AComboNearTheBottomOfTheScreenOpensUpwards) {
  TestForm form(app, 0, 17, 40, 8);  // client rows 18..23 of a 25-row screen
  auto& combo = form.Add<ComboBox>("Combo1", ComboBox::Style::DropDownList);
  combo.Move(1, 4, 12, 1);  // screen row 22: two rows below, 22 above
  for (int i = 0; i < 20; ++i) combo.AddItem("Item " + std::to_string(i));
  Show(form, combo);
  backend.QueueKey(kF4);
  app.RunUntilIdle();
  // The bounds are relative to the box. Eight entries and two borders need ten rows, more than the
  // two below, so the list starts ten rows above the box and covers screen rows 12 to 21.
  EXPECT_EQ(combo.OverlayBounds(), (Rect{-10, 0, 10, 12}));
  const Screen& screen = app.screen();
  EXPECT_EQ(ScreenText(screen, Rect{12, 2, 2, 12}), "┌──────────┐\n│Item 0    ▲");
  EXPECT_EQ(ScreenText(screen, Rect{21, 2, 1, 12}), "└──────────┘");
  // Row -10 is the top border and row -9 the first entry, so one further down is entry 1.
  Click(form, combo, -9 + 1, 4);  // the second entry
  app.RunUntilIdle();
  EXPECT_EQ(combo.listIndex(), 1);
  EXPECT_FALSE(combo.IsOpen());
}

TEST_F(ControlsOnAFormTest, AScrollBarThumbDragsBeyondTheBarWhileTheButtonIsHeld) {
  TestForm form(app, 0, 0, 40, 16);
  auto& bar = form.Add<VScrollBar>("VScroll1");
  bar.Move(30, 1, 1, 12);
  bar.SetRange(1, 100);
  std::vector<int> values;
  // Attached after SetRange, so that the value being pulled from 0 up to 1 is not logged.
  bar.onChange = [&] { values.push_back(bar.value()); };
  Show(form, bar);
  const Rect client = form.ClientRect();
  const int col = client.col + 30;
  backend.QueueMouse(Kind::Down, client.row + 1 + 1, col);  // the thumb
  // The pointer is three columns off the bar, yet the drag still counts because the press was on
  // the thumb. Cell 6 is five steps along a track of nine, which gives 1 + 99 * 5 / 9 = 56.
  backend.QueueMouse(Kind::Drag, client.row + 1 + 6, col + 3);
  backend.QueueMouse(Kind::Drag, 24, 70);  // far below the bar
  backend.QueueMouse(Kind::Up, 24, 70);
  // largeChange is left at its default, and one page takes 100 to 99. This also shows that
  // releasing the button did not move the value.
  backend.QueueKey(key::kPageUp);
  app.RunUntilIdle();
  EXPECT_EQ(values, (std::vector<int>{56, 100, 99}));
}

TEST_F(ControlsOnAFormTest, APictureBoxLeavesItsKeysToTheFormsEvents) {
  TestForm form(app, 0, 0, 50, 14);
  auto& grid = form.Add<PictureBox>("Picture1");
  grid.Move(0, 0, 40, 8);
  auto& add = form.Add<CommandButton>("Command1", 1);
  // The access key is A, so the "a" typed below would log "button" if plain letters did not stay
  // with the focused picture box.
  add.caption = "&Add>1";
  add.Move(0, 9, 10, 1);
  Record(add, "button");
  grid.onKeyDown = [&](int& keyCode, int) {
    events.push_back("KeyDown " + std::to_string(keyCode));
  };
  grid.onKeyUp = [&](int& keyCode, int) { events.push_back("KeyUp " + std::to_string(keyCode)); };
  grid.onMouseDown = [&](int, int, int row, int col) {
    events.push_back("MouseDown " + std::to_string(row) + "," + std::to_string(col));
  };
  grid.onClick = [&] { events.push_back("Click"); };
  grid.onDblClick = [&] { events.push_back("DblClick"); };
  Show(form, grid);
  backend.QueueText("a");
  backend.QueueKey(key::kDown);
  Click(form, grid, 3, 7);
  const Rect client = form.ClientRect();
  backend.QueueDoubleClick(client.row + 3, client.col + 7);
  app.RunUntilIdle();
  // A typed "a" arrives as 65, the code of the capital letter. A double click delivers a whole
  // click first, then a second press that ends in DblClick and not in another Click.
  EXPECT_EQ(events, (std::vector<std::string>{"KeyDown 65", "KeyUp 65", "KeyDown 40", "KeyUp 40",
                                              "MouseDown 3,7", "Click", "MouseDown 3,7", "Click",
                                              "MouseDown 3,7", "DblClick"}));
  EXPECT_EQ(form.ActiveControl(), &grid);
}

}  // namespace
}  // namespace korva::tk
