#include "tk/control.h"

#include "tk/application.h"
#include "tk/form.h"

namespace korva::tk {

void Control::Fire(const EventHandler& handler) {
  if (!handler) return;
  // A copy: the procedure may replace the handler while it runs, and a Retry repeats the one
  // that failed.
  const EventHandler procedure = handler;
  if (form_ != nullptr) {
    form_->app().RunProcedure(procedure);
  } else {
    procedure();
  }
}

void Control::SetFocus() {
  if (form_ != nullptr) form_->FocusControl(this);
}

bool Control::HasFocus() const {
  return form_ != nullptr && form_->ActiveControl() == this && form_->IsActive();
}

}  // namespace korva::tk
