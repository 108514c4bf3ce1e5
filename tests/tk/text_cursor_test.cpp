// Where the backend is told to show the terminal's text cursor: at the caret of the text the
// user types into, in the window in front, and nowhere while no text takes the keys.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "tk/boxes.h"
#include "tk/combo_box.h"
#include "tk/command_button.h"
#include "tk/text_box.h"
#include "tk_harness.h"

namespace korva::tk {
namespace {

// A window with a menu, a text box, an editable combo box, a drop-down list and a button.
struct Scene {
  Scene() {
    form.caption = "Fields";
    form.Move(10, 5, 40, 12);
    form.menuBar.Add("&File").Add("&Open");
    // Move takes the column before the row, then width and height, while CellPos puts the row
    // first. The caret after "abc" in this box is therefore expected at {1, 2 + 3}, that is {1,
    // 5}.
    name.Move(2, 1, 8, 1);
    combo.Move(2, 3, 10, 1);
    list.Move(2, 5, 10, 1);
    list.AddItem("One");
    ok.Move(2, 7, 8, 1);
    ok.caption = "&Ok";
    form.Show();
  }
  // The cursor presented, relative to the window's client area.
  std::optional<CellPos> Cursor() {
    // Input is only queued by the tests, so it has to be worked off and the screen presented
    // before the cursor is read.
    app.RunUntilIdle();
    return Relative(user.presented().cursor);
  }
  std::optional<CellPos> Relative(std::optional<CellPos> cursor) const {
    if (!cursor) return std::nullopt;
    // The client rectangle is in screen cells. Subtracting its corner keeps the expected positions
    // free of where the window stands and of its frame and menu bar.
    const Rect client = form.ClientRect();
    return CellPos{cursor->row - client.row, cursor->col - client.col};
  }

  // Members are built in this order: the application needs the backend, the form needs the
  // application, and the references are bound to controls the form has just made. Reordering them
  // would use objects not yet constructed.
  testing::ScriptedUser user;
  Application app{user};
  Form form{app, "frmFields"};
  TextBox& name = form.Add<TextBox>("Text1");
  ComboBox& combo = form.Add<ComboBox>("Combo1");
  ComboBox& list = form.Add<ComboBox>("Combo2", ComboBox::Style::DropDownList);
  CommandButton& ok = form.Add<CommandButton>("Command1");
};

TEST(TextCursorTest, StandsAtTheCaretOfTheFocusedText) {
  struct Case {
    const char* name;
    std::function<void(Scene&)> act;
    std::optional<CellPos> cursor;  // relative to the client area
  };
  const Case cases[] = {
      {"after the text typed",
       [](Scene& s) {
         s.name.SetFocus();
         s.user.QueueText("abc");
       },
       CellPos{1, 5}},
      {"moved by the keys",
       [](Scene& s) {
         s.name.SetFocus();
         s.user.QueueText("abc");
         s.user.QueueKey(key::kHome);
         s.user.QueueKey(key::kRight);
       },
       CellPos{1, 3}},
      {"a text longer than the box: on the last cell, the text scrolled",
       [](Scene& s) {
         // The box covers columns 2 to 9. Twelve characters and the caret's cell need thirteen, so
         // the text scrolls until the caret is on column 9.
         s.name.SetText("abcdefghijkl");
         s.name.SetFocus();
       },
       CellPos{1, 9}},
      {"a full box: the caret past its end stays on its last cell",
       [](Scene& s) {
         // With the length limit equal to the width no cell is kept for the caret. Eight
         // characters would put it on column 10, so the cursor is held at 9.
         s.name.maxLength = 8;
         s.name.SetText("abcdefgh");
         s.name.SetFocus();
       },
       CellPos{1, 9}},
      {"a text selected whole: at its end, where the caret is",
       [](Scene& s) {
         // Set before SetFocus, because gaining the focus is what selects the text.
         s.name.selectOnFocus = true;
         s.name.SetText("abc");
         s.name.SetFocus();
       },
       CellPos{1, 5}},
      {"an editable combo box",
       [](Scene& s) {
         s.combo.SetFocus();
         s.user.QueueText("xy");
         s.user.QueueKey(key::kLeft);
       },
       CellPos{3, 3}},
      {"a drop-down list takes no typing", [](Scene& s) { s.list.SetFocus(); }, std::nullopt},
      {"a button", [](Scene& s) { s.ok.SetFocus(); }, std::nullopt},
      {"a menu open takes the keys",
       [](Scene& s) {
         s.name.SetFocus();
         s.user.QueueKey('F', kAltMask);
       },
       std::nullopt},
      {"the window minimised",
       [](Scene& s) {
         s.name.SetFocus();
         s.form.SetWindowState(WindowState::Minimised);
       },
       std::nullopt},
      {"the windowing screen hidden",
       [](Scene& s) {
         s.name.SetFocus();
         s.app.HideScreen();
       },
       std::nullopt},
      {"the caret beyond the screen's edge",
       [](Scene& s) {
         // With the window starting at column -10, the box's column 2 still falls left of the
         // screen, so there is no cell to show the cursor on.
         s.form.Move(-10, 5, 40, 12);
         s.name.SetFocus();
       },
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case, so that focus, text and window state don't carry over.
    Scene s;
    c.act(s);
    EXPECT_EQ(s.Cursor(), c.cursor);
  }
}

// A box over the window takes the cursor to its own field, or hides it, and gives it back.
TEST(TextCursorTest, BoxesOverTheWindowTakeItAndGiveItBack) {
  Scene s;
  Boxes boxes{s.app};
  s.name.SetFocus();
  s.user.QueueText("abc");
  EXPECT_EQ(s.Cursor(), (CellPos{1, 5}));
  // Starts as a position, so that finding it empty later proves the step ran and saw no cursor.
  // The two below start empty for the opposite reason.
  std::optional<CellPos> inMessage = CellPos{};
  std::optional<CellPos> inInput;
  std::optional<CellPos> inputField;
  // Queued before the call, since MsgBox returns only once the box is answered, and this step
  // supplies the answer.
  s.user.WhenIdle([&](testing::ScriptedUser& u) {
    inMessage = u.presented().cursor;
    u.QueueText("\r");
  });
  boxes.MsgBox("Saved.", 0, "Note");
  s.user.WhenIdle([&](testing::ScriptedUser& u) {
    u.QueueText("42");
    // Nested so that it runs only after "42" has been consumed, when the cursor has moved past
    // both digits.
    u.WhenIdle([&](testing::ScriptedUser& v) {
      inInput = v.presented().cursor;
      // The input box is the active form only while it is up, so its field's screen position must
      // be worked out before Enter is queued.
      const Form& box = *s.app.ActiveForm();
      const Control& field = *box.ActiveControl();
      inputField = CellPos{box.ClientRect().row + field.top, box.ClientRect().col + field.left};
      v.QueueText("\r");
    });
  });
  EXPECT_EQ(boxes.InputBox("How many?", "Count", ""), "42");
  EXPECT_EQ(inMessage, std::nullopt);
  ASSERT_TRUE(inInput && inputField);
  EXPECT_EQ(*inInput, (CellPos{inputField->row, inputField->col + 2}));
  EXPECT_EQ(s.Cursor(), (CellPos{1, 5}));
}

}  // namespace
}  // namespace korva::tk
