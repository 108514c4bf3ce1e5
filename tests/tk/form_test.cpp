/*
 * Drives whole forms with scripted keys and mouse events, then checks what ends up on the screen,
 * in the focus and in the order of the handlers called. The fixture supplies the scripted user and
 * the application reading from it; a test builds its forms on that application and shows them.
 * Input is only queued at first: RunUntilIdle, or a modal Show, works through it later, so keys
 * for nested modal loops can be lined up in advance and are taken from the same queue by whichever
 * loop is running. Handlers record into locals or into small Form subclasses that override the
 * event procedures.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/errors.h"
#include "tk/command_button.h"
#include "tk/label.h"
#include "tk/list_box.h"
#include "tk/picture_box.h"
#include "tk/text_box.h"
#include "tk_harness.h"

namespace korva::tk {
namespace {

// The order of the members matters: app is built from user, so user has to be constructed first
// and destroyed last.
class FormTest : public ::testing::Test {
 protected:
  testing::ScriptedUser user;
  Application app{user};
};

// Makes a button ten columns wide and one row high at a client position. The returned reference is
// to the control held by the form, so callers go on to set handlers, tab order or flags on it. An
// "&" in the caption marks the access letter.
CommandButton& AddButton(Form& form, const char* name, const char* caption, int col, int row) {
  auto& b = form.Add<CommandButton>(name);
  b.caption = caption;
  b.Move(col, row, 10, 1);
  return b;
}

TEST_F(FormTest, ScreenTextAndColoursOfAWindowOnTheDesktop) {
  // Replaces the desktop's fill character, which is why the picture below shows ▒ where the window
  // state test, which leaves the scheme alone, finds ░.
  app.SetSchemeEntry(kDesktopFill, 0xB1);
  Form form(app, "frmSmall");
  form.caption = "Small";
  // The frame takes one cell on each side, so 16 by 5 leaves a client area of 14 by 3 that starts
  // at screen row 2, column 3. The button at client column 2, row 2 therefore covers screen
  // columns 5 to 14 of row 4, and its six characters "< Ok >" are centred from column 7.
  form.Move(2, 1, 16, 5);
  auto& label = form.Add<Label>("Label1");
  label.caption = "Name";
  label.Move(0, 0, 5, 1);
  auto& text = form.Add<TextBox>("Text1");
  text.Move(5, 0, 8, 1);
  text.SetText("ab");
  AddButton(form, "Command1", "&Ok", 2, 2);
  form.Show();
  // Rect is top, left, height, width, whereas Move takes left, top, width, height: this is 7 rows
  // of 20 columns.
  const Rect area{0, 0, 7, 20};
  EXPECT_EQ(ScreenText(app.screen(), area),
            "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒\n"
            "▒▒┌─── Small ────┐▒▒\n"
            "▒▒│Name ab       │▒▒\n"
            "▒▒│              │▒▒\n"
            "▒▒│    < Ok >    │▒▒\n"
            "▒▒└──────────────┘▒▒\n"
            "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒");
  // The focus is on the text box (first in tab order): its caret sits after "ab". With the
  // classic colours the caption and the field share black on white, and the button's access
  // letter the frame's white on grey.
  std::vector<std::uint8_t> legend;
  // Each letter stands for one attribute and indexes the legend: "a" is legend[0], "b" legend[1].
  // Parts drawn in equal colours share a letter, so changing one colour of the scheme can split or
  // merge letters and alter the whole picture.
  EXPECT_EQ(testing::AttrPicture(app.screen(), area, &legend),
            "aaaaaaaaaaaaaaaaaaaa\n"
            "aabbbbcccccccbbbbbaa\n"
            "aabdddddccecccccdbaa\n"
            "aabddddddddddddddbaa\n"
            "aabddddddbdddddddbaa\n"
            "aabbbbbbbbbbbbbbbbaa\n"
            "aaaaaaaaaaaaaaaaaaaa");
  const ColorScheme& s = app.scheme();
  // Has to stop the test on failure, since the lines below index the legend up to 4.
  ASSERT_EQ(legend.size(), 5u);
  EXPECT_EQ(legend[0], s.Attr(kDesktopText, kDesktopBack));
  EXPECT_EQ(legend[1], s.Attr(kActiveFrame, kWindowBack));
  EXPECT_EQ(legend[1], s.Attr(kMenuAccessText, kButtonBack));
  EXPECT_EQ(legend[2], MakeAttr(s.Get(kWindowText), s.Get(kActiveFrame)));
  EXPECT_EQ(legend[2], s.Attr(kFieldText, kFieldBack));
  EXPECT_EQ(legend[3], s.Attr(kWindowText, kWindowBack));
  // The caret cell is the field's attribute with text and background exchanged.
  EXPECT_EQ(legend[4], s.Attr(kFieldBack, kFieldText));
}

TEST_F(FormTest, TabOrderSkipsWhatCannotTakeTheFocus) {
  Form form(app, "frmTabs");
  form.Move(0, 0, 60, 10);
  auto& last = form.Add<TextBox>("Text1");
  last.tabIndex = 2;
  auto& first = AddButton(form, "Command1", "One", 0, 1);
  auto& disabled = AddButton(form, "Command2", "Two", 12, 1);
  disabled.tabIndex = 1;
  disabled.enabled = false;
  auto& hidden = AddButton(form, "Command3", "Three", 24, 1);
  hidden.tabIndex = 1;
  hidden.visible = false;
  auto& second = form.Add<TextBox>("Text2");
  // Shares index 1 with the disabled and the hidden button, so Tab reaches this box only if both
  // of those are passed over.
  second.tabIndex = 1;
  auto& noStop = AddButton(form, "Command4", "Four", 36, 1);
  noStop.tabStop = false;
  form.Add<Label>("Label1");
  form.Show();
  EXPECT_EQ(form.ActiveControl(), &first);
  // The third Tab wraps from the last control to the first, and the Shift+Tab after it wraps back
  // the other way.
  const std::vector<std::pair<int, Control*>> steps = {
      {0, &second}, {0, &last}, {0, &first}, {kShiftMask, &last}, {kShiftMask, &second}};
  for (const auto& [shift, expected] : steps) {
    user.QueueKey(key::kTab, shift);
    app.RunUntilIdle();
    EXPECT_EQ(form.ActiveControl(), expected) << expected->name();
    EXPECT_TRUE(expected->HasFocus());
  }
  // A control that became unusable passes the focus on at the next key.
  second.visible = false;
  // The key is not lost with the move: the focus goes on from Text2 to the next in order, Text1,
  // which then receives the X as text.
  user.QueueKey('X', kShiftMask, 'X');
  app.RunUntilIdle();
  EXPECT_EQ(form.ActiveControl(), &last);
  EXPECT_EQ(last.text(), "X");
}

TEST_F(FormTest, KeyRoutingThroughTextBoxButtonsAndForm) {
  struct Routed : Form {
    using Form::Form;
    // Records only what reaches the form, so keys claimed by a control or button must be absent
    // from the list.
    void Form_KeyDown(int& keyCode, int) override { formKeys.push_back(keyCode); }
    std::vector<int> formKeys;
  } form(app, "frmKeys");
  form.Move(0, 0, 60, 10);
  auto& text = form.Add<TextBox>("Text1");
  text.Move(0, 0, 20, 1);
  std::vector<std::string> log;
  text.onKeyDown = [&](int& keyCode, int) {
    if (keyCode == 'Q') keyCode = 0;  // swallowed before the text changes
  };
  text.onKeyPress = [&](int& ch) {
    // The character is passed by reference and changed in place before it is inserted: 'a' (97)
    // becomes 'A' (65), hence "change SA" for the typed "sa".
    if (ch >= 'a' && ch <= 'z') ch -= 32;
  };
  text.onChange = [&] { log.push_back("change " + text.text()); };
  auto& ok = AddButton(form, "Command1", "&Save", 0, 2);
  ok.isDefault = true;
  ok.onClick = [&] { log.push_back("save"); };
  auto& cancel = AddButton(form, "Command2", "Cancel", 12, 2);
  cancel.isCancel = true;
  cancel.onClick = [&] { log.push_back("cancel"); };
  form.Show();
  ASSERT_EQ(form.ActiveControl(), &text);

  user.QueueText("sqa");               // plain S is typed, not the button's access key
  user.QueueKey('S', kAltMask);        // Alt+S presses it (and takes the focus)
  user.QueueKey(key::kF1);             // nothing wants F1: the form gets it
  user.QueueKey(key::kEscape, 0, 27);  // the cancel button
  user.QueueKey(key::kReturn, 0, 13);  // the focused button
  // C is also no access letter here, as the caption "Cancel" has no "&", so it goes on to the
  // form.
  user.QueueKey('C', 0, 'c');          // with a button focused a plain letter is no text
  app.RunUntilIdle();
  // The second "save" also shows that Esc clicked Cancel without moving the focus to it, or Enter
  // would have logged "cancel" again.
  EXPECT_EQ(log, (std::vector<std::string>{"change S", "change SA", "save", "cancel", "save"}));
  EXPECT_EQ(form.formKeys, (std::vector<int>{key::kF1, 'C'}));
}

TEST_F(FormTest, ModalInsideModalRestoresActiveFormAndFocus) {
  Form main(app, "frmMain");
  main.Move(0, 0, 80, 10);
  auto& open = AddButton(main, "Command1", "Open", 0, 0);
  AddButton(main, "Command2", "Other", 12, 0);
  Form outer(app, "Outer");
  outer.Move(10, 5, 40, 8);
  AddButton(outer, "Command1", "First", 0, 0);
  auto& inner = AddButton(outer, "Command2", "Inner", 12, 0);
  auto& outerClose = AddButton(outer, "Command3", "Close", 24, 0);
  outerClose.isCancel = true;
  outerClose.onClick = [&] { outer.Hide(); };
  Form dialog(app, "Dialog");
  dialog.Move(20, 8, 30, 5);
  auto& dialogClose = AddButton(dialog, "Command1", "Close", 0, 0);
  dialogClose.isCancel = true;
  dialogClose.onClick = [&] { dialog.Unload(); };

  std::vector<std::string> seen;
  // Gives "modal form/active form/active control", with "none" for the first part when no modal
  // form is up, as ModalForm is then null.
  const auto state = [&] {
    return app.ModalForm() ? app.ModalForm()->name() + "/" + app.ActiveForm()->name() + "/" +
                                 app.ActiveForm()->ActiveControl()->name()
                           : "none/" + app.ActiveForm()->name() + "/" +
                                 app.ActiveForm()->ActiveControl()->name();
  };
  // The modal Show returns only once the form has gone, so the state is recorded after closing.
  // The inner handler finishes first, which puts the Outer entry before the frmMain one.
  open.onClick = [&] {
    outer.Show(ShowMode::Modal);
    seen.push_back(state());
  };
  inner.onClick = [&] {
    dialog.Show(ShowMode::Modal);
    seen.push_back(state());
  };
  main.Show();
  user.QueueKey(key::kReturn, 0, 13);  // Open
  user.QueueKey(key::kTab);            // Inner
  user.QueueKey(key::kReturn, 0, 13);
  user.QueueClick(0, 15);              // main's Other, blocked behind the modal forms
  user.QueueKey(key::kEscape, 0, 27);  // closes the dialog
  user.QueueKey(key::kEscape, 0, 27);  // closes the outer form
  app.RunUntilIdle();
  EXPECT_EQ(seen, (std::vector<std::string>{"Outer/Outer/Command2", "none/frmMain/Command1"}));
  EXPECT_FALSE(dialog.loaded());
}

TEST_F(FormTest, UnloadCanBeRefused) {
  struct Guarded : Form {
    using Form::Form;
    void Form_Load() override { ++loads; }
    // A non-zero cancel keeps the form loaded and visible and makes Unload return false.
    void Form_Unload(int& cancel) override { cancel = refuse ? 1 : 0; }
    int loads = 0;
    bool refuse = true;
  } form(app, "frmGuard");
  form.Show();
  form.Show();
  EXPECT_FALSE(form.Unload());
  EXPECT_TRUE(form.visible());
  form.refuse = false;
  EXPECT_TRUE(form.Unload());
  EXPECT_FALSE(form.visible());
  form.Show();
  // The repeated Show did not load the form again, nor did the refused Unload; only the Show after
  // the successful Unload did, making two.
  EXPECT_EQ(form.loads, 2);
}

TEST_F(FormTest, WindowStatesFireResize) {
  struct Sized : Form {
    using Form::Form;
    void Form_Resize() override { sizes.push_back(Bounds()); }
    std::vector<Rect> sizes;
  } form(app, "frmSized");
  form.caption = "Sized";
  form.Move(10, 5, 30, 10);  // before the first Show: no event yet
  form.Show();
  form.SetWindowState(WindowState::Maximised);
  form.SetWindowState(WindowState::Minimised);
  form.SetHeight(12);
  form.SetTop(7);  // a move without a change of size
  // One entry each for Show, maximise, minimise and SetHeight. Minimised, the window keeps its
  // left, top and width but is one row high, so the new height of 12 fires the event while the
  // bounds still say 1. SetTop adds no entry.
  EXPECT_EQ(form.sizes,
            (std::vector<Rect>{{5, 10, 10, 30}, {0, 0, 25, 80}, {5, 10, 1, 30}, {5, 10, 1, 30}}));
  EXPECT_EQ(ScreenText(app.screen(), Rect{7, 10, 2, 30}),
            "─────────── Sized ────────────\n░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░");
}

TEST_F(FormTest, MouseBringsToFrontDragsCaptionsAndClicksForms) {
  struct Clicked : Form {
    using Form::Form;
    void Form_Click() override { ++clicks; }
    void Form_DblClick() override { ++doubleClicks; }
    int clicks = 0;
    int doubleClicks = 0;
  } back(app, "frmBack"), front(app, "frmFront");
  back.Move(0, 0, 30, 10);
  front.Move(20, 5, 30, 10);
  back.Show();
  front.Show();
  user.QueueClick(2, 2);  // back's client area
  app.RunUntilIdle();
  EXPECT_EQ(app.ActiveForm(), &back);
  EXPECT_EQ(back.clicks, 1);
  user.QueueDoubleClick(8, 40);  // front's client area: to the front, then a double click
  user.QueueMouse(MouseEvent::Kind::Down, 5, 30);  // front's caption row
  // The window moves by the distance from the press, not to the mouse: from row 5, column 30 to
  // row 9, column 40 is 4 down and 10 right, so top goes from 5 to 9 and left from 20 to 30.
  user.QueueMouse(MouseEvent::Kind::Drag, 9, 40);
  user.QueueMouse(MouseEvent::Kind::Up, 9, 40);
  app.RunUntilIdle();
  EXPECT_EQ(app.ActiveForm(), &front);
  EXPECT_EQ(front.doubleClicks, 1);
  EXPECT_EQ(front.top(), 9);
  EXPECT_EQ(front.left(), 30);
}

// A wheel step goes to the control under the mouse without bringing its window to the front:
// a control's onMouseWheel gets the lines to scroll, a list without one scrolls itself.
TEST_F(FormTest, AWheelStepGoesToTheControlUnderTheMouse) {
  Form back(app, "frmBack");
  Form front(app, "frmFront");
  back.Move(0, 0, 40, 12);
  front.Move(30, 0, 30, 12);
  auto& grid = back.Add<PictureBox>("Picture1");
  grid.Move(0, 0, 10, 10);
  std::vector<int> wheeled;
  grid.onMouseWheel = [&](int lines) { wheeled.push_back(lines); };
  auto& list = back.Add<ListBox>("List1");
  list.Move(12, 0, 10, 5);
  // Twenty entries in a list five rows high leave room for both wheel steps, so the end of the
  // list does not cut the scrolling short.
  for (int i = 0; i < 20; ++i) list.AddItem("Item " + std::to_string(i));
  back.Show();
  front.Show();
  using Kind = MouseEvent::Kind;
  user.QueueMouse(Kind::WheelDown, 3, 3);   // the grid
  user.QueueMouse(Kind::WheelUp, 3, 3);     //
  user.QueueMouse(Kind::WheelDown, 2, 15);  // the list: three lines down
  user.QueueMouse(Kind::WheelDown, 2, 15);  // and three more
  // Column 35 lies where both windows overlap; the one in front takes the step and nothing behind
  // it scrolls.
  user.QueueMouse(Kind::WheelDown, 3, 35);  // the front window, over nothing that scrolls
  app.RunUntilIdle();
  EXPECT_EQ(wheeled, (std::vector<int>{kWheelLines, -kWheelLines}));
  EXPECT_EQ(list.topIndex(), 2 * kWheelLines);
  EXPECT_EQ(list.listIndex(), -1) << "the wheel moves the view, not the selection";
  EXPECT_EQ(app.ActiveForm(), &front);
}

TEST_F(FormTest, ErrorHandlerRetriesOrCarriesOn) {
  Form form(app, "frmErr");
  form.Move(0, 0, 40, 5);
  auto& button = AddButton(form, "Command1", "Go", 0, 0);
  int attempts = 0;
  button.onClick = [&] {
    if (++attempts < 3) throw KorvaError(err::kDiskFull);
  };
  std::vector<std::string> handled;
  app.SetErrorHandler([&](const std::exception& e) {
    handled.push_back(e.what());
    // True runs the failed click again, false gives it up. The message is stored first, so the
    // size is 1 at the first error and 2 at the second.
    return handled.size() == 1;  // Retry once, then Cancel
  });
  form.Show();
  user.QueueKey(key::kReturn, 0, 13);
  user.QueueKey(key::kReturn, 0, 13);
  app.RunUntilIdle();
  EXPECT_EQ(handled.size(), 2u);
  EXPECT_EQ(attempts, 3);  // try, retry, cancelled; the next Enter is handled afresh

  // Without a handler the exception leaves RunUntilIdle. The counter has to go back to 0, or the
  // click would be past its failing attempts and not throw.
  app.SetErrorHandler(nullptr);
  attempts = 0;
  user.QueueKey(key::kReturn, 0, 13);
  EXPECT_THROW(app.RunUntilIdle(), KorvaError);
}

TEST_F(FormTest, ProgramEndLeavesNestedModalLoops) {
  struct Ender : Form {
    using Form::Form;
    void Form_KeyDown(int& keyCode, int shift) override {
      // The form has no controls or menu to claim Alt+X, so the key arrives here, two modal loops
      // deep.
      if (keyCode == 'X' && shift == kAltMask) throw ProgramEnd{3};
    }
  } inner(app, "Inner");
  inner.Move(0, 10, 20, 5);
  Form outer(app, "Outer");
  outer.Move(0, 0, 40, 5);
  AddButton(outer, "Command1", "Next", 0, 0).onClick = [&] { inner.Show(ShowMode::Modal); };
  bool handlerCalled = false;
  // Assigns and returns true, which would ask for a retry; ProgramEnd must pass by without being
  // offered to the handler.
  app.SetErrorHandler([&](const std::exception&) { return handlerCalled = true; });
  user.QueueKey(key::kReturn, 0, 13);
  user.QueueKey('X', kAltMask);
  int exitCode = -1;
  try {
    // Runs the outer loop itself, with no RunUntilIdle: Enter clicks Next, which starts the inner
    // loop, and Alt+X then throws through both loops and the click handler between them.
    outer.Show(ShowMode::Modal);
  } catch (const ProgramEnd& end) {
    exitCode = end.exitCode;
  }
  EXPECT_EQ(exitCode, 3);
  EXPECT_FALSE(handlerCalled);
  // Unwinding must also clear the record of modal forms, not just leave the loops.
  EXPECT_EQ(app.ModalForm(), nullptr);
}

}  // namespace
}  // namespace korva::tk
