// One of a set of exclusive choices: "(\x07) Caption".
#pragma once

#include <string>
#include <vector>

#include "tk/control.h"

namespace korva::tk {

// The option buttons of one form with the same `group` form a set: choosing one (a click,
// Space, Alt plus its access letter, or SetValue(true) from the program) clears the others
// and fires its onClick when it was not chosen before. Up/Left and Down/Right move to the
// previous or next option of the set in tab order, wrapping round, and choose it.
class OptionButton : public Control {
 public:
  explicit OptionButton(std::string name, int index = -1);

  std::string caption;  // "&" marks the access letter
  int group = 0;

  bool value() const { return value_; }
  // True chooses this option; false clears it alone, without an event.
  void SetValue(bool newValue);
  // The options of this one's set on its form (itself alone when it has no form), in
  // tab order.
  std::vector<OptionButton*> Group();

  // Tab stops at the chosen option of the set only (at each when none is chosen).
  bool TabStopNow() const override;

  void Draw(Painter& painter) const override;
  bool HandleKey(const KeyEvent& key) override;
  bool HandleMouse(const MouseEvent& mouse, int row, int col) override;
  char AccessKey() const override;
  void PressAccessKey() override;

 private:
  bool value_ = false;
};

}  // namespace korva::tk
