// The drive list: a drop-down list of the drives. There are no drive letters here, so it
// holds the root, "/", alone.
#pragma once

#include <string>

#include "tk/combo_box.h"

namespace korva::tk {

// A DropDownList combo box. onClick fires as for any combo box; onChange fires after it when
// the drive differs from the one before, whether the user picked it or SetDrive chose it.
class DriveListBox : public ComboBox {
 public:
  static constexpr const char* kRootDrive = "/";

  explicit DriveListBox(std::string name, int index = -1);

  // The selected drive ("/").
  std::string drive() const { return text(); }
  // Selects a drive by its name; onChange fires when it differs. False, and nothing changes,
  // when there is no such drive.
  bool SetDrive(const std::string& drive);

  bool HandleKey(const KeyEvent& key) override;
  bool HandleMouse(const MouseEvent& mouse, int row, int col) override;

 private:
  // `handled` passed through; onChange when the drive is no longer `before`.
  bool ChangedFrom(const std::string& before, bool handled);
};

}  // namespace korva::tk
