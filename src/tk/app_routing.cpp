// Where each key and mouse event goes before a form takes it; the order is described in
// application.h.
#include <algorithm>
#include <utility>

#include "tk/application.h"
#include "tk/menu_tracker.h"

namespace korva::tk {

void Application::Dispatch(const Event& event) {
  if (const auto* key = std::get_if<KeyEvent>(&event)) {
    DispatchKey(*key);
  } else if (const auto* mouse = std::get_if<MouseEvent>(&event)) {
    DispatchMouse(*mouse);
  }
  // A resize needs nothing but the presentation that follows every event.
}

// An empty optional means that nothing was picked. A picked entry may still hold an empty handler:
// the closed menu is then shown and nothing runs.
void Application::RunPicked(std::optional<EventHandler> picked) {
  if (!picked) return;
  Present();  // the menu has closed; the screen shows it before the entry acts
  if (*picked) RunProcedure(*picked);
}

void Application::DispatchKey(const KeyEvent& key) {
  if (menu_->open()) {
    RunPicked(menu_->HandleKey(key).picked);
    return;
  }
  if (Form* form = ActiveForm()) form->RouteKey(key);
}

// --- mouse ---

void Application::MouseCapture::Forget(const Form& form) {
  // Drops each pointer to a form that is hidden or unregistered, so that a later drag, release or
  // second press cannot reach it.
  if (controlForm == &form) control = nullptr, controlForm = nullptr;
  if (dragForm == &form) dragForm = nullptr;
  if (clickForm == &form) clickForm = nullptr;
  if (lastPress.form == &form) lastPress = {};
}

void Application::CaptureMouse(Form& form, Control& control) {
  mouse_.control = &control;
  mouse_.controlForm = &form;
}

void Application::DragCaption(Form& form, int row, int col) {
  // row and col act as the grab point inside the window: FollowPress subtracts them from the mouse
  // position. Grabbed at col 5 and dragged to 30, the window goes to left 25.
  mouse_.dragForm = &form;
  mouse_.dragRow = row;
  mouse_.dragCol = col;
}

void Application::AwaitFormClick(Form& form) {
  mouse_.clickForm = &form;
}

Form* Application::FormAt(int row, int col) const {
  // zOrder_ runs from bottom to top, so the search goes backwards to find the uppermost window.
  for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it)
    if ((*it)->Bounds().Contains(row, col)) return *it;
  return nullptr;
}

bool Application::Reachable(const Form& form) const {
  const Form* modal = ModalForm();
  if (modal == nullptr || &form == modal) return true;
  // Forms above the modal one (shown from within it) stay usable.
  const auto at = std::find(zOrder_.begin(), zOrder_.end(), modal);
  return std::find(at, zOrder_.end(), &form) != zOrder_.end();
}

void Application::DispatchMouse(const MouseEvent& mouse) {
  using Kind = MouseEvent::Kind;
  if (mouse.kind == Kind::Down) {
    // Noted before the press acts, because acting may close or open what lies here, and a double
    // click is compared with the state at the first press.
    mouse_.lastPress = PressTargetAt(mouse);
  } else if (mouse.kind == Kind::DoubleClick) {
    const PressTarget first = std::exchange(mouse_.lastPress, {});
    const PressTarget now = PressTargetAt(mouse);
    if (now != first) {
      // The first press may have closed what lay here (a list, a menu) or opened a dialog
      // here: the second takes nothing. Within a window, though, it may have brought a
      // control here (a grid's selection bar): the second press is a click on that.
      const bool sameWindow = first.form != nullptr && first.form == now.form && !first.menu &&
                              !now.menu && !first.overlay && !now.overlay &&
                              first.control != nullptr && now.control != nullptr;
      if (sameWindow) {
        MouseEvent press = mouse;
        // Sent through again as Down, it also records a new lastPress, so a following double click
        // can match it.
        press.kind = Kind::Down;
        DispatchMouse(press);
      }
      return;
    }
  }
  if (menu_->open()) {
    RunPicked(menu_->HandleMouse(mouse).picked);
    return;
  }
  // These belong to whatever took the press, even when the pointer has since left it, so they skip
  // the lookup by position below.
  if (mouse.kind == Kind::Drag || mouse.kind == Kind::Up) {
    FollowPress(mouse);
    return;
  }
  if (MouseToOverlay(mouse)) return;
  if (mouse.kind == Kind::Down || mouse.kind == Kind::DoubleClick) CloseFocusedOverlay();
  Form* form = FormAt(mouse.row, mouse.col);
  if (form == nullptr || !Reachable(*form)) return;
  const bool wheel = mouse.kind == Kind::WheelUp || mouse.kind == Kind::WheelDown;
  // The wheel goes to the window under the pointer without raising it.
  if (!wheel && form != ActiveForm()) BringToFront(*form);
  form->RouteMouse(mouse);
}

