// The calculator window through the toolkit on the headless backend: its place and layout,
// the buttons by mouse and by their procedures, the keys of the key trap, the division box
// and the File menu.
#include "calc/ui/frm_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/numtext.h"
#include "support/window_test.h"
#include "tk/tk_harness.h"

namespace korva {
namespace {

class CalcWindowTest : public testing::WindowTest {
 protected:
  void Open() {
    form.Show();
    app.RunUntilIdle();
  }
  // The readout as the screen shows it.
  std::string Readout() {
    const tk::Rect client = form.ClientRect();
    return Trim(tk::ScreenText(app.screen(), tk::Rect{client.row, client.col, 1, client.cols}));
  }
  std::string Window() { return tk::ScreenText(app.screen(), form.Bounds()); }
  void Click(const std::string& caption) {
    ASSERT_TRUE(user.ClickText("< " + caption + " >")) << caption;
    app.RunUntilIdle();
  }
  void Type(const std::string& keys) {
    user.QueueText(keys);
    app.RunUntilIdle();
  }
  // The index of the operator button of `op`.
  static int OperatorButton(char op) {
    return static_cast<int>(std::find(kCalcOperators.begin(), kCalcOperators.end(), op) -
                            kCalcOperators.begin());
  }

  frmCalc form{app, ws};
};

TEST_F(CalcWindowTest, OpensCentredAgainstTheRightEdgeWithItsButtons) {
  Open();
  // Row, column, rows and columns: 30 columns from column 50 end at the edge of an 80-column
  // screen.
  EXPECT_EQ(form.Bounds(), (tk::Rect{3, 50, 18, 30}));
  EXPECT_EQ(Window(),
            "┌──────── Calculator ────────┐\n"
            "│ File                       │\n"
            "│                          0 │\n"
            "│                            │\n"
            "│                            │\n"
            "│                            │\n"
            "│ < 7 >< 8 >< 9 > < C ><CE>  │\n"
            "│                            │\n"
            "│                            │\n"
            "│ < 4 >< 5 >< 6 > < + >< - > │\n"
            "│                            │\n"
            "│                            │\n"
            "│ < 1 >< 2 >< 3 > < * >< / > │\n"
            "│                            │\n"
            "│                            │\n"
            "│   < 0 >   < . > < = >< % > │\n"
            "│                            │\n"
            "└────────────────────────────┘");
  EXPECT_EQ(form.ActiveControl(), &form.pctKeyTrap);
}

TEST_F(CalcWindowTest, OnATallerScreenItStaysCentredVertically) {
  // Both sizes are set before the window opens, so that it is placed on the taller screen: (50 -
  // 18) / 2 gives row 16.
  user.SetTerminalSize(50, 80);
  ASSERT_TRUE(app.SetTextRows(50));
  Open();
  EXPECT_EQ(form.Bounds(), (tk::Rect{16, 50, 18, 30}));
}

// The mouse presses the buttons without taking the focus from the key trap, so the keys go
// on working after a click.
TEST_F(CalcWindowTest, ButtonsByMouse) {
  Open();
  for (const char* caption : {"7", "+", "8", "="}) Click(caption);
  EXPECT_EQ(Readout(), "15");
  for (const char* caption : {"*", "2", "="}) Click(caption);
  EXPECT_EQ(Readout(), "30");
  EXPECT_EQ(form.ActiveControl(), &form.pctKeyTrap);
  // Return works as "=", and the sum goes on from the clicked result: 30 + 1 is 31.
  Type("+1\r");
  EXPECT_EQ(Readout(), "31");
  // Percent shows ten percent of 200 and leaves the addition pending, so the "=" after it gives
  // 220.
  for (const char* caption : {"2", "0", "0", "+", "1", "0", "%"}) Click(caption);
  EXPECT_EQ(Readout(), "20");
  Click("=");
  EXPECT_EQ(Readout(), "220");
  ASSERT_TRUE(user.ClickText("<CE>"));
  app.RunUntilIdle();
  EXPECT_EQ(Readout(), "0");
}

// Each case typed on the key trap, then clicked on the buttons (keys with no button, which
// the trap ignores, are left out of the clicks).
TEST_F(CalcWindowTest, KeysOfTheKeyTrapAndTheButtons) {
  struct Case {
    const char* keys;
    const char* readout;
  };
  // Sums go strictly left to right: in 9-4/5= the 9-4 gives 5 first, then 5/5 gives 1. The literal
  // with \x1B is split because the 3 after it would otherwise be read as part of the hex escape.
  const Case cases[] = {
      {"7+8=*2=", "30"},
      {"1.2.3", "1.23"},
      {"200+10%\r", "220"},
      {"5++3=", "8"},
      {"9-4/5=", "1"},
      {"7+8\b2=", "9"},
      {"7+8\x1B"
       "3=",
       "3"},
      {"7+8c3=", "3"},
      {"7+8C3=", "3"},
      {"7x+\t8=", "15"},
  };
  // Gives the button's text as drawn on the screen, or an empty string for a key that has none. A
  // key added to the cases needs an entry here unless its button shows the same character.
  const auto buttonOf = [](char key) -> std::string {
    switch (key) {
      case '\r':
        return "< = >";
      case '\b':
        return "<CE>";
      case '\x1B':
      case 'c':
      case 'C':
        return "< C >";
      case 'x':
      case '\t':
        return "";
      default:
        return std::string("< ") + key + " >";
    }
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // Escape first clears the sum left by the case before, since one window serves all of them.
    Type(std::string("\x1B") + c.keys);
    EXPECT_EQ(Readout(), c.readout);
    // Neither Escape may close the window nor Tab move the focus away from the key trap.
    EXPECT_TRUE(form.visible());
    EXPECT_EQ(form.ActiveControl(), &form.pctKeyTrap);

    Type("\x1B");
    for (const char* key = c.keys; *key != '\0'; ++key) {
      const std::string button = buttonOf(*key);
      if (button.empty()) continue;
      ASSERT_TRUE(user.ClickText(button)) << button;
      app.RunUntilIdle();
    }
    EXPECT_EQ(Readout(), c.readout) << "by the buttons";
  }
}

// An overflow is the calculator's own error box: Retry repeats the key, which overflows again;
// Cancel leaves the sums as they were before the key, and the calculator keeps the focus and
// the keys. Nothing reaches the program's error handler, which would bring the main window up.
TEST_F(CalcWindowTest, AfterAnOverflowTheCalculatorKeepsItsSumsAndItsKeys) {
  Open();
  app.SetErrorHandler([](const std::exception& e) {
    ADD_FAILURE() << "the program's error handler got: " << e.what();
    return false;
  });
  std::vector<std::string> boxes;
  for (const char* answer : {"r", "\x1B", "n"}) {  // Retry, Cancel, do not close down
    user.WhenIdle([this, &boxes, answer](tk::testing::ScriptedUser& u) {
      boxes.push_back(tk::ScreenText(app.screen(), tk::Rect{0, 0, app.TextRows(), 80}));
      u.QueueText(answer);
    });
  }
  std::string keys;
  for (int i = 0; i < 16; ++i) keys += "99999999999999999999*";
  Type(keys.substr(0, keys.size() - 1) + "=");
  ASSERT_EQ(boxes.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NE(boxes[i].find("Program Error"), std::string::npos) << boxes[i];
    EXPECT_NE(boxes[i].find("Description : Overflow"), std::string::npos) << boxes[i];
  }
  EXPECT_NE(boxes[2].find("Close down the program ?"), std::string::npos) << boxes[2];
  EXPECT_EQ(Readout(), "99999999999999999999") << "as before the key";
  EXPECT_EQ(app.ActiveForm(), &form);
  EXPECT_EQ(form.ActiveControl(), &form.pctKeyTrap);
  // The running result of the fifteen products and the pending "*" are kept: after Cancel
  // Entry, 2 = doubles it.
  const double number = LeadingNumber("99999999999999999999");
  double running = number;
  for (int i = 1; i < 15; ++i) running *= number;
  Type("\b2=");
  EXPECT_EQ(Readout(), ReadoutText(running * 2));
  Type(
      "\x1B"
      "2+3=");
  EXPECT_EQ(Readout(), "5");
}

TEST_F(CalcWindowTest, DividingByZeroShowsTheBoxAndKeepsTheFirstNumber) {
  Open();
  std::string box;
  user.WhenIdle([&](tk::testing::ScriptedUser& u) {
    box = tk::ScreenText(app.screen(), tk::Rect{0, 0, app.TextRows(), 80});
    u.QueueText("\r");
  });
  form.cmdNumber_Click(5);
  form.cmdOperator_Click(OperatorButton('/'));
  form.cmdNumber_Click(0);
  form.cmdOperator_Click(OperatorButton('='));
  EXPECT_NE(box.find("Can't divide by zero"), std::string::npos) << box;
  EXPECT_NE(box.find(" Calculator "), std::string::npos) << box;
  app.RunUntilIdle();
  EXPECT_EQ(Readout(), "5");
  EXPECT_EQ(form.ActiveControl(), &form.pctKeyTrap);
}

TEST_F(CalcWindowTest, FileMenuShowsTheMainWindowOrClosesAndReopeningStartsAfresh) {
  Open();
  // Leaves an addition pending, to be lost when the window closes. After reopening, 8= must give
  // 8; had the sum survived, it would give 15.
  Type("7+");
  user.QueueKey('F', tk::kAltMask);
  Type("m");
  EXPECT_EQ(host.opened, (std::vector<WindowNumber>{kMainWindow}));
  EXPECT_TRUE(form.visible());

  user.QueueKey('F', tk::kAltMask);
  Type("x");
  EXPECT_FALSE(form.loaded());
  Open();
  EXPECT_EQ(Readout(), "0");
  Type("8=");
  EXPECT_EQ(Readout(), "8");
}

}  // namespace
}  // namespace korva
