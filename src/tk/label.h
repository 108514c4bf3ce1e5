// A line (or lines) of text on a form. With useMnemonic, "&" marks an access letter whose key
// focuses the next control in tab order.
#pragma once

#include <string>

#include "tk/colors.h"
#include "tk/control.h"

namespace korva::tk {

enum class Alignment { Left, Right, Centre };

class Label : public Control {
 public:
  using Control::Control;

  std::string caption;  // code-page-437 text; changes show at the next draw
  Alignment alignment = Alignment::Left;
  bool useMnemonic = false;
  // Colours as scheme entries; a label normally takes the window's.
  int textEntry = kWindowText;
  int backEntry = kWindowBack;

  void Draw(Painter& painter) const override;
  bool CanFocus() const override { return false; }
  // A click fires onClick.
  bool HandleMouse(const MouseEvent& mouse, int row, int col) override;
  char AccessKey() const override;
  void PressAccessKey() override;
};

}  // namespace korva::tk