void Application::FollowPress(const MouseEvent& mouse) {
  const bool up = mouse.kind == MouseEvent::Kind::Up;
  if (mouse_.control != nullptr) {
    Control& control = *mouse_.control;
    Form& form = *mouse_.controlForm;
    // Released before the control acts: its procedure may run a modal loop, whose own drags and
    // releases would otherwise go to this control.
    if (up) mouse_.control = nullptr, mouse_.controlForm = nullptr;
    form.MouseToControl(control, mouse);
  } else if (mouse_.dragForm != nullptr) {
    Form& form = *mouse_.dragForm;
    if (up) {
      mouse_.dragForm = nullptr;
    } else {
      // The top row stops at 0, so the caption cannot be dragged off the top; the column has no
      // limit here.
      form.Move(mouse.col - mouse_.dragCol, std::max(0, mouse.row - mouse_.dragRow), form.width(),
                form.height());
    }
  } else if (up) {
    Form* form = std::exchange(mouse_.clickForm, nullptr);
    // A click counts when the release is over the same form as the press.
    if (form != nullptr && FormAt(mouse.row, mouse.col) == form)
      RunProcedure([form] { form->Form_Click(); });
  }
}

Application::PressTarget Application::PressTargetAt(const MouseEvent& mouse) const {
  // The tests follow the order in which DispatchMouse offers a press: open menu, overlay, then
  // window.
  if (menu_->open()) return PressTarget{menu_->form(), nullptr, true};
  if (const Control* c = OverlayAt(mouse)) return PressTarget{ActiveForm(), c, false, true};
  const Form* form = FormAt(mouse.row, mouse.col);
  if (form == nullptr || !Reachable(*form)) return {};
  if (form->MenuBarRect().Contains(mouse.row, mouse.col)) return PressTarget{form, nullptr, true};
  return PressTarget{form, form->ControlUnder(mouse.row, mouse.col), false};
}

Control* Application::OverlayAt(const MouseEvent& mouse) const {
  Form* form = ActiveForm();
  Control* c = form != nullptr ? form->ActiveControl() : nullptr;
  if (c == nullptr || !c->visible) return nullptr;
  const auto overlay = c->OverlayBounds();
  if (!overlay) return nullptr;
  const Rect client = form->ClientRect();
  // Turns the screen position into one relative to the control: with the client area at row 3 and
  // the control at top 4, mouse row 10 becomes 3.
  const int row = mouse.row - client.row - c->top;
  const int col = mouse.col - client.col - c->left;
  return overlay->Contains(row, col) ? c : nullptr;
}

bool Application::MouseToOverlay(const MouseEvent& mouse) {
  Control* c = OverlayAt(mouse);
  if (c == nullptr) return false;
  ActiveForm()->MouseToControl(*c, mouse);
  return true;
}

void Application::CloseFocusedOverlay() {
  Form* form = ActiveForm();
  if (Control* c = form != nullptr ? form->ActiveControl() : nullptr) c->CloseOverlay();
}

}  // namespace korva::tk
