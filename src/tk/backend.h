// What the toolkit needs of a terminal: input events and a place to show the screen. The
// real terminal's backend and the in-memory headless backend implement it.
#pragma once

#include <optional>
#include <variant>

#include "tk/keys.h"
#include "tk/screen.h"

namespace korva::tk {

struct MouseEvent {
  // A second press soon after the first, on the same cell, comes as DoubleClick instead of
  // Down; Drag is a move with the button held.
  enum class Kind { Down, Up, Drag, DoubleClick, WheelUp, WheelDown };
  Kind kind = Kind::Down;
  int row = 0;
  int col = 0;
  int button = 1;  // 1 left, 2 right, 3 middle
  int shift = 0;
  bool operator==(const MouseEvent&) const = default;
};

// The lines a wheel step scrolls a view by: as many as clicks on a scroll bar's arrow.
inline constexpr int kWheelLines = 3;

// The lines a wheel event scrolls, negative towards the top; 0 for any other mouse event.
constexpr int WheelLines(const MouseEvent& mouse) {
  if (mouse.kind == MouseEvent::Kind::WheelUp) return -kWheelLines;
  if (mouse.kind == MouseEvent::Kind::WheelDown) return kWheelLines;
  return 0;
}

struct ResizeEvent {
  int rows = kDefaultRows;
  int cols = kScreenCols;
  bool operator==(const ResizeEvent&) const = default;
};

using Event = std::variant<KeyEvent, MouseEvent, ResizeEvent>;

class Backend {
 public:
  virtual ~Backend() = default;
  // The next input event, waiting up to `timeoutMs` (-1 without end, 0 not at all).
  virtual std::optional<Event> Poll(int timeoutMs) = 0;
  // Brings the terminal up to date with `screen`, sending only what changed.
  virtual void Present(const Screen& screen) = 0;
  // The terminal's size in cells.
  virtual int Rows() const = 0;
  virtual int Cols() const = 0;
  // Hands the terminal back to the shell (a child program runs) and takes it again.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
  // False for the headless backend: there, an empty queue means the input is used up and
  // a wait without end is an error rather than a hang.
  virtual bool CanWait() const = 0;
};

}  // namespace korva::tk
