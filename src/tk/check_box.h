// A box ticked on and off: "[X] Caption".
#pragma once

#include <string>
#include <string_view>

#include "tk/caption.h"
#include "tk/control.h"

namespace korva::tk {

// Space, a click or Alt plus the access letter toggle it and fire onClick. Setting the value
// from the program fires onClick too when it changes, as the classic Click event does.
class CheckBox : public Control {
 public:
  enum Value : int { kUnchecked = 0, kChecked = 1, kGrayed = 2 };

  explicit CheckBox(std::string name, int index = -1);

  std::string caption;  // "&" marks the access letter; may be empty ("[X]" alone)

  int value() const { return value_; }
  // 0, 1 or 2 (grey: neither, shown "[-]"); other values count as 1.
  void SetValue(int newValue);
  // What the user does: unchecked becomes checked, checked and grey become unchecked.
  void Toggle();

  void Draw(Painter& painter) const override;
  bool HandleKey(const KeyEvent& key) override;
  bool HandleMouse(const MouseEvent& mouse, int row, int col) override;
  char AccessKey() const override { return CaptionAccessKey(caption); }
  void PressAccessKey() override;

 private:
  int value_ = kUnchecked;
};

}  // namespace korva::tk
