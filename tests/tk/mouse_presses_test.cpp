// Presses that change what lies under the mouse: the second press of a double click whose
// first one closed a list or a menu, or opened a dialog; presses beside an open list.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tk/check_box.h"
#include "tk/combo_box.h"
#include "tk/command_button.h"
#include "tk/label.h"
#include "tk_harness.h"

namespace korva::tk {
namespace {

// A window at the top left with a File menu, so that its client area starts at screen row 2,
// column 1. The File drop-down covers screen rows 2..5 from column 1, its "Save" on row 4,
// over the button; the combo's list covers client rows 1..7 from column 20, its second entry
// over the check box.
struct PressFixture {
  PressFixture() {
    form.caption = "Presses";
    form.Move(0, 0, 50, 14);
    auto& file = form.menuBar.Add("&File");
    file.Add("&Open", Log("Open"));
    file.Add("&Save", Log("Save"));
    button.caption = "Button";
    button.Move(1, 2, 10, 1);
    button.onClick = Log("button");
    combo.Move(20, 0, 14, 1);
    for (const char* entry : {"One", "Two", "Three", "Four", "Five"}) combo.AddItem(entry);
    combo.onClick = [this] { log.push_back("combo " + std::to_string(combo.listIndex())); };
    check.caption = "&Date";
    check.Move(21, 3, 10, 1);
    check.onClick = Log("check");
    label.caption = "Label";
    label.Move(1, 8, 10, 1);
    form.Show();
  }
  EventHandler Log(std::string what) {
    return [this, what] { log.push_back(what); };
  }
  void OpenCombo() {
    combo.SetFocus();
    user.QueueKey(key::kF1 + 3);  // F4
    app.RunUntilIdle();
    ASSERT_TRUE(combo.IsOpen());
  }

  testing::ScriptedUser user;
  Application app{user};
  Form form{app, "frmPresses"};
  CommandButton& button = form.Add<CommandButton>("Command1");
  ComboBox& combo = form.Add<ComboBox>("Combo1", ComboBox::Style::DropDownList);
  CheckBox& check = form.Add<CheckBox>("Check1");
  Label& label = form.Add<Label>("Label1");
  Form dialog{app, "dlg"};
  std::vector<std::string> log;
};

TEST(MousePressesTest, TheSecondPressOfADoubleClickStaysWithWhatTheFirstOneHit) {
  struct Case {
    const char* what;
    std::function<void(PressFixture&)> act;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"an entry of a combo list over a check box",
       [](PressFixture& f) {
         f.OpenCombo();
         f.user.QueueDoubleClick(2 + 3, 1 + 22);
       },
       {"combo 1"}},
      {"an entry of a drop-down menu over a button",
       [](PressFixture& f) {
         f.user.QueueKey('F', kAltMask);
         f.user.QueueDoubleClick(4, 4);
       },
       {"Save"}},
      {"a button that opens a dialog with its OK on the same cell",
       [](PressFixture& f) {
         f.dialog.Move(0, 2, 30, 5);
         for (int i = 0; i < 2; ++i) {
           auto& answer = f.dialog.Add<CommandButton>("Command1", i);
           answer.caption = i == 0 ? "OK" : "Cancel";
           answer.isCancel = i == 1;
           answer.Move(1 + 12 * i, 1, 10, 1);  // OK on screen row 4, as the button below it
           answer.onClick = [&f, &answer] {
             f.log.push_back(answer.caption);
             f.dialog.Hide();
           };
         }
         f.button.onClick = [&f] {
           f.log.push_back("button");
           f.dialog.Show(ShowMode::Modal);
         };
         f.user.QueueDoubleClick(4, 4);
         f.user.WhenIdle([](testing::ScriptedUser& u) { u.QueueKey(key::kEscape, 0, 27); });
       },
       {"button", "Cancel"}},
  };
  for (const Case& c : cases) {
    PressFixture f;
    c.act(f);
    f.app.RunUntilIdle();
    EXPECT_EQ(f.log, c.log) << c.what;
    EXPECT_EQ(f.check.value(), 0) << c.what;
    EXPECT_FALSE(f.combo.IsOpen()) << c.what;
  }
}

TEST(MousePressesTest, ASecondPressOnAControlTheFirstBroughtThereIsAClickOnIt) {
  PressFixture f;
  f.button.onClick = [&f] {
    f.log.push_back("button");
    f.check.Move(1, 2, 10, 1);  // over the button, as a grid's bar follows the press
  };
  f.user.QueueDoubleClick(4, 4);
  f.app.RunUntilIdle();
  EXPECT_EQ(f.log, (std::vector<std::string>{"button", "check"}));
  EXPECT_EQ(f.check.value(), 1);
}

TEST(MousePressesTest, AnOpenComboListClosesWhenAPressLandsElsewhere) {
  struct Case {
    const char* what;
    std::function<void(PressFixture&)> act;
  };
  const Case cases[] = {
      {"the free part of the window", [](PressFixture& f) { f.user.QueueClick(2 + 10, 40); }},
      {"a label", [](PressFixture& f) { f.user.QueueClick(2 + 8, 3); }},
      {"the caption row", [](PressFixture& f) { f.user.QueueClick(0, 10); }},
      {"the desktop", [](PressFixture& f) { f.user.QueueClick(20, 70); }},
      {"a menu opened by its access key",
       [](PressFixture& f) {
         f.user.QueueKey('F', kAltMask);
         f.user.QueueKey(key::kEscape, 0, 27);
         f.user.QueueKey(key::kEscape, 0, 27);
       }},
  };
  for (const Case& c : cases) {
    PressFixture f;
    f.OpenCombo();
    c.act(f);
    f.app.RunUntilIdle();
    EXPECT_FALSE(f.combo.IsOpen()) << c.what;
    EXPECT_EQ(f.form.ActiveControl(), &f.combo) << c.what;
    EXPECT_TRUE(f.log.empty()) << c.what;
  }
}

}  // namespace
}  // namespace korva::tk
