// A box with a caption in its top line that groups controls to the eye. The controls are
// not inside it: they sit at form coordinates over it. It is drawn as a border only, so it
// never paints over them, and it takes neither the focus nor the keys. Add it to the form
// before the controls it groups: a control added later lies above it, for drawing and for
// the mouse.
#pragma once

#include <string>

#include "tk/control.h"

namespace korva::tk {

class Frame : public Control {
 public:
  explicit Frame(std::string name, int index = -1);

  std::string caption;  // shown as " caption " from the third column of the top line
  bool doubleLine = false;

  void Draw(Painter& painter) const override;
  bool CanFocus() const override { return false; }
};

}  // namespace korva::tk
