// Windows, lists and menus at the edges of the screen, and screens that change their rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tk/combo_box.h"
#include "tk_harness.h"

namespace korva::tk {
namespace {

class ScreenCompositionTest : public ::testing::Test {
 protected:
  testing::ScriptedUser user;
  Application app{user};
};

// What lies beyond the screen is cut off; the rest draws as usual.
TEST_F(ScreenCompositionTest, WindowsListsAndMenusAtTheEdgesAreCut) {
  Form above(app, "frmAbove");
  above.caption = "Above";
  above.Move(-4, -1, 20, 4);
  above.Show();
  Form right(app, "frmRight");
  right.caption = "Right";
  right.Move(66, 21, 20, 8);
  auto& tools = right.menuBar.Add("&Tools");
  tools.Add("&Calculator");
  tools.Add("&Options").Add("&Colours");
  auto& combo = right.Add<ComboBox>("Combo1", ComboBox::Style::DropDownList);
  combo.Move(8, 0, 12, 1);  // runs on past column 79
  for (const char* entry : {"One", "Two", "Three"}) combo.AddItem(entry);
  right.Show();
  combo.Open();  // the list opens upwards, its right part beyond the screen
  const Screen& screen = app.screen();
  EXPECT_EQ(ScreenText(screen, Rect{0, 0, 3, 17}),
            "               │░\n"
            "               │░\n"
            "───────────────┘░");
  // The combo on row 23 has one row below it: its list hangs over the caption and the bar.
  EXPECT_EQ(ScreenText(screen, Rect{17, 66, 8, 14}),
            "░░░░░░░░░░░░░░\n"
            "░░░░░░░░░┌────\n"
            "░░░░░░░░░│One\n"
            "░░░░░░░░░│Two\n"
            "┌───── Ri│Thre\n"
            "│ Tools  └────\n"
            "│\n"
            "│");
  // The drop-down moves up and left to fit, and its submenu opens on its left.
  user.QueueKey('T', kAltMask);
  user.QueueKey('O', 0, 'o');
  app.RunUntilIdle();
  EXPECT_FALSE(combo.IsOpen());
  EXPECT_EQ(ScreenText(app.screen(), Rect{20, 50, 5, 30}),
            "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
            "░░░░░░░░░░░░░░┌──────────────┐\n"
            "░┌───────────┐│ Calculator   │\n"
            "░│ Colours   ││ Options    ► │\n"
            "░└───────────┘└──────────────┘");
}

TEST_F(ScreenCompositionTest, ScreenRowsChangedKeepEveryWindowOnTheScreen) {
  struct Sized : Form {
    using Form::Form;
    void Form_Resize() override { sizes.push_back(Bounds()); }
    std::vector<Rect> sizes;
  };
  user.SetTerminalSize(50, 80);
  ASSERT_TRUE(app.SetTextRows(50));
  Sized low(app, "frmLow"), tall(app, "frmTall"), maximised(app, "frmMax"), hidden(app, "frmHid");
  low.Move(10, 40, 30, 6);
  tall.Move(0, 0, 80, 49);  // a window its program stretched to the 50-row screen
  maximised.Move(5, 5, 30, 6);
  hidden.Move(0, 44, 30, 6);
  for (Sized* form : {&low, &tall, &maximised}) form->Show();
  maximised.SetWindowState(WindowState::Maximised);
  for (Sized* form : {&low, &tall, &maximised}) form->sizes.clear();

  EXPECT_TRUE(app.SetTextRows(25));
  EXPECT_EQ(low.Bounds(), (Rect{19, 10, 6, 30}));
  EXPECT_TRUE(low.sizes.empty());  // moved, not resized
  EXPECT_EQ(tall.sizes, (std::vector<Rect>{{0, 0, 25, 80}}));
  EXPECT_EQ(maximised.sizes, (std::vector<Rect>{{0, 0, 25, 80}}));
  EXPECT_EQ(hidden.Bounds(), (Rect{19, 0, 6, 30}));
  // Back to the normal state, the maximised one is where it was.
  maximised.SetWindowState(WindowState::Normal);
  EXPECT_EQ(maximised.Bounds(), (Rect{5, 5, 6, 30}));
}

}  // namespace
}  // namespace korva::tk
