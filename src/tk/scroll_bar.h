// Horizontal and vertical scroll bars, and the scroll track geometry that the list and combo
// boxes share for their scroll indicators.
#pragma once

#include <cstdint>
#include <string>

#include "tk/control.h"

namespace korva::tk {

// A bar of `length` cells: an arrow at each end and the track between them. Positions run
// from 0 to `range` (range >= 0).
namespace scroll_track {
// The cell (1 .. length - 2) of the thumb for `pos`; -1 when the bar has no track.
int ThumbCell(int length, long long pos, long long range);
// The position that puts the thumb on `cell` (clamped to the track).
long long PositionAtCell(int length, int cell, long long range);
// Draws the bar from (row, col) down (vertical) or to the right.
void Draw(Painter& painter, bool vertical, int row, int col, int length, long long pos,
          long long range, std::uint8_t trackAttr, std::uint8_t thumbAttr);
}  // namespace scroll_track

class ScrollBar : public Control {
 public:
  enum class Orientation { Horizontal, Vertical };

  ScrollBar(std::string name, Orientation orientation, int index = -1);

  Orientation orientation() const { return orientation_; }
  int min() const { return min_; }
  int max() const { return max_; }
  int value() const { return value_; }
  // Max may lie below min: the bar then runs from min at its top or left end down to max.
  // Changing the range pulls the value into it, firing onChange when it moves.
  void SetMin(int newMin) { SetRange(newMin, max_); }
  void SetMax(int newMax) { SetRange(min_, newMax); }
  void SetRange(int newMin, int newMax);
  // Clamped into the range; fires onChange when the value changes.
  void SetValue(int newValue);
  // As `clicks` clicks on the arrow towards max would move it (negative: towards min); a
  // hidden or disabled bar takes none.
  void ClickArrows(int clicks);

  int smallChange = 1;
  int largeChange = 1;

  void Draw(Painter& painter) const override;
  bool HandleKey(const KeyEvent& key) override;
  bool HandleMouse(const MouseEvent& mouse, int row, int col) override;
  void OnLostFocus() override { dragging_ = false; }

 private:
  // Moves the value by `amount` towards max (negative: towards min).
  void Step(int amount);
  int Length() const { return orientation_ == Orientation::Vertical ? height : width; }
  long long Range() const;
  long long Pos() const;

  Orientation orientation_;
  int min_ = 0;
  int max_ = 32767;
  int value_ = 0;
  bool dragging_ = false;
};

class HScrollBar : public ScrollBar {
 public:
  explicit HScrollBar(std::string name, int index = -1)
      : ScrollBar(std::move(name), Orientation::Horizontal, index) {}
};

class VScrollBar : public ScrollBar {
 public:
  explicit VScrollBar(std::string name, int index = -1)
      : ScrollBar(std::move(name), Orientation::Vertical, index) {}
};

}  // namespace korva::tk
