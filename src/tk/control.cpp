#include "tk/control.h"

#include "tk/form.h"

namespace korva::tk {

void Control::SetFocus() {
  if (form_ != nullptr) form_->FocusControl(this);
}

bool Control::HasFocus() const {
  return form_ != nullptr && form_->ActiveControl() == this && form_->IsActive();
}

}  // namespace korva::tk
