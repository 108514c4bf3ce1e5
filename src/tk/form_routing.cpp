// How a form routes the keys and mouse events the application gives it, as a group passes
// them on to its children; the order is described in application.h.
#include "tk/application.h"
#include "tk/command_button.h"
#include "tk/form.h"

namespace korva::tk {

// --- keys ---

void Form::RouteKey(const KeyEvent& key) {
  if (RouteMenuKeys(key) || RouteAccessKey(key)) return;
  // A copy, because the form's procedures take keyCode and ch by reference: with keyPreview,
  // setting either to 0 swallows the key, and any other value is what the control then receives.
  KeyEvent k = key;
  const auto formKeyDown = [&] { app_.RunProcedure([&] { Form_KeyDown(k.keyCode, k.shift); }); };
  const auto formKeyPress = [&] { app_.RunProcedure([&] { Form_KeyPress(k.ch); }); };
  if (keyPreview) {
    formKeyDown();
    if (k.keyCode == 0) return;
    if (k.ch != 0) {
      formKeyPress();
      if (k.ch == 0) return;
    }
  }
  // RouteToControl works on its own copy, so what the control's procedures change does not reach
  // RouteFormKeys or the form's procedures below.
  if (RouteToControl(k) || RouteFormKeys(k)) return;
  if (!keyPreview) {
    formKeyDown();
    if (k.keyCode != 0 && k.ch != 0) formKeyPress();
  }
}

bool Form::RouteMenuKeys(const KeyEvent& key) {
  if (!menuBar.Shown()) return false;
  const auto& items = menuBar.items();
  if (key.keyCode == key::kF10 && key.shift == 0) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i]->visible) {
        app_.OpenMenu(*this, i, false);
        return true;
      }
    }
    return false;
  }
  // Only Alt without Ctrl opens an entry by its letter; plain letters are left to RouteAccessKey.
  if ((key.shift & kAltMask) == 0 || (key.shift & kCtrlMask) != 0 || !IsAccessKey(key.keyCode))
    return false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i]->Pickable() && items[i]->AccessKey() == key.keyCode) {
      app_.OpenMenu(*this, i, true);
      return true;
    }
  }
  return false;
}

bool Form::RouteAccessKey(const KeyEvent& key) {
  if (!IsAccessKey(key.keyCode) || (key.shift & kCtrlMask) != 0) return false;
  if ((key.shift & kAltMask) == 0) {
    // A plain letter belongs to the focused control when it types or listens to keys.
    const Control* focused = focused_;
    if (focused != nullptr && (focused->TakesText() || focused->onKeyDown || focused->onKeyPress))
      return false;
  }
  for (const auto& c : controls_) {
    if (!c->visible || !c->enabled || c->AccessKey() != key.keyCode) continue;
    // The focus moves before the press. A control that cannot take the focus is pressed all the
    // same, and the key counts as taken.
    if (c->CanFocus()) FocusControl(c.get());
    c->PressAccessKey();
    return true;
  }
  return false;
}

bool Form::RouteToControl(KeyEvent key) {
  Control* c = focused_;
  // The focused control may have been hidden or disabled since it got the focus. FocusNext leaves
  // the focus where it is when it finds no other control, hence the second test.
  if (c != nullptr && (!c->visible || !c->enabled)) {
    FocusNext();
    c = focused_;
    if (c != nullptr && (!c->visible || !c->enabled)) c = nullptr;
  }
  if (c == nullptr) return false;
  if (c->onKeyDown) {
    app_.RunProcedure([&] { c->onKeyDown(key.keyCode, key.shift); });
    if (key.keyCode == 0) return true;
  }
  if (key.ch != 0 && c->onKeyPress) {
    app_.RunProcedure([&] { c->onKeyPress(key.ch); });
    if (key.ch == 0) return true;
  }
  // Kept until after onKeyUp, which fires whether or not the control used the key. A key swallowed
  // in onKeyDown or onKeyPress gets neither HandleKey nor onKeyUp.
  const bool used = c->HandleKey(key);
  if (c->onKeyUp) {
    int keyCode = key.keyCode;
    app_.RunProcedure([&] { c->onKeyUp(keyCode, key.shift); });
  }
  return used;
}

