// A push button shown as "< caption >" ("<caption>", then "caption", when it is narrower);
// highlighted while it has the focus. Enter or Space
// press it when focused, a click presses it, and so does its access key.
#pragma once

#include <string>

#include "tk/control.h"

namespace korva::tk {

class CommandButton : public Control {
 public:
  using Control::Control;

  std::string caption;     // "&" marks the access letter
  bool isDefault = false;  // Enter presses it wherever the focus is (unless a control wants Enter)
  bool isCancel = false;   // Esc presses it

  // Fires onClick when the button is visible and enabled.
  void Press();

  void Draw(Painter& painter) const override;
  bool HandleKey(const KeyEvent& key) override;
  bool HandleMouse(const MouseEvent& mouse, int row, int col) override;
  char AccessKey() const override;
  void PressAccessKey() override { Press(); }

 private:
  bool pressed_ = false;  // the mouse button is held down on it
};

}  // namespace korva::tk
