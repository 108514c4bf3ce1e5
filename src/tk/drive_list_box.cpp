/*
 * Adds a change event to a drop-down list that holds just the root. SetDrive and the key and mouse
 * handlers note the drive, let the combo box act, then have ChangedFrom compare.
 */
#include "tk/drive_list_box.h"

namespace korva::tk {

DriveListBox::DriveListBox(std::string name, int index)
    : ComboBox(std::move(name), Style::DropDownList, index) {
  AddItem(kRootDrive);
  SetListIndex(0);
}

bool DriveListBox::SetDrive(const std::string& drive) {
  for (int i = 0; i < ListCount(); ++i) {
    if (List(i) != drive) continue;
    // A copy, as drive() returns by value, so it still holds the old drive after the selection
    // moves.
    const std::string before = this->drive();
    SetListIndex(i);
    ChangedFrom(before, true);
    return true;
  }
  return false;
}

bool DriveListBox::HandleKey(const KeyEvent& key) {
  const std::string before = drive();
  return ChangedFrom(before, ComboBox::HandleKey(key));
}

bool DriveListBox::HandleMouse(const MouseEvent& mouse, int row, int col) {
  const std::string before = drive();
  return ChangedFrom(before, ComboBox::HandleMouse(mouse, row, col));
}

bool DriveListBox::ChangedFrom(const std::string& before, bool handled) {
  if (drive() != before) FireChange();
  return handled;
}

}  // namespace korva::tk
