#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tk/drive_list_box.h"
#include "tk/keys.h"

namespace korva::tk {
namespace {

using Kind = MouseEvent::Kind;

TEST(DriveListBoxTest, HoldsTheRootAndChangesOnlyToADriveItHas) {
  DriveListBox drives("Drive1");
  std::vector<std::string> events;
  drives.onClick = [&] { events.push_back("Click " + drives.drive()); };
  drives.onChange = [&] { events.push_back("Change " + drives.drive()); };
  const auto key = [&](int keyCode) { return drives.HandleKey(KeyEvent{keyCode, 0, 0}); };
  const auto press = [&](int row, int col) {
    return drives.HandleMouse(MouseEvent{Kind::Down, row, col, 1, 0}, row, col);
  };
  EXPECT_EQ(drives.style, ComboBox::Style::DropDownList);
  EXPECT_EQ(drives.ListCount(), 1);
  EXPECT_EQ(drives.drive(), "/");
  EXPECT_TRUE(drives.SetDrive("/"));
  for (const char* none : {"C:", "", "/home"}) EXPECT_FALSE(drives.SetDrive(none)) << none;
  key(key::kDown);
  key(key::kUp);
  EXPECT_EQ(drives.drive(), "/");
  EXPECT_TRUE(events.empty());

  // With a second drive, the user's choice and the program's fire Change after Click.
  drives.AddItem("/mnt/usb");
  EXPECT_TRUE(key(key::kDown));
  EXPECT_TRUE(press(0, 3));  // opens the list; its first entry is on row 2
  EXPECT_TRUE(press(2, 3));
  EXPECT_TRUE(press(0, 3));
  EXPECT_TRUE(press(2, 3));  // the same drive again: Click only
  EXPECT_TRUE(drives.SetDrive("/mnt/usb"));
  EXPECT_EQ(events,
            (std::vector<std::string>{"Click /mnt/usb", "Change /mnt/usb", "Click /", "Change /",
                                      "Click /", "Click /mnt/usb", "Change /mnt/usb"}));
}

}  // namespace
}  // namespace korva::tk
