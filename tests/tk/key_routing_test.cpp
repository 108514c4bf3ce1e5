// Keys that nothing on the form claims reach Form_KeyDown; plain letters press access keys
// only while the focus is on a control that takes no text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tk/command_button.h"
#include "tk/text_box.h"
#include "tk_harness.h"

namespace korva::tk {
namespace {

struct RoutingForm : Form {
  using Form::Form;
  void Form_KeyDown(int& keyCode, int shift) override {
    log.push_back("KeyDown " + std::to_string(keyCode) + (shift == kAltMask ? " Alt" : ""));
  }
  std::vector<std::string> log;
};

TEST(KeyRoutingTest, KeysNothingClaimsReachTheForm) {
  struct Case {
    const char* what;
    bool menu;         // a File menu, its entry visible
    bool hiddenMenu;   // a File menu whose only top entry is hidden
    bool textFocused;  // else the Help button has the focus
    KeyEvent key;
    std::vector<std::string> log;
    const char* text;
  };
  const Case cases[] = {
      {"Alt+letter of no menu entry or control",
       true,
       false,
       true,
       {'Q', kAltMask, 0},
       {"KeyDown 81 Alt"},
       ""},
      {"F10 without a menu bar", false, false, true, {key::kF10, 0, 0}, {"KeyDown 121"}, ""},
      {"F10 with every top entry hidden",
       false,
       true,
       true,
       {key::kF10, 0, 0},
       {"KeyDown 121"},
       ""},
      {"Esc without a cancel button", true, false, true, {key::kEscape, 0, 27}, {"KeyDown 27"}, ""},
      {"Enter without a default button",
       true,
       false,
       true,
       {key::kReturn, 0, 13},
       {"KeyDown 13"},
       ""},
      {"a plain letter in the text box", true, false, true, {'O', 0, 'o'}, {}, "o"},
      {"a plain letter while a button has the focus",
       true,
       false,
       false,
       {'O', 0, 'o'},
       {"ok"},
       ""},
      {"the same letter with Alt", true, false, true, {'O', kAltMask, 0}, {"ok"}, ""},
  };
  for (const Case& c : cases) {
    testing::ScriptedUser user;
    Application app{user};
    RoutingForm form(app, "frmRouting");
    form.Move(0, 0, 60, 10);
    if (c.menu || c.hiddenMenu) form.menuBar.Add("&File").Add("&Open");
    if (c.hiddenMenu) form.menuBar.item(0).visible = false;
    auto& text = form.Add<TextBox>("Text1");
    text.Move(0, 0, 20, 1);
    auto& help = form.Add<CommandButton>("Command1", 0);
    help.caption = "&Help";
    help.Move(0, 2, 10, 1);
    auto& ok = form.Add<CommandButton>("Command1", 1);
    ok.caption = "&Ok";
    ok.Move(12, 2, 10, 1);
    ok.onClick = [&form] { form.log.push_back("ok"); };
    form.Show();
    if (!c.textFocused) help.SetFocus();
    user.QueueKey(c.key.keyCode, c.key.shift, c.key.ch);
    app.RunUntilIdle();
    EXPECT_EQ(form.log, c.log) << c.what;
    EXPECT_EQ(text.text(), c.text) << c.what;
    EXPECT_FALSE(app.MenuOpen()) << c.what;
  }
}

}  // namespace
}  // namespace korva::tk
