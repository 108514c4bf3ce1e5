// The base of every control: geometry, state, focus and the events a form wires to its
// event procedures (`Command1[i].onClick = [this, i] { Command1_Click(i); };`).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tk/backend.h"
#include "tk/painter.h"

namespace korva::tk {

class Form;

// keyCode or ch set to 0 by a handler swallows the key.
using EventHandler = std::function<void()>;
using KeyHandler = std::function<void(int& keyCode, int shift)>;
using KeyPressHandler = std::function<void(int& ch)>;
// Coordinates relative to the control.
using MouseHandler = std::function<void(int button, int shift, int row, int col)>;
// A wheel step over the control: the lines to scroll, negative towards the top.
using WheelHandler = std::function<void(int lines)>;

class Control {
 public:
  // `index` is the element number within a control array, -1 for a single control.
  explicit Control(std::string name, int index = -1) : name_(std::move(name)), index_(index) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return name_; }
  int index() const { return index_; }
  Form* form() const { return form_; }

  // Position and size in cells, relative to the form's client area (inside the frame, below
  // the menu bar).
  int top = 0;
  int left = 0;
  int width = 1;
  int height = 1;
  bool visible = true;
  bool enabled = true;
  bool tabStop = true;
  int tabIndex = 0;  // order of Tab; equal values keep the order of creation

  void Move(int newLeft, int newTop, int newWidth, int newHeight) {
    left = newLeft;
    top = newTop;
    width = newWidth;
    height = newHeight;
  }
  Rect Bounds() const { return Rect{top, left, height, width}; }
  void SetFocus();
  bool HasFocus() const;

  EventHandler onClick;
  EventHandler onDblClick;
  EventHandler onChange;
  EventHandler onGotFocus;
  EventHandler onLostFocus;
  KeyHandler onKeyDown;
  KeyHandler onKeyUp;
  KeyPressHandler onKeyPress;
  MouseHandler onMouseDown;
  MouseHandler onMouseUp;
  // Set, it takes the wheel instead of the control's own scrolling (a grid that the form
  // scrolls through its scroll bar).
  WheelHandler onMouseWheel;

  // --- for the toolkit and the controls themselves ---
  // Draws the control; the painter's origin is the control's top left corner.
  virtual void Draw(Painter& painter) const = 0;
  // Drawn after all windows, for the focused control only (an open drop-down list); the
  // painter's origin is the control's top left corner and it is not clipped to the form.
  virtual void DrawOverlay(Painter& /*painter*/) const {}
  // The part of the overlay that takes mouse clicks, relative to the control.
  virtual std::optional<Rect> OverlayBounds() const { return std::nullopt; }
  // Closes the overlay: the user pressed elsewhere or opened a menu.
  virtual void CloseOverlay() {}
  virtual bool CanFocus() const { return visible && enabled && tabStop; }
  // Whether Tab stops at the control now; a set of option buttons takes one stop, at its
  // chosen option, and the arrows move within it.
  virtual bool TabStopNow() const { return true; }
  // A key for the focused control, after its onKeyDown/onKeyPress handlers ran; true when
  // the control used it.
  virtual bool HandleKey(const KeyEvent& /*key*/) { return false; }
  // A mouse event within the control (or its overlay), relative to the control.
  virtual bool HandleMouse(const MouseEvent& /*mouse*/, int /*row*/, int /*col*/) { return false; }
  // The capital of the "&" letter of the caption, 0 when none.
  virtual char AccessKey() const { return 0; }
  // Alt plus the access key: presses a button, ticks a box, focuses the control after a label.
  virtual void PressAccessKey() {}
  // The control wants Enter, Esc or Tab for itself while focused (a multi-line text, an open
  // drop-down), before the form's default and cancel buttons see them.
  virtual bool WantsKey(int /*keyCode*/) const { return false; }
  // Printable keys go to the control, never to access keys, while it has the focus.
  virtual bool TakesText() const { return false; }
  // Where the terminal's text cursor stands while the control has the focus, relative to the
  // control: the caret of a text being typed into; none for a control without one.
  virtual std::optional<CellPos> CaretCell() const { return std::nullopt; }
  virtual void OnGotFocus() {}
  virtual void OnLostFocus() {}

  // Fires the events with the toolkit's rules (handlers may be empty; on a form they run
  // through Application::RunProcedure).
  void FireClick() { Fire(onClick); }
  void FireDblClick() { Fire(onDblClick); }
  void FireChange() { Fire(onChange); }
  void FireGotFocus() { Fire(onGotFocus); }
  void FireLostFocus() { Fire(onLostFocus); }

 private:
  friend class Form;
  void Fire(const EventHandler& handler);
  std::string name_;
  int index_;
  Form* form_ = nullptr;
};

}  // namespace korva::tk
