// Where each key and mouse event goes; the order is described in application.h.
#include <algorithm>
#include <utility>

#include "tk/application.h"
#include "tk/command_button.h"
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

void Application::RunPicked(std::optional<EventHandler> picked) {
  if (!picked) return;
  Present();  // the menu has closed; the screen shows it before the entry acts
  if (*picked) RunProcedure(*picked);
}

// --- keys ---

void Application::DispatchKey(const KeyEvent& key) {
  if (menu_->open()) {
    RunPicked(menu_->HandleKey(key).picked);
    return;
  }
  Form* form = ActiveForm();
  if (form == nullptr) return;
  if (RouteMenuKeys(*form, key) || RouteAccessKey(*form, key)) return;
  KeyEvent k = key;
  const auto formKeyDown = [&] { RunProcedure([&] { form->Form_KeyDown(k.keyCode, k.shift); }); };
  const auto formKeyPress = [&] { RunProcedure([&] { form->Form_KeyPress(k.ch); }); };
  if (form->keyPreview) {
    formKeyDown();
    if (k.keyCode == 0) return;
    if (k.ch != 0) {
      formKeyPress();
      if (k.ch == 0) return;
    }
  }
  if (RouteToControl(*form, k) || RouteFormKeys(*form, k)) return;
  if (!form->keyPreview) {
    formKeyDown();
    if (k.keyCode != 0 && k.ch != 0) formKeyPress();
  }
}

bool Application::RouteMenuKeys(Form& form, const KeyEvent& key) {
  if (!form.menuBar.Shown()) return false;
  const auto& items = form.menuBar.items();
  if (key.keyCode == key::kF10 && key.shift == 0) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i]->visible) {
        OpenMenu(form, i, false);
        return true;
      }
    }
    return false;
  }
  if ((key.shift & kAltMask) == 0 || (key.shift & kCtrlMask) != 0 || !IsAccessKey(key.keyCode))
    return false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i]->Pickable() && items[i]->AccessKey() == key.keyCode) {
      OpenMenu(form, i, true);
      return true;
    }
  }
  return false;
}

bool Application::RouteAccessKey(Form& form, const KeyEvent& key) {
  if (!IsAccessKey(key.keyCode) || (key.shift & kCtrlMask) != 0) return false;
  if ((key.shift & kAltMask) == 0) {
    // A plain letter belongs to the focused control when it types or listens to keys.
    const Control* focused = form.ActiveControl();
    if (focused != nullptr && (focused->TakesText() || focused->onKeyDown || focused->onKeyPress))
      return false;
  }
  for (const auto& c : form.controls()) {
    if (!c->visible || !c->enabled || c->AccessKey() != key.keyCode) continue;
    if (c->CanFocus()) form.FocusControl(c.get());
    c->PressAccessKey();
    return true;
  }
  return false;
}

bool Application::RouteToControl(Form& form, KeyEvent key) {
  Control* c = form.ActiveControl();
  if (c != nullptr && (!c->visible || !c->enabled)) {
    form.FocusNext();
    c = form.ActiveControl();
    if (c != nullptr && (!c->visible || !c->enabled)) c = nullptr;
  }
  if (c == nullptr) return false;
  if (c->onKeyDown) {
    RunProcedure([&] { c->onKeyDown(key.keyCode, key.shift); });
    if (key.keyCode == 0) return true;
  }
  if (key.ch != 0 && c->onKeyPress) {
    RunProcedure([&] { c->onKeyPress(key.ch); });
    if (key.ch == 0) return true;
  }
  const bool used = c->HandleKey(key);
  if (c->onKeyUp) {
    int keyCode = key.keyCode;
    RunProcedure([&] { c->onKeyUp(keyCode, key.shift); });
  }
  return used;
}

bool Application::RouteFormKeys(Form& form, const KeyEvent& key) {
  const Control* focused = form.ActiveControl();
  const auto wants = [focused](int keyCode) {
    return focused != nullptr && focused->WantsKey(keyCode);
  };
  if (key.keyCode == key::kTab && (key.shift & (kCtrlMask | kAltMask)) == 0 && !wants(key::kTab)) {
    form.FocusNext((key.shift & kShiftMask) != 0);
    return true;
  }
  if (key.keyCode == key::kReturn && !wants(key::kReturn)) {
    if (CommandButton* b = form.DefaultButton()) {
      b->Press();
      return true;
    }
  }
  if (key.keyCode == key::kEscape && !wants(key::kEscape)) {
    if (CommandButton* b = form.CancelButton()) {
      b->Press();
      return true;
    }
  }
  return false;
}

// --- mouse ---

