/*
 * Drives menu bars, drop-downs and submenus as a user would, with keys and clicks put into a
 * scripted queue. The fixture's window has entries whose handlers add a word to a list. A test
 * queues input, lets the application run until idle, then checks that list, whether a menu is
 * still open, or what the screen shows. Positions are absolute screen cells, so they depend on the
 * window's place and the captions set in its constructor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tk/command_button.h"
#include "tk/menu.h"
#include "tk_harness.h"

namespace korva::tk {
namespace {

using Kind = MouseEvent::Kind;

// A window at column 2, row 1 whose bar reads " File  Edit  Copy " from screen column 3.
class MenuForm : public Form {
 public:
  // Tests address entries by index, and a separator counts: in the File drop-down Open is 0, the
  // separator 1, Disabled 2, More 3 and Exit 4.
  explicit MenuForm(Application& app) : Form(app, "frmMenus") {
    caption = "Menus";
    Move(2, 1, 40, 10);
    auto& file = menuBar.Add("&File");
    file.Add("&Open", Log("open"));
    file.AddSeparator();
    file.Add("&Disabled", Log("disabled")).enabled = false;
    file.Add("&More").Add("&Sub", Log("sub"));
    file.Add("E&xit", Log("exit"));
    menuBar.Add("&Edit").Add("&Undo", Log("undo"));
    menuBar.Add("&Copy", Log("copy"));
  }
  EventHandler Log(std::string what) {
    return [this, what] { picked.push_back(what); };
  }
  std::vector<std::string> picked;
};

class MenuTest : public ::testing::Test {
 protected:
  MenuTest() { form.Show(); }
  void Keys(std::initializer_list<KeyEvent> keys) {
    for (const KeyEvent& k : keys) user.QueueKey(k.keyCode, k.shift, k.ch);
    app.RunUntilIdle();
  }
  // The order matters: app is built on user and form on app, and they are destroyed the other way
  // round.
  testing::ScriptedUser user;
  Application app{user};
  MenuForm form{app};
};

constexpr KeyEvent kAltF{'F', kAltMask, 0};
constexpr KeyEvent kDown{key::kDown, 0, 0};
constexpr KeyEvent kUp{key::kUp, 0, 0};
constexpr KeyEvent kLeft{key::kLeft, 0, 0};
constexpr KeyEvent kRight{key::kRight, 0, 0};
constexpr KeyEvent kEnter{key::kReturn, 0, 13};
constexpr KeyEvent kEsc{key::kEscape, 0, 27};

// Takes a capital letter: the key code is the capital itself, the character its small form, 32
// higher in ASCII, so 'X' (88) gives 'x' (120).
KeyEvent Letter(char c) {
  return KeyEvent{c, 0, c + 32};
}

TEST_F(MenuTest, AltLetterOpensTheDropDown) {
  Keys({kAltF});
  EXPECT_TRUE(app.MenuOpen());
  // Rect is row, column, height, width, while Move takes column, row, width, height. Trailing
  // blanks are dropped, so the bar's text ends at the y of Copy.
  EXPECT_EQ(ScreenText(app.screen(), Rect{2, 3, 8, 18}),
            " File  Edit  Copy\n"
            "┌────────────┐\n"
            "│ Open       │\n"
            "├────────────┤\n"
            "│ Disabled   │\n"
            "│ More     ► │\n"
            "│ Exit       │\n"
            "└────────────┘");
  // The open entry and its first line are lit; the disabled line is grey.
  const Screen& s = app.screen();
  const ColorScheme& scheme = app.scheme();
  EXPECT_EQ(s.at(2, 3).attr, scheme.Attr(kMenuSelectedText, kMenuSelectedBack));
  EXPECT_EQ(s.at(2, 9).attr, scheme.Attr(kMenuText, kMenuBack));
  // Column 8 is the n of Open. The O in column 5 would not match, as an access letter has its own
  // text colour.
  EXPECT_EQ(s.at(4, 8).attr, scheme.Attr(kMenuSelectedText, kMenuSelectedBack));
  EXPECT_EQ(s.at(6, 8).attr, MakeAttr(kDisabledText, scheme.Get(kMenuBack)));
  EXPECT_EQ(s.at(4, 5).attr, scheme.Attr(kMenuAccessText, kMenuSelectedBack));  // the "O"
}

TEST_F(MenuTest, KeyboardPaths) {
  struct Case {
    const char* what;
    std::vector<KeyEvent> keys;
    std::vector<std::string> picked;
    bool stillOpen;
  };
  // Alt+F lights Open. Three Downs then go to Disabled, More and Exit; one Up wraps to Exit and a
  // second reaches More. Along the bar, Left goes from File to Copy, then to Edit, where Enter
  // picks Undo.
  const Case cases[] = {
      {"arrows skip the separator, Enter picks",
       {kAltF, kDown, kDown, kDown, kEnter},
       {"exit"},
       false},
      {"Up wraps round", {kAltF, kUp, kEnter}, {"exit"}, false},
      {"access letter picks", {kAltF, Letter('X')}, {"exit"}, false},
      {"disabled entry by Enter", {kAltF, kDown, kEnter}, {}, true},
      {"disabled entry by letter", {kAltF, Letter('D')}, {}, true},
      {"submenu by Right", {kAltF, kUp, kUp, kRight, kEnter}, {"sub"}, false},
      {"submenu by letter", {kAltF, Letter('M'), Letter('S')}, {"sub"}, false},
      {"Left closes the submenu only", {kAltF, Letter('M'), kLeft, kDown, kEnter}, {"exit"}, false},
      {"Right moves to the next drop-down", {kAltF, kRight, kEnter}, {"undo"}, false},
      {"Left wraps to the last entry", {kAltF, kLeft, kLeft, kEnter}, {"undo"}, false},
      {"Esc twice closes", {kAltF, kEsc, kEsc, kEnter}, {}, false},
      {"F10 then arrows along the bar",
       {{key::kF10, 0, 0}, kRight, kRight, kEnter},
       {"copy"},
       false},
      {"F10 then a bar letter", {{key::kF10, 0, 0}, Letter('E'), kEnter}, {"undo"}, false},
      {"Alt+letter of an entry without drop-down", {{'C', kAltMask, 0}}, {"copy"}, false},
  };
  for (const Case& c : cases) {
    form.picked.clear();
    // The cases with a disabled entry end with the menu still open, which would change what the
    // next case's keys do.
    app.CloseMenu();
    for (const KeyEvent& k : c.keys) user.QueueKey(k.keyCode, k.shift, k.ch);
    app.RunUntilIdle();
    EXPECT_EQ(form.picked, c.picked) << c.what;
    EXPECT_EQ(app.MenuOpen(), c.stillOpen) << c.what;
  }
}

TEST_F(MenuTest, MousePaths) {
  user.QueueClick(2, 4);  // "File"
  app.RunUntilIdle();
  EXPECT_TRUE(app.MenuOpen());
  user.QueueClick(6, 6);  // "Disabled": nothing
  app.RunUntilIdle();
  EXPECT_TRUE(app.MenuOpen());
  EXPECT_TRUE(form.picked.empty());
  user.QueueClick(7, 6);  // "More" opens its submenu to the right
  app.RunUntilIdle();
  // The frame starts one row above More, so that Sub is level with it on row 7, and in column 17,
  // just past the drop-down's right edge.
  EXPECT_EQ(ScreenText(app.screen(), Rect{6, 17, 3, 9}), "┌───────┐\n│ Sub   │\n└───────┘");
  user.QueueClick(7, 19);
  app.RunUntilIdle();
  EXPECT_EQ(form.picked, std::vector<std::string>{"sub"});
  EXPECT_FALSE(app.MenuOpen());

  user.QueueClick(2, 16);  // "Copy" acts at once
  user.QueueClick(2, 4);
  user.QueueClick(20, 60);  // elsewhere: closes, does nothing else
  app.RunUntilIdle();
  EXPECT_EQ(form.picked, (std::vector<std::string>{"sub", "copy"}));
  EXPECT_FALSE(app.MenuOpen());
}

TEST_F(MenuTest, PickedEntryRunsAfterTheMenuClosedAndTheScreenWasDrawn) {
  bool openWhenRun = true;
  std::string shownWhenRun;
  form.menuBar.item(0).child(0).onClick = [&] {
    openWhenRun = app.MenuOpen();
    // Reads the picture last sent to the terminal, not the application's own screen, so a missing
    // redraw would still show Open here.
    shownWhenRun = ScreenText(user.presented(), Rect{4, 3, 1, 14});
  };
  Keys({kAltF, kEnter});
  EXPECT_FALSE(openWhenRun);
  EXPECT_EQ(shownWhenRun, "");  // the drop-down's first line is gone
}

TEST_F(MenuTest, RunTimeChangesShowAtTheNextDraw) {
  MenuItem& copy = form.menuBar.item(2);
  // The literal is split because a hex escape takes in every hex digit after it: written in one
  // piece, the C would become part of the number.
  copy.caption =
      "\x11"
      "Copy\x10";
  form.menuBar.item(1).visible = false;
  app.RunUntilIdle();
  EXPECT_EQ(ScreenText(app.screen(), Rect{2, 3, 1, 20}), " File  ◄Copy►");
  form.menuBar.item(0).child(4).caption = "&Quit";
  Keys({kAltF, Letter('Q')});
  EXPECT_EQ(form.picked, std::vector<std::string>{"exit"});
}

// A modal dialog opened from the menu; while it is up the owner's menu cannot be used.
TEST_F(MenuTest, ModalFormBlocksTheOwnersMenu) {
  Form dialog(app, "dlg");
  dialog.Move(30, 12, 20, 5);
  auto& close = dialog.Add<CommandButton>("Close");
  close.caption = "Close";
  close.isCancel = true;
  close.Move(1, 1, 10, 1);
  close.onClick = [&] { dialog.Hide(); };
  form.menuBar.item(0).child(0).onClick = [&] {
    // The input is queued before Show, which returns only once the dialog has closed, so the
    // dialog's own loop has to deal with it. Esc then triggers Close, the cancel button.
    user.QueueKey('F', kAltMask);
    user.QueueClick(2, 4);
    user.QueueKey(key::kEscape, 0, 27);  // would close the owner's menu instead if it opened
    dialog.Show(ShowMode::Modal);
    form.picked.push_back("dialog closed");
  };
  Keys({kAltF, kEnter});
  EXPECT_EQ(form.picked, std::vector<std::string>{"dialog closed"});
  EXPECT_FALSE(app.MenuOpen());
  EXPECT_EQ(app.ActiveForm(), &form);
}

TEST_F(MenuTest, ClickOnTheBarOfAnInactiveWindowActivatesItAndOpensTheMenu) {
  Form other(app, "frmOther");
  other.Move(20, 5, 30, 8);
  other.Show();
  ASSERT_EQ(app.ActiveForm(), &other);
  // Row 2 is not covered by the window in front, which starts at row 5. Enter picking Undo shows
  // that this one click also opened the drop-down.
  user.QueueClick(2, 10);  // "Edit" of the window behind
  user.QueueKey(key::kReturn, 0, 13);
  app.RunUntilIdle();
  EXPECT_EQ(app.ActiveForm(), &form);
  EXPECT_EQ(form.picked, std::vector<std::string>{"undo"});
}

TEST_F(MenuTest, BorderlessStripCarriesTheBarOnItsFirstRow) {
  Form strip(app, "frmMain");
  strip.borderStyle = BorderStyle::None;
  strip.Move(0, 0, 80, 1);
  std::vector<int> clicks;
  strip.menuBar.Add(" &Estimate  ", [&] { clicks.push_back(0); });
  strip.menuBar.Add("E&xit   ", [&] { clicks.push_back(6); });
  strip.Show();
  EXPECT_EQ(strip.ClientHeight(), 0);
  // The bar puts a blank on each side of a caption and keeps the caption's own: two after Estimate
  // plus one margin from each entry make the four before Exit.
  EXPECT_EQ(ScreenText(app.screen(), Rect{0, 0, 1, 80}), "  Estimate    Exit");
  user.QueueKey('X', kAltMask);
  user.QueueClick(0, 3);
  app.RunUntilIdle();
  EXPECT_EQ(clicks, (std::vector<int>{6, 0}));
}

}  // namespace
}  // namespace korva::tk
