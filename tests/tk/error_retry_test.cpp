// The program-wide error handler's Retry and Cancel for procedures that fail while the toolkit
// handles an event: Retry repeats the procedure that failed, even when handling the event
// again would now do something else or nothing; Cancel drops the rest of the event.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "tk/combo_box.h"
#include "tk/command_button.h"
#include "tk/form.h"
#include "tk/text_box.h"
#include "tk_harness.h"

namespace korva::tk {
namespace {

// A window at the top left with a text box and two buttons, in front of another window whose
// default button answers Enter once the front one is gone.
struct RetryFixture {
  RetryFixture() {
    back.Move(0, 0, 60, 20);
    backButton.caption = "Back";
    backButton.isDefault = true;
    backButton.Move(40, 10, 10, 1);
    backButton.onClick = [this] { log.push_back("Back"); };
    front.Move(0, 0, 40, 10);
    text.Move(0, 0, 20, 1);
    go.caption = "&Go";
    go.isDefault = true;
    go.Move(0, 2, 10, 1);
    next.caption = "Next";
    next.Move(12, 2, 10, 1);
    combo.Move(0, 4, 12, 1);
    for (const char* entry : {"One", "Two", "Three"}) combo.AddItem(entry);
    app.SetErrorHandler([this](const std::exception&) {
      log.push_back("box");
      return retry;
    });
    back.Show();
    front.Show();
  }
  // A procedure that logs `what`, runs `first` and fails on its first run.
  EventHandler FailsOnce(std::string what, std::function<void()> first = {}) {
    return [this, what, first] {
      log.push_back(what);
      if (runs++ > 0) return;
      if (first) first();
      throw KorvaError(err::kDiskFull);
    };
  }
  // A cell of a control on the front window, in screen coordinates.
  void Click(const Control& c, int row = 0, int col = 1) {
    const Rect client = front.ClientRect();
    user.QueueClick(client.row + c.top + row, client.col + c.left + col);
  }

  testing::ScriptedUser user;
  Application app{user};
  Form back{app, "frmBack"};
  CommandButton& backButton = back.Add<CommandButton>("Command1");
  Form front{app, "frmFront"};
  TextBox& text = front.Add<TextBox>("Text1");
  CommandButton& go = front.Add<CommandButton>("Command1", 0);
  CommandButton& next = front.Add<CommandButton>("Command1", 1);
  ComboBox& combo = front.Add<ComboBox>("Combo1", ComboBox::Style::DropDownList);
  std::vector<std::string> log;
  int runs = 0;
  bool retry = true;
};

TEST(ErrorRetryTest, RetryRepeatsTheProcedureThatFailed) {
  struct Case {
    const char* what;
    std::function<void(RetryFixture&)> act;
    std::vector<std::string> log;
    std::function<void(RetryFixture&)> check;
  };
  const Case cases[] = {
      {"a button clicked with the mouse",
       [](RetryFixture& f) {
         f.go.onClick = f.FailsOnce("Go");
         f.Click(f.go);
       },
       {"Go", "box", "Go"},
       {}},
      {"Enter on the default button, which hid its window before failing",
       [](RetryFixture& f) {
         f.go.onClick = f.FailsOnce("Go", [&f] { f.front.Hide(); });
         f.user.QueueKey(key::kReturn, 0, 13);
       },
       {"Go", "box", "Go"},
       {}},
      {"a character typed whose Change fails",
       [](RetryFixture& f) {
         f.text.onChange = f.FailsOnce("Change");
         f.user.QueueText("a");
       },
       {"Change", "box", "Change"},
       [](RetryFixture& f) { EXPECT_EQ(f.text.text(), "a"); }},
      {"Tab to a button whose GotFocus fails",
       [](RetryFixture& f) {
         f.go.onGotFocus = f.FailsOnce("GotFocus");
         f.user.QueueKey(key::kTab);
       },
       {"GotFocus", "box", "GotFocus"},
       [](RetryFixture& f) { EXPECT_EQ(f.front.ActiveControl(), &f.go); }},
      {"an entry of an open combo list picked with the mouse",
       [](RetryFixture& f) {
         f.combo.onClick = f.FailsOnce("Click");
         f.combo.SetFocus();
         f.combo.Open();
         f.Click(f.combo, 3);  // "Two", over the free part of the window
       },
       {"Click", "box", "Click"},
       [](RetryFixture& f) {
         EXPECT_EQ(f.combo.listIndex(), 1);
         EXPECT_FALSE(f.combo.IsOpen());
       }},
  };
  for (const Case& c : cases) {
    RetryFixture f;
    c.act(f);
    f.app.RunUntilIdle();
    EXPECT_EQ(f.log, c.log) << c.what;
    if (c.check) c.check(f);
  }
}

TEST(ErrorRetryTest, CancelDropsTheRestOfTheEvent) {
  RetryFixture f;
  f.retry = false;
  f.text.onKeyDown = [keyDown = f.FailsOnce("KeyDown")](int&, int) { keyDown(); };
  f.go.onClick = [&f] { f.log.push_back("Go"); };
  f.user.QueueKey(key::kReturn, 0, 13);  // neither the default button nor the KeyDown again
  f.user.QueueText("b");                 // the next key is handled afresh
  f.app.RunUntilIdle();
  EXPECT_EQ(f.log, (std::vector<std::string>{"KeyDown", "box", "KeyDown"}));
  EXPECT_EQ(f.text.text(), "b");
}

// A procedure run by another one reports to its caller, as a call does; only the one the
// toolkit ran for the event is repeated.
TEST(ErrorRetryTest, AProcedureRunFromAnotherFailsIntoItsCaller) {
  RetryFixture f;
  f.text.onChange = f.FailsOnce("Change");
  f.go.onClick = [&f] {
    f.log.push_back("Go");
    try {
      f.text.SetText("set");
    } catch (const KorvaError&) {
      f.log.push_back("caught");
    }
  };
  f.user.QueueKey(key::kReturn, 0, 13);
  f.app.RunUntilIdle();
  EXPECT_EQ(f.log, (std::vector<std::string>{"Go", "Change", "caught"}));
}

}  // namespace
}  // namespace korva::tk