Form* Application::FormAt(int row, int col) const {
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
    lastPress_ = PressTargetAt(mouse);
  } else if (mouse.kind == Kind::DoubleClick) {
    // The first press may have closed what lay here (a list, a menu) or opened a dialog
    // here: the second is no double click for what lies here now.
    if (PressTargetAt(mouse) != std::exchange(lastPress_, {})) return;
  }
  if (menu_->open()) {
    RunPicked(menu_->HandleMouse(mouse).picked);
    return;
  }
  if (capture_ != nullptr && (mouse.kind == Kind::Drag || mouse.kind == Kind::Up)) {
    Control* c = capture_;
    Form& form = *captureForm_;
    if (mouse.kind == Kind::Up) capture_ = nullptr, captureForm_ = nullptr;
    MouseToControl(form, *c, mouse);
    return;
  }
  if (dragForm_ != nullptr && (mouse.kind == Kind::Drag || mouse.kind == Kind::Up)) {
    Form& form = *dragForm_;
    if (mouse.kind == Kind::Up) {
      dragForm_ = nullptr;
    } else {
      form.Move(mouse.col - dragCol_, std::max(0, mouse.row - dragRow_), form.width(),
                form.height());
    }
    return;
  }
  if (mouse.kind == Kind::Up) {
    Form* form = clickForm_;
    clickForm_ = nullptr;
    if (form != nullptr && FormAt(mouse.row, mouse.col) == form)
      RunProcedure([form] { form->Form_Click(); });
    return;
  }
  if (mouse.kind == Kind::Drag || MouseToOverlay(mouse)) return;
  if (mouse.kind == Kind::Down || mouse.kind == Kind::DoubleClick) CloseFocusedOverlay();
  Form* form = FormAt(mouse.row, mouse.col);
  if (form == nullptr || !Reachable(*form)) return;
  const bool wheel = mouse.kind == Kind::WheelUp || mouse.kind == Kind::WheelDown;
  if (!wheel && form != ActiveForm()) BringToFront(*form);
  MouseToForm(*form, mouse);
}

Application::PressTarget Application::PressTargetAt(const MouseEvent& mouse) const {
  if (menu_->open()) return PressTarget{menu_->form(), nullptr, true};
  if (const Control* c = OverlayAt(mouse)) return PressTarget{ActiveForm(), c, false};
  const Form* form = FormAt(mouse.row, mouse.col);
  if (form == nullptr || !Reachable(*form)) return {};
  if (form->MenuBarRect().Contains(mouse.row, mouse.col)) return PressTarget{form, nullptr, true};
  const Rect client = form->ClientRect();
  if (client.Contains(mouse.row, mouse.col)) {
    const Control* c = form->ControlAt(mouse.row - client.row, mouse.col - client.col);
    if (c != nullptr && c->enabled) return PressTarget{form, c, false};
  }
  return PressTarget{form, nullptr, false};
}

Control* Application::OverlayAt(const MouseEvent& mouse) const {
  Form* form = ActiveForm();
  Control* c = form != nullptr ? form->ActiveControl() : nullptr;
  if (c == nullptr || !c->visible) return nullptr;
  const auto overlay = c->OverlayBounds();
  if (!overlay) return nullptr;
  const Rect client = form->ClientRect();
  const int row = mouse.row - client.row - c->top;
  const int col = mouse.col - client.col - c->left;
  return overlay->Contains(row, col) ? c : nullptr;
}

bool Application::MouseToOverlay(const MouseEvent& mouse) {
  Control* c = OverlayAt(mouse);
  if (c == nullptr) return false;
  MouseToControl(*ActiveForm(), *c, mouse);
  return true;
}

void Application::CloseFocusedOverlay() {
  Form* form = ActiveForm();
  if (Control* c = form != nullptr ? form->ActiveControl() : nullptr) c->CloseOverlay();
}

bool Application::MouseToForm(Form& form, const MouseEvent& mouse) {
  using Kind = MouseEvent::Kind;
  const bool press = mouse.kind == Kind::Down || mouse.kind == Kind::DoubleClick;
  const Rect bar = form.MenuBarRect();
  if (bar.Contains(mouse.row, mouse.col)) {
    for (const auto& slot : form.menuBar.Layout()) {
      if (press && mouse.col >= bar.col + slot.col && mouse.col < bar.col + slot.col + slot.width) {
        OpenMenu(form, slot.item, true);
        return true;
      }
    }
    if (mouse.kind == Kind::DoubleClick) RunProcedure([&form] { form.Form_DblClick(); });
    return true;
  }
  const Rect b = form.Bounds();
  if (form.borderStyle != BorderStyle::None && mouse.row == b.row && press &&
      form.windowState() == WindowState::Normal) {
    dragForm_ = &form;
    dragRow_ = mouse.row - form.top();
    dragCol_ = mouse.col - form.left();
    return true;
  }
  const Rect client = form.ClientRect();
  if (!client.Contains(mouse.row, mouse.col)) return false;
  Control* c = form.ControlAt(mouse.row - client.row, mouse.col - client.col);
  if (c != nullptr && c->enabled) {
    MouseToControl(form, *c, mouse);
  } else if (mouse.kind == Kind::Down) {
    clickForm_ = &form;
  } else if (mouse.kind == Kind::DoubleClick) {
    RunProcedure([&form] { form.Form_DblClick(); });
  }
  return true;
}

void Application::MouseToControl(Form& form, Control& c, const MouseEvent& mouse) {
  using Kind = MouseEvent::Kind;
  const Rect client = form.ClientRect();
  const int row = mouse.row - client.row - c.top;
  const int col = mouse.col - client.col - c.left;
  switch (mouse.kind) {
    case Kind::Down:
    case Kind::DoubleClick:
      if (c.CanFocus()) form.FocusControl(&c);
      capture_ = &c;
      captureForm_ = &form;
      if (c.onMouseDown) RunProcedure([&] { c.onMouseDown(mouse.button, mouse.shift, row, col); });
      c.HandleMouse(mouse, row, col);
      if (mouse.kind == Kind::DoubleClick) c.FireDblClick();
      break;
    case Kind::Up:
      if (c.onMouseUp) RunProcedure([&] { c.onMouseUp(mouse.button, mouse.shift, row, col); });
      c.HandleMouse(mouse, row, col);
      break;
    default:
      c.HandleMouse(mouse, row, col);
      break;
  }
}

}  // namespace korva::tk
