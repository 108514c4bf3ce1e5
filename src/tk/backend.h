// What the toolkit needs of a terminal: input events and a place to show the screen. The
// ncurses terminal and the in-memory headless backend implement it.
#pragma once

#include <optional>
#include <variant>

#include "tk/screen.h"

namespace korva::tk {

// Shift flags of key and mouse events.
enum ShiftMask : int { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

// Key-down codes. Letters arrive as the capital's code, digits as '0'..'9'.
namespace key {
inline constexpr int kBack = 8;
inline constexpr int kTab = 9;
inline constexpr int kReturn = 13;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kInsert = 45;
inline constexpr int kDelete = 46;
inline constexpr int kF1 = 112;  // F2..F12 follow: 113..123
inline constexpr int kF10 = 121;
inline constexpr int kF12 = 123;
}  // namespace key

struct KeyEvent {
  int keyCode = 0;  // key-down code
  int shift = 0;    // ShiftMask flags
  int ch = 0;       // the code-page-437 character typed (KeyPress), 0 when none
  bool operator==(const KeyEvent&) const = default;
};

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

struct ResizeEvent {
  int rows = 25;
  int cols = 80;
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
