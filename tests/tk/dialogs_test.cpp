/*
 * Drives modal boxes through a scripted user and checks both the answer each call returns and the
 * text drawn on the screen. A box call returns only once it is answered, so input is queued before
 * the call, or a WhenIdle callback is registered that acts while the box is already showing. Such
 * callbacks take a snapshot or click a button by its caption, then supply whatever closes the box.
 * The wrapping of long lines is checked directly on WrapLines and again through the boxes drawn
 * from it. The last test leaves boxes unanswered and expects an exception that names the dialog.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dialogs.h"
#include "tk/boxes.h"
#include "tk/message_box.h"
#include "tk_harness.h"

namespace korva::tk {
namespace {

using ::testing::HasSubstr;

// The order of the members matters: the application is built on the scripted user and the boxes on
// the application, so each must be declared after what it refers to. Destruction then runs the
// other way round.
class DialogsTest : public ::testing::Test {
 protected:
  testing::ScriptedUser user;
  Application app{user};
  Boxes boxes{app};
};

// The three fields are key code, shift mask and character; Tab and the arrows carry no character,
// so 0 stands there.
constexpr KeyEvent kEnter{key::kReturn, 0, 13};
constexpr KeyEvent kEsc{key::kEscape, 0, 27};
constexpr KeyEvent kTab{key::kTab, 0, 0};
constexpr KeyEvent kRight{key::kRight, 0, 0};
constexpr KeyEvent kLeft{key::kLeft, 0, 0};
// Takes a capital ASCII letter. The key code stays the capital while the character is its lower
// case, 32 higher: 'N' is 78 and gives 110, 'n', as an unshifted key press would.
KeyEvent Letter(char c) {
  return KeyEvent{c, 0, c + 32};
}
// The character is 0, so a box can recognise this key only by its code and the Alt mask.
KeyEvent Alt(char c) {
  return KeyEvent{c, kAltMask, 0};
}

TEST_F(DialogsTest, MessageBoxAnswersByKey) {
  struct Case {
    int style;
    std::vector<KeyEvent> keys;
    int answer;
  };
  // A style is the sum of a button set, a default button and an icon. With vbOKCancel +
  // vbDefaultButton2 the focus starts on Cancel, so Enter alone gives vbCancel, while Left first
  // moves to OK and Enter then gives vbOK.
  const Case cases[] = {
      {vbOKOnly, {kEnter}, vbOK},
      {vbOKOnly, {kEsc}, vbOK},
      {vbOKCancel, {kEnter}, vbOK},
      {vbOKCancel, {kEsc}, vbCancel},
      {vbOKCancel, {kTab, kEnter}, vbCancel},
      {vbOKCancel + vbDefaultButton2, {kEnter}, vbCancel},
      {vbOKCancel + vbDefaultButton2, {kLeft, kEnter}, vbOK},
      {vbYesNo, {kEnter}, vbYes},
      {vbYesNo, {Letter('N')}, vbNo},
      {vbYesNo, {Alt('N')}, vbNo},
      {vbYesNo, {kRight, kEnter}, vbNo},
      {vbYesNo, {kEsc, Letter('Y')}, vbYes},  // Esc does nothing without a Cancel button
      {vbYesNo + vbDefaultButton2 + vbQuestion, {kEnter}, vbNo},
      {vbYesNoCancel, {Letter('N')}, vbNo},
      {vbYesNoCancel, {kEsc}, vbCancel},
      {vbYesNoCancel + vbDefaultButton3, {kEnter}, vbCancel},
      {vbYesNoCancel + vbDefaultButton3, {{key::kSpace, 0, ' '}}, vbCancel},
      {vbRetryCancel + vbCritical, {kEnter}, vbRetry},
      {vbRetryCancel, {Letter('R')}, vbRetry},
      {vbRetryCancel, {kEsc}, vbCancel},
      {vbRetryCancel + vbDefaultButton3, {kEnter}, vbRetry},  // no third button: the first
  };
  for (const Case& c : cases) {
    for (const KeyEvent& k : c.keys) user.QueueKey(k.keyCode, k.shift, k.ch);
    EXPECT_EQ(boxes.MsgBox("Question", c.style, "Title"), c.answer)
        << "style " << c.style << ", first key " << c.keys.front().keyCode;
    // The cases share one user and one application. A key left over here would answer the box of
    // the next case, so each box must have used up its whole script.
    EXPECT_EQ(user.pending(), 0u) << "style " << c.style;
  }
  EXPECT_EQ(app.ActiveForm(), nullptr);
}

TEST_F(DialogsTest, MessageBoxAnswersByClick) {
  struct Case {
    int style;
    const char* button;
    int answer;
  };
  const Case cases[] = {
      {vbOKOnly, "< OK >", vbOK},
      {vbOKCancel, "< Cancel >", vbCancel},
      {vbYesNo, "< No >", vbNo},
      {vbYesNoCancel, "< Yes >", vbYes},
      {vbRetryCancel, "< Retry >", vbRetry},
  };
  for (const Case& c : cases) {
    // The button has to be on the screen before it can be found by its text, hence a callback
    // instead of queued input. Capturing the case by reference works because MsgBox returns within
    // the same pass of the loop. A failed ASSERT_TRUE leaves just the lambda, not the test.
    user.WhenIdle(
        [&c](testing::ScriptedUser& u) { ASSERT_TRUE(u.ClickText(c.button)) << c.button; });
    EXPECT_EQ(boxes.MsgBox("Pick one", c.style, "Title"), c.answer) << c.button;
  }
}

TEST_F(DialogsTest, MessageBoxLooksClassic) {
  std::string shown;
  user.WhenIdle([&](testing::ScriptedUser& u) {
    // The rectangle is row, column, height, width. A box of 8 by 41 centred on a screen of 25 by
    // 80 starts at row (25 - 8) / 2 = 8 and column (80 - 41) / 2 = 19, both rounded down.
    shown = ScreenText(u.presented(), Rect{8, 19, 8, 41});
    // Enter goes in after the snapshot, since the answer takes the box off the screen.
    u.QueueKey(key::kReturn, 0, 13);
  });
  EXPECT_EQ(
      boxes.MsgBox("Confirm exit to operating system\r\rReally?", vbYesNo + vbQuestion, "Quit"),
      vbYes);
  EXPECT_EQ(shown,
            "╔════════════════ Quit ═════════════════╗\n"
            "║                                       ║\n"
            "║ (?)  Confirm exit to operating system ║\n"
            "║                                       ║\n"
            "║      Really?                          ║\n"
            "║                                       ║\n"
            "║          < Yes >    < No >            ║\n"
            "╚═══════════════════════════════════════╝");
}

TEST_F(DialogsTest, InputBox) {
  struct Case {
    const char* what;
    std::string typed;
    const char* answer;
  };
  const Case cases[] = {
      {"Enter keeps the default", "\r", "5"},
      {"typing replaces the selected default", "12\r", "12"},
      {"End keeps the default and appends", "", "51"},
      {"Esc cancels", "99\x1B", ""},
  };
  for (const Case& c : cases) {
    // A case without typed text stands for the End key, which is queued by its code. End drops the
    // selection of the default, so the 1 is added to the 5 and gives 51 instead of replacing it.
    if (c.typed.empty()) {
      user.QueueKey(key::kEnd);
      user.QueueText("1\r");
    }
    user.QueueText(c.typed);
    EXPECT_EQ(boxes.InputBox("Enter number of Items to add", "Add Items", "5"), c.answer) << c.what;
  }
  // The callbacks are nested so that the click waits until the typed text has been handled. Cancel
  // must then discard text that really was in the box.
  user.WhenIdle([](testing::ScriptedUser& u) {
    u.QueueText("typed");
    u.WhenIdle([](testing::ScriptedUser& v) { ASSERT_TRUE(v.ClickText("< Cancel >")); });
  });
  EXPECT_EQ(boxes.InputBox("Prompt\rSecond line", "Find", ""), "");
  user.WhenIdle([](testing::ScriptedUser& u) {
    u.QueueText("abc");
    u.WhenIdle([](testing::ScriptedUser& v) { ASSERT_TRUE(v.ClickText("< OK >")); });
  });
  EXPECT_EQ(boxes.InputBox("Prompt", "Find", "old"), "abc");
}

TEST_F(DialogsTest, PasswordBoxHidesWhatIsTyped) {
  std::string shown;
  user.QueueText("Open Sesame");
  user.WhenIdle([&](testing::ScriptedUser& u) {
    shown = ScreenText(u.presented(), Rect{0, 0, 25, 80});
    u.QueueText("\r");
  });
  EXPECT_EQ(boxes.PasswordBox("Enter the password", "Password"), "Open Sesame");
  // Eleven asterisks, one for each character of the password, the space included.
  EXPECT_THAT(shown, HasSubstr("***********"));
  EXPECT_THAT(shown, ::testing::Not(HasSubstr("Sesame")));
}

TEST(WrapLinesTest, LinesTooLongForTheRowWrapAtASpace) {
  struct Case {
    const char* text;
    int width;
    std::vector<std::string> rows;
  };
  // A row breaks at the last space that lets it fit: at width 12 the 13 characters of the first
  // text split after "one two". Each \r starts a new row, so two in a row leave an empty one, and
  // an empty text still gives one row.
  const Case cases[] = {
      {"one two three", 13, {"one two three"}},
      {"one two three", 12, {"one two", "three"}},
      {"one two three", 7, {"one two", "three"}},  // the space just past the row ends it
      {"one two three", 6, {"one", "two", "three"}},
      {"abcdefghij kl", 4, {"abcd", "efgh", "ij", "kl"}},  // a word longer than a row is cut
      {"first line\rsecond one\r\rlast", 6, {"first", "line", "second", "one", "", "last"}},
      {"", 10, {""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WrapLines(c.text, c.width), c.rows) << c.text << " in " << c.width;
  }
}

// A prompt or message line too long for the box wraps, and the box grows to hold it.
TEST_F(DialogsTest, LongLinesWrapSoThatTheirEndsShow) {
  std::string shown;
  const auto look = [&](Rect box) {
    // The callback runs after look has returned, so the box is captured by value; a reference to
    // the parameter would dangle. The string it fills belongs to the test and outlives the call.
    user.WhenIdle([&shown, box](testing::ScriptedUser& u) {
      shown = ScreenText(u.presented(), box);
      u.QueueKey(key::kReturn, 0, 13);
    });
  };
  // The first wrapped row has 75 characters; a border and a space on each side make the box 79
  // wide.
  look(Rect{8, 0, 9, 79});
  EXPECT_EQ(boxes.InputBox("Enter Tax Description shown in the Estimate Summary (20 characters "
                           "maximum) or enter a space to blank it",
                           "Tax", "VAT"),
            "VAT");
  EXPECT_EQ(shown,
            "╔════════════════════════════════════ Tax ════════════════════════════════════╗\n"
            "║                                                                             ║\n"
            "║ Enter Tax Description shown in the Estimate Summary (20 characters maximum) ║\n"
            "║ or enter a space to blank it                                                ║\n"
            "║                                                                             ║\n"
            "║ VAT                                                                         ║\n"
            "║                                                                             ║\n"
            "║                             < OK >    < Cancel >                            ║\n"
            "╚═════════════════════════════════════════════════════════════════════════════╝");

  // At the full 80 columns, borders and spaces take 4 and the icon with its gap 5, which leaves 71
  // for text. The path up to "final" is exactly 71 long, so ".EST" moves to the next row, and "The
  // file" stands alone because the path does not fit behind it.
  look(Rect{8, 0, 9, 80});
  EXPECT_EQ(boxes.MsgBox("Kitchen\rThe file /home/estimates/2024/kitchen-and-bathroom-"
                         "refurbishment-phase-two-final.EST is in use by another program",
                         vbExclamation, "File Error"),
            vbOK);
  EXPECT_EQ(shown,  // a word longer than the row is cut where the row ends
            "╔═════════════════════════════════ File Error ═════════════════════════════════╗\n"
            "║                                                                              ║\n"
            "║ (!)  Kitchen                                                                 ║\n"
            "║      The file                                                                ║\n"
            "║      /home/estimates/2024/kitchen-and-bathroom-refurbishment-phase-two-final ║\n"
            "║      .EST is in use by another program                                       ║\n"
            "║                                                                              ║\n"
            "║                                    < OK >                                    ║\n"
            "╚══════════════════════════════════════════════════════════════════════════════╝");
}

// A box of the caller's buttons: the first is the default, the cancel answer is Esc's, and
// each button answers by its letter and a click.
TEST_F(DialogsTest, ABoxOfTheCallersButtons) {
  // The & marks the letter that answers for a button, and the number is what the call returns.
  // Passing 3 as the cancel answer ties Esc to Later.
  const std::vector<BoxButton> buttons = {{"&Recover", 1}, {"&Discard", 2}, {"&Later", 3}};
  struct Case {
    std::vector<KeyEvent> keys;
    int answer;
  };
  const Case cases[] = {
      {{kEnter}, 1}, {{kEsc}, 3}, {{Letter('D')}, 2}, {{Alt('L')}, 3}, {{kTab, kEnter}, 2},
  };
  for (const Case& c : cases) {
    for (const KeyEvent& k : c.keys) user.QueueKey(k.keyCode, k.shift, k.ch);
    EXPECT_EQ(boxes.ButtonBox("Question", "Title", buttons, 3), c.answer)
        << "first key " << c.keys.front().keyCode;
  }
  std::string shown;
  user.WhenIdle([&](testing::ScriptedUser& u) {
    shown = ScreenText(u.presented(), Rect{9, 19, 7, 41});
    // The result of the click is not checked here; the answer 2 expected below shows that it hit.
    u.ClickText("< Discard >");
  });
  EXPECT_EQ(boxes.ButtonBox("Changes were not saved.\rRecover them?", "Unsaved", buttons, 3), 2);
  EXPECT_EQ(shown,
            "╔═══════════════ Unsaved ═══════════════╗\n"
            "║                                       ║\n"
            "║ Changes were not saved.               ║\n"
            "║ Recover them?                         ║\n"
            "║                                       ║\n"
            "║ < Recover >  < Discard >   < Later >  ║\n"
            "╚═══════════════════════════════════════╝");
  // Without a button of the cancel answer Esc does nothing; a box closed otherwise gives it.
  user.QueueKey(key::kEscape, 0, 27);
  // Enter follows Esc to tell the two apart: had Esc closed the box, the answer would be 9, not
  // the 5 of the default button.
  user.QueueKey(key::kReturn, 0, 13);
  EXPECT_EQ(boxes.ButtonBox("Sure?", "Title", {{"&Go", 5}, {"&Stay", 6}}, 9), 5);
}

TEST_F(DialogsTest, UnansweredBoxFailsNamingTheDialog) {
  try {
    // Nothing is queued, so the wait for an answer can't end normally and throws instead of
    // hanging.
    boxes.MsgBox("File was Saved", vbOKOnly, "File Save");
    FAIL() << "no error";
  } catch (const ModalWaitError& e) {
    EXPECT_THAT(e.what(), HasSubstr("\"File Save\""));
    EXPECT_THAT(e.what(), HasSubstr("File was Saved"));
  }
  // The exception must also take the box down on its way out, or it would still be the modal form
  // when the next box opens.
  EXPECT_EQ(app.ModalForm(), nullptr);
  EXPECT_EQ(app.ActiveForm(), nullptr);
  try {
    boxes.InputBox("Enter text to search for", "Find", "");
    FAIL() << "no error";
  } catch (const ModalWaitError& e) {
    EXPECT_THAT(e.what(), HasSubstr("\"Find\": Enter text to search for"));
  }
}

}  // namespace
}  // namespace korva::tk