bool Form::RouteFormKeys(const KeyEvent& key) {
  const auto wants = [this](int keyCode) {
    return focused_ != nullptr && focused_->WantsKey(keyCode);
  };
  // Tab counts as taken even when there is no other control to go to, while Enter and Esc without
  // a matching button fall through to the form's own procedures.
  if (key.keyCode == key::kTab && (key.shift & (kCtrlMask | kAltMask)) == 0 && !wants(key::kTab)) {
    FocusNext((key.shift & kShiftMask) != 0);
    return true;
  }
  if (key.keyCode == key::kReturn && !wants(key::kReturn)) {
    if (CommandButton* b = DefaultButton()) {
      b->Press();
      return true;
    }
  }
  if (key.keyCode == key::kEscape && !wants(key::kEscape)) {
    if (CommandButton* b = CancelButton()) {
      b->Press();
      return true;
    }
  }
  return false;
}

// --- mouse ---

Control* Form::ControlUnder(int row, int col) const {
  const Rect client = ClientRect();
  if (!client.Contains(row, col)) return nullptr;
  Control* c = ControlAt(row - client.row, col - client.col);
  return c != nullptr && c->enabled ? c : nullptr;
}

void Form::RouteMouse(const MouseEvent& mouse) {
  using Kind = MouseEvent::Kind;
  const bool press = mouse.kind == Kind::Down || mouse.kind == Kind::DoubleClick;
  const Rect bar = MenuBarRect();
  if (bar.Contains(mouse.row, mouse.col)) {
    for (const auto& slot : menuBar.Layout()) {
      // Slot columns count from the bar's left end: with the bar at column 11, a slot at 1 that is
      // 6 wide answers to columns 12 to 17.
      if (press && mouse.col >= bar.col + slot.col && mouse.col < bar.col + slot.col + slot.width) {
        app_.OpenMenu(*this, slot.item, true);
        return;
      }
    }
    if (mouse.kind == Kind::DoubleClick) app_.RunProcedure([this] { Form_DblClick(); });
    return;
  }
  if (HasFrame() && mouse.row == Bounds().row && press && state_ == WindowState::Normal) {
    // The offset of the press within the form: with the form at left 10, a press in column 15
    // passes 5.
    app_.DragCaption(*this, mouse.row - top_, mouse.col - left_);
    return;
  }
  if (!ClientRect().Contains(mouse.row, mouse.col)) return;
  // ControlUnder passes over a disabled control, so a press on one counts as a press on the form's
  // free area.
  if (Control* c = ControlUnder(mouse.row, mouse.col)) {
    MouseToControl(*c, mouse);
  } else if (mouse.kind == Kind::Down) {
    app_.AwaitFormClick(*this);
  } else if (mouse.kind == Kind::DoubleClick) {
    app_.RunProcedure([this] { Form_DblClick(); });
  }
}

void Form::MouseToControl(Control& c, const MouseEvent& mouse) {
  using Kind = MouseEvent::Kind;
  const Rect client = ClientRect();
  // Relative to the control: with the client area at row 4, column 11 and the control at top 2,
  // left 9, the cell at row 6, column 25 becomes row 0, column 5. An Up away from the control can
  // give values outside it, even negative ones.
  const int row = mouse.row - client.row - c.top;
  const int col = mouse.col - client.col - c.left;
  switch (mouse.kind) {
    case Kind::Down:
    case Kind::DoubleClick:
      // The focus moves first, so the LostFocus of the control left behind fires before
      // onMouseDown here. FireDblClick comes last, when HandleMouse has already dealt with the
      // cell clicked.
      if (c.CanFocus()) FocusControl(&c);
      app_.CaptureMouse(*this, c);
      if (c.onMouseDown)
        app_.RunProcedure([&] { c.onMouseDown(mouse.button, mouse.shift, row, col); });
      c.HandleMouse(mouse, row, col);
      if (mouse.kind == Kind::DoubleClick) c.FireDblClick();
      break;
    case Kind::Up:
      if (c.onMouseUp) app_.RunProcedure([&] { c.onMouseUp(mouse.button, mouse.shift, row, col); });
      c.HandleMouse(mouse, row, col);
      break;
    case Kind::WheelUp:
    case Kind::WheelDown:
      // An onMouseWheel procedure replaces the control's own handling of the wheel instead of
      // adding to it.
      if (c.onMouseWheel) {
        app_.RunProcedure([&] { c.onMouseWheel(WheelLines(mouse)); });
      } else {
        c.HandleMouse(mouse, row, col);
      }
      break;
    default:
      c.HandleMouse(mouse, row, col);
      break;
  }
}

}  // namespace korva::tk
