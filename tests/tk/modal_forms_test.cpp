// Modal loops that end in unusual ways, and forms that go away while the toolkit still
// remembers them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/dialogs.h"
#include "tk/command_button.h"
#include "tk_harness.h"

namespace korva::tk {
namespace {

CommandButton& AddButton(Form& form, const char* caption, int col, int row) {
  auto& b = form.Add<CommandButton>("Command1", static_cast<int>(form.controls().size()));
  b.caption = caption;
  b.Move(col, row, 10, 1);
  return b;
}

class ModalFormsTest : public ::testing::Test {
 protected:
  ModalFormsTest() {
    main.caption = "Main";
    main.Move(0, 0, 60, 12);
    main.menuBar.Add("&File").Add("&Dialog", [this] { dialog->Show(ShowMode::Modal); });
    second.onGotFocus = [this] { log.push_back("second GotFocus"); };
    main.Show();
    second.SetFocus();
    log.clear();
  }
  testing::ScriptedUser user;
  Application app{user};
  Form main{app, "frmMain"};
  CommandButton& first = AddButton(main, "First", 0, 0);
  CommandButton& second = AddButton(main, "Second", 12, 0);
  std::unique_ptr<Form> dialog;
  std::vector<std::string> log;
};

// A modal Show returns the code of EndModal, or kModalClosed when the dialog was hidden or
// unloaded; each run and each of two nested loops has its own code.
TEST_F(ModalFormsTest, AModalShowReturnsTheCodeItWasEndedWith) {
  dialog = std::make_unique<Form>(app, "dlgCodes");
  dialog->Move(5, 3, 60, 6);
  Form inner(app, "dlgInner");
  inner.Move(10, 10, 30, 5);
  AddButton(inner, "&Yes", 0, 0).onClick = [&inner] { inner.EndModal(vbYes); };
  int innerCode = -1;
  AddButton(*dialog, "&End", 0, 0).onClick = [this] { dialog->EndModal(7); };
  AddButton(*dialog, "&Hide", 12, 0).onClick = [this] { dialog->Hide(); };
  AddButton(*dialog, "&Unload", 24, 0).onClick = [this] { dialog->Unload(); };
  AddButton(*dialog, "&Ask", 36, 0).onClick = [&] {
    innerCode = inner.Show(ShowMode::Modal);
    dialog->EndModal(innerCode + 1);
  };
  struct Case {
    const char* what;
    std::vector<char> keys;  // with Alt
    int code;
  };
  const Case cases[] = {
      {"EndModal", {'E'}, 7},
      {"Hide after an EndModal run", {'H'}, kModalClosed},
      {"Unload", {'U'}, kModalClosed},
      {"ended from the end of a nested loop", {'A', 'Y'}, vbYes + 1},
  };
  for (const Case& c : cases) {
    for (const char k : c.keys) user.QueueKey(k, kAltMask);
    EXPECT_EQ(dialog->Show(ShowMode::Modal), c.code) << c.what;
    EXPECT_FALSE(dialog->visible()) << c.what;
    EXPECT_EQ(user.pending(), 0u) << c.what;
  }
  EXPECT_EQ(innerCode, vbYes);
  EXPECT_EQ(main.Show(), kModalClosed);  // modeless
}

// A dialog presents the screen when it comes up, then once for each event it handles.
TEST_F(ModalFormsTest, ADialogPresentsTheScreenOncePerEvent) {
  dialog = std::make_unique<Form>(app, "dlgKeys");
  auto& close = AddButton(*dialog, "Close", 0, 0);
  close.isCancel = true;
  close.onClick = [this] { dialog->Hide(); };
  AddButton(*dialog, "Other", 12, 0);
  for (int i = 0; i < 3; ++i) user.QueueKey(key::kTab);
  user.QueueKey(key::kEscape, 0, 27);
  const int before = user.presentCount();
  dialog->Show(ShowMode::Modal);
  EXPECT_EQ(user.presentCount() - before, 1 + 4);
}

TEST_F(ModalFormsTest, ADialogThatUnloadsItselfInFormLoadIsNotShown) {
  struct Refusing : Form {
    using Form::Form;
    void Form_Load() override { Unload(); }
  };
  dialog = std::make_unique<Refusing>(app, "dlgRefusing");
  user.QueueKey('F', kAltMask);
  user.QueueKey('D', 0, 'd');
  app.RunUntilIdle();  // no input is asked for
  EXPECT_FALSE(dialog->visible());
  EXPECT_EQ(app.ModalForm(), nullptr);
  EXPECT_EQ(app.ActiveForm(), &main);
}

// A dialog that makes itself visible in its Form_Load, as the item editor does, still gives
// the window it was opened from its focus back, though it opened another window meanwhile.
TEST_F(ModalFormsTest, ADialogShownByItsOwnFormLoadGivesTheFocusBack) {
  struct Showing : Form {
    using Form::Form;
    void Form_Load() override { Show(); }
  };
  Form other(app, "frmOther");
  other.Move(30, 12, 30, 6);
  AddButton(other, "Other", 0, 0);
  dialog = std::make_unique<Showing>(app, "dlgShowing");
  dialog->Move(10, 4, 40, 6);
  auto& close = AddButton(*dialog, "Close", 0, 0);
  close.onClick = [&] {
    other.Show();
    dialog->Hide();
  };
  user.QueueKey('F', kAltMask);
  user.QueueKey('D', 0, 'd');
  user.QueueKey(key::kReturn, 0, 13);
  app.RunUntilIdle();
  EXPECT_EQ(app.ActiveForm(), &main);
  EXPECT_TRUE(second.HasFocus());
  EXPECT_EQ(log, std::vector<std::string>{"second GotFocus"});
}

// Under the address sanitizer: the modal loop must not touch the destroyed window.
TEST_F(ModalFormsTest, TheWindowActiveBeforeADialogMayBeDestroyedMeanwhile) {
  auto owner = std::make_unique<Form>(app, "frmOwner");
  owner->Move(5, 5, 30, 6);
  owner->Show();
  dialog = std::make_unique<Form>(app, "dlg");
  AddButton(*dialog, "Close", 0, 0).onClick = [&] {
    owner.reset();
    dialog->Hide();
  };
  user.QueueKey(key::kReturn, 0, 13);
  dialog->Show(ShowMode::Modal);
  EXPECT_EQ(app.ActiveForm(), &main);
}

TEST_F(ModalFormsTest, AWindowDestroyedWhileInUseLeavesNothingBehind) {
  auto doomed = std::make_unique<Form>(app, "frmDoomed");
  doomed->Move(20, 14, 30, 8);
  doomed->menuBar.Add("&Edit").Add("&Undo");
  AddButton(*doomed, "Held", 0, 0).onClick = [&] { log.push_back("held"); };
  doomed->Show();
  user.QueueMouse(MouseEvent::Kind::Down, 16, 23);  // the button, held down
  user.QueueKey('E', kAltMask);                     // and its window's menu open
  app.RunUntilIdle();
  ASSERT_TRUE(app.MenuOpen());
  doomed.reset();
  EXPECT_FALSE(app.MenuOpen());
  EXPECT_EQ(app.ActiveForm(), &main);
  user.QueueMouse(MouseEvent::Kind::Up, 16, 23);
  user.QueueMouse(MouseEvent::Kind::DoubleClick, 16, 23);
  user.QueueMouse(MouseEvent::Kind::Up, 16, 23);
  user.QueueKey(key::kReturn, 0, 13);  // main's focused button
  second.onClick = [&] { log.push_back("second"); };
  app.RunUntilIdle();
  EXPECT_EQ(log, std::vector<std::string>{"second"});
  EXPECT_EQ(ScreenText(app.screen(), Rect{16, 20, 1, 10}), "░░░░░░░░░░");
}

// A window hidden between a press and its release forgets the press, even when it is back by
// the release: the button held is not clicked, the caption taken does not move, the free area
// pressed gets no Form_Click.
TEST_F(ModalFormsTest, AWindowHiddenBetweenPressAndReleaseForgetsThePress) {
  struct Clicked : Form {
    using Form::Form;
    void Form_Click() override { ++clicks; }
    int clicks = 0;
  };
  struct Case {
    const char* what;
    int row, col;                // the press
    int releaseRow, releaseCol;  // a drag there, then the release
  };
  const Case cases[] = {
      {"a button held down", 15, 23, 15, 23},
      {"the caption taken", 14, 30, 17, 35},
      {"the free area pressed", 18, 40, 18, 40},
  };
  for (const Case& c : cases) {
    for (const bool hidden : {false, true}) {
      Clicked other(app, "frmOther");
      other.Move(20, 14, 30, 8);
      int held = 0;
      AddButton(other, "Held", 0, 0).onClick = [&held] { ++held; };
      other.Show();
      user.QueueMouse(MouseEvent::Kind::Down, c.row, c.col);
      app.RunUntilIdle();
      if (hidden) {
        other.Hide();
        other.Show();
      }
      user.QueueMouse(MouseEvent::Kind::Drag, c.releaseRow, c.releaseCol);
      user.QueueMouse(MouseEvent::Kind::Up, c.releaseRow, c.releaseCol);
      app.RunUntilIdle();
      const bool acted = held != 0 || other.left() != 20 || other.top() != 14 || other.clicks != 0;
      EXPECT_EQ(acted, !hidden) << c.what << (hidden ? ", hidden meanwhile" : "");
    }
  }
}

// A window shown while a dialog waits for its answer comes up beneath the dialog, which keeps
// the keys: Esc still reaches the dialog's Cancel.
TEST_F(ModalFormsTest, AWindowShownDuringADialogComesUpBeneathIt) {
  Form other(app, "frmOther");
  other.Move(5, 5, 30, 6);
  dialog = std::make_unique<Form>(app, "dlgAsk");
  dialog->Move(10, 3, 30, 8);
  auto& cancel = AddButton(*dialog, "Cancel", 2, 2);
  cancel.isCancel = true;
  cancel.onClick = [this] { dialog->Hide(); };
  user.WhenIdle([&](testing::ScriptedUser& u) {
    other.Show();
    EXPECT_EQ(app.ActiveForm(), dialog.get());
    u.QueueKey(key::kEscape);
  });
  user.QueueKey('F', kAltMask);
  user.QueueKey('D', 0, 'd');
  app.RunUntilIdle();
  EXPECT_FALSE(dialog->visible());
  EXPECT_TRUE(other.visible());
  EXPECT_EQ(app.ActiveForm(), &main);  // the window the dialog was opened from
}

}  // namespace
}  // namespace korva::tk
